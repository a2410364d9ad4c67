/*
 * Tests how stored files are compared and restored. StoredValues flattens a set of files into one
 * map, from a file name and a place inside it to the value there. Writing and reading a folder
 * must then give back the same set.
 */
#include "playtest/stored_files.h"

#include <gmock/gmock.h>

#include "playtest/temporary_folder.h"

namespace nook::playtest {
namespace {

using testing::ContainerEq;

TEST(StoredFilesTest, NamesEachValueByItsFileAndPlace) {
  // The spare settings file has no entry in the expected map, and the exact comparison makes sure
  // it is left out. The two games have different names and are keyed by them, while their levels
  // share a name, "" or "a", and fall back to their index.
  const StoredFiles files = {
      {"settings.json", R"({"Hints": 5, "Name": "Ann", "Empty": {}})"},
      {"settings.json.spare", R"({"Hints": 4})"},
      {"userScore.txt", R"({"userScoreData": [
          {"gameName": "TRIVIA", "levels": [{"name": "", "score": 1.0}, {"name": "", "score": 0}]},
          {"gameName": "CLUES", "levels": [{"name": "a", "score": 2}, {"name": "a", "score": 3}]}]})"},
      {"notes.txt", "not JSON"},
  };
  // Values keep the spelling of the file, so 1.0 and 0 stay distinct in form. An empty object
  // still gets an entry, and a file that is not JSON becomes one value under its bare name.
  const std::map<std::string, std::string> expected = {
      {"settings.json Hints", "5"},
      {"settings.json Name", "\"Ann\""},
      {"settings.json Empty", "{}"},
      // Records are known by a first text only where that tells them apart.
      {"userScore.txt userScoreData[\"TRIVIA\"].gameName", "\"TRIVIA\""},
      {"userScore.txt userScoreData[\"TRIVIA\"].levels[0].name", "\"\""},
      {"userScore.txt userScoreData[\"TRIVIA\"].levels[0].score", "1.0"},
      {"userScore.txt userScoreData[\"TRIVIA\"].levels[1].name", "\"\""},
      {"userScore.txt userScoreData[\"TRIVIA\"].levels[1].score", "0"},
      {"userScore.txt userScoreData[\"CLUES\"].gameName", "\"CLUES\""},
      {"userScore.txt userScoreData[\"CLUES\"].levels[0].name", "\"a\""},
      {"userScore.txt userScoreData[\"CLUES\"].levels[0].score", "2"},
      {"userScore.txt userScoreData[\"CLUES\"].levels[1].name", "\"a\""},
      {"userScore.txt userScoreData[\"CLUES\"].levels[1].score", "3"},
      {"notes.txt", "not JSON"},
  };
  EXPECT_THAT(StoredValues(files), ContainerEq(expected));
}

TEST(StoredFilesTest, WritingLeavesTheFolderAsItWasRead) {
  const TemporaryFolder folder;
  const StoredFiles files = {{"settings.json", "{}"}, {"saves/board.txt", "1,2"}};
  // This earlier file must be gone after the second write, or the folder would read back with
  // three files. The path with a slash also checks that subfolders are created and searched.
  WriteStoredFiles(folder.path(), {{"stale.txt", "old"}});
  WriteStoredFiles(folder.path(), files);
  EXPECT_THAT(ReadStoredFiles(folder.path()), ContainerEq(files));
}

}  // namespace
}  // namespace nook::playtest
