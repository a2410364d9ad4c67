#pragma once

#include <map>
#include <string>

namespace nook::playtest {

/// The contents of the player's files, by their paths inside the user folder.
using StoredFiles = std::map<std::string, std::string>;

StoredFiles ReadStoredFiles(const std::string& folder);
/// Leaves the folder holding these files and no others.
void WriteStoredFiles(const std::string& folder, const StoredFiles& files);

/// Each value that the files keep, as JSON, by its file and its place in it; the spare copies and
/// the files set aside are left out. A record in a list is known by its first text, if it has one:
///
///   userScore.txt userScoreData["VOWEL WORDS"].userLevelScore[0].score   3.0
std::map<std::string, std::string> StoredValues(const StoredFiles& files);

}  // namespace nook::playtest
