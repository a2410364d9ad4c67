/*
 * Reads a file of entries into whole words, beginnings and parts, and tells whether a word matches
 * any of them. The constructor passes each entry to Add, which sorts it by its marks and sends an
 * unmarked one on to be inflected. Blocks then only reads the three collections, comparing letters
 * exactly, case included.
 */
#include "dictionaries/screen.h"

#include <algorithm>
#include <sstream>

#include "dictionaries/sources.h"

namespace nook::dictionaries {

Screen::Screen(const std::filesystem::path& file) {
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream entries(line.substr(0, line.find('#')));
    for (std::string entry; entries >> entry;) {
      Add(entry);
    }
  }
}

bool Screen::Blocks(const std::string& word) const {
  return words_.contains(word) ||
         std::ranges::any_of(beginnings_, [&](auto& start) { return word.starts_with(start); }) ||
         std::ranges::any_of(parts_, [&](auto& part) { return word.find(part) != word.npos; });
}

void Screen::Add(const std::string& entry) {
  if (entry.starts_with('=')) {
    words_.insert(entry.substr(1));
  } else if (entry.starts_with('*')) {
    // The closing star is required, since the last character is cut off too: "*abc*" leaves "abc".
    parts_.push_back(entry.substr(1, entry.size() - 2));
  } else if (entry.ends_with('*')) {
    beginnings_.push_back(entry.substr(0, entry.size() - 1));
  } else {
    AddInflections(entry);
  }
}

// Errs on the side of blocking: a harmless word lost costs nothing.
void Screen::AddInflections(const std::string& word) {
  for (const char* ending : {"", "s", "ly", "ness", "ful", "less"}) {
    words_.insert(word + ending);
  }
  const std::string shortened = word.substr(0, word.size() - 1);
  // Covers the usual spelling changes: "stop" also gives "stopp" for "stopped", "bake" gives "bak"
  // for "baking", and "carry" gives "carri" for "carried".
  std::vector<std::string> stems = {word, word + word.back()};
  if (word.ends_with('e')) {
    stems = {shortened};
  } else if (word.ends_with('y')) {
    stems = {word, shortened + 'i'};
  }
  for (const std::string& stem : stems) {
    for (const char* ending : {"es", "ed", "ing", "ings", "er", "ers", "est", "y", "ier", "iest",
                               "ies", "ily", "ish", "ness"}) {
      words_.insert(stem + ending);
    }
  }
}

}  // namespace nook::dictionaries
