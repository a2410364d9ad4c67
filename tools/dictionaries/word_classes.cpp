/*
 * Guesses the part of speech of a word by looking for related forms among the known words. The
 * constructor gathers the nouns that have a possessive. The tests for plurals, verbs and adverbs
 * then swap an ending for its plain one and ask whether the result is a singular, an infinitive or
 * simply a known word. Short lists cover forms that no ending explains.
 */
#include "dictionaries/word_classes.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <string_view>

namespace nook::dictionaries {
namespace {

/// An inflected ending, and the ending that the plain word has in its place.
struct Ending {
  std::string_view inflected;
  std::string_view plain;
};

// Each word needs a blank on both sides, also where two literals meet, because IsListed searches
// with the blanks included. Without them "ice" would be found inside "mice".
constexpr std::string_view kIrregularPlurals =
    " men women children feet teeth geese mice lice oxen people dice sheep deer fish moose cattle "
    "police pence"
    " data media criteria phenomena bacteria algae fungi cacti bison salmon trout swine aircraft"
    " series species ";

constexpr std::string_view kIrregularAdverbs =
    " afterward afterwards already anyhow anymore anytime anyway anywhere evermore everywhere"
    " forever furthermore however likewise moreover nevermore nonetheless otherwise overhead"
    " overnight overseas thereafter together tomorrow underground underneath whenever wherever"
    " yesterday ";

constexpr std::string_view kAdjectiveEndings[] = {"ous", "ful", "less", "able", "ible", "ive",
                                                  "ic",  "al",  "ish",  "ant",  "ent"};

bool IsListed(const std::string& word, std::string_view list) {
  return list.find(' ' + word + ' ') != std::string_view::npos;
}

// One ending that passes the test is enough, so a table may offer several guesses for the same
// letters. The word must be longer than the ending, so the test never sees a plain form made from
// the ending alone.
template <typename Test>
bool HasPlainForm(const std::string& word, std::initializer_list<Ending> endings, Test test) {
  return std::ranges::any_of(endings, [&](const Ending& ending) {
    return word.size() > ending.inflected.size() && word.ends_with(ending.inflected) &&
           test(word.substr(0, word.size() - ending.inflected.size()).append(ending.plain));
  });
}

}  // namespace

// Keeps a reference to the word map, not a copy, so the map must outlive this object. The files
// are read again because ReadSpellings leaves possessives out.
WordClasses::WordClasses(const std::filesystem::path& spelling_folder, const GradedWords& words)
    : words_(words) {
  for (const auto& file : std::filesystem::directory_iterator(spelling_folder)) {
    // The stem drops the size after the last dot, so lists of every size and dialect count here,
    // even those larger than the word map was limited to.
    if (!file.path().stem().string().ends_with("-words")) continue;
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      if (line.ends_with("'s")) with_possessive_.insert(line.substr(0, line.size() - 2));
    }
  }
}

bool WordClasses::IsPlural(const std::string& word) const {
  if (IsListed(word, kIrregularPlurals)) return true;
  // Without this check "princess" would be tried as the plural of "princes".
  return !word.ends_with("ss") &&
         HasPlainForm(word,
                      {{"s", ""},
                       {"es", ""},
                       {"ies", "y"},
                       {"ves", "f"},
                       {"ves", "fe"},
                       {"smen", "sman"},
                       {"emen", "eman"},
                       {"women", "woman"}},
                      [&](const std::string& singular) { return IsSingular(singular); });
}

bool WordClasses::IsVerb(const std::string& word) const {
  // Both "ing" rows are needed: "making" is tried as "mak" and then as "make".
  return IsInfinitive(word) ||
         HasPlainForm(word,
                      {{"s", ""},
                       {"es", ""},
                       {"ies", "y"},
                       {"ed", ""},
                       {"ed", "e"},
                       {"ied", "y"},
                       {"ing", ""},
                       {"ing", "e"}},
                      [&](const std::string& verb) { return IsInfinitive(verb); });
}

// The word itself is not looked up. A known form in -ly or -ness is enough, and so is a typical
// ending alone.
bool WordClasses::IsAdjective(const std::string& word) const {
  return words_.contains(word + "ly") || words_.contains(word + "ness") ||
         std::ranges::any_of(kAdjectiveEndings, [&](auto end) { return word.ends_with(end); });
}

bool WordClasses::IsAdverb(const std::string& word) const {
  return IsListed(word, kIrregularAdverbs) ||
         HasPlainForm(
             word,
             {{"ly", ""}, {"ly", "e"}, {"ly", "le"}, {"ily", "y"}, {"lly", "ll"}, {"ically", "ic"}},
             [&](const std::string& adjective) { return words_.contains(adjective); });
}

bool WordClasses::IsSingular(const std::string& word) const {
  if (!words_.contains(word)) return false;
  // A form in -s may belong to a verb, so it proves a noun only when the word is no infinitive. A
  // possessive needs no such check.
  return with_possessive_.contains(word) || (words_.contains(word + 's') && !IsInfinitive(word));
}

bool WordClasses::IsInfinitive(const std::string& word) const {
  if (!words_.contains(word)) return false;
  // Three spellings are tried: "make" drops its E for "making", "see" keeps it in "seeing", and
  // "stop" doubles its last letter in "stopping".
  const std::string stem = word.ends_with('e') ? word.substr(0, word.size() - 1) : word;
  return words_.contains(stem + "ing") || words_.contains(word + "ing") ||
         words_.contains(word + word.back() + "ing");
}

}  // namespace nook::dictionaries
