// Assembles the game's word lists from the installed spelling and pronunciation packages.
//
// usage: make_dictionaries SPELLING_DIR SPEECH_DIR NOT_POSED_FILE OUTPUT_DIR

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionaries/compounds.h"
#include "dictionaries/screen.h"
#include "dictionaries/sources.h"
#include "dictionaries/syllables.h"
#include "dictionaries/word_classes.h"

namespace nook::dictionaries {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

// The spelling lists grade words by "size": 10 holds the commonest, 70 a large desk dictionary.
constexpr int kAcceptedSize = 70;
// Serves twice: as the highest grade at which a word keeps a name of the same spelling out of the
// proper nouns, and as the grade given to the extra words below.
constexpr int kOrdinarySize = 60;
// Far stricter than what is accepted as an answer, so a posed word is a common one.
constexpr int kPosedSize = 35;
// Further down than this, words are too rare to ask for.
constexpr std::size_t kCommonWords = 20000;
constexpr std::size_t kShortestCommonWord = 3;

// Everyday words that the spelling lists lack, or hold only among their rare variants.
constexpr std::string_view kAlsoAccepted[] = {
    "app",         "bluetooth",  "cactuses", "donut",      "donuts", "dwarves", "ebook",
    "ebooks",      "flamingoes", "hewn",     "livestream", "mangos", "maths",   "memoranda",
    "misspelt",    "mosquitos",  "mown",     "octopi",     "onesie", "pickaxe", "rainforest",
    "rainforests", "sawn",       "shorn",    "skatepark",  "snuck",  "sudoku",  "sunburnt",
    "tornados",    "vlog",       "vlogger",  "volcanos",   "wifi",   "zeroes"};

// Spelt with a capital, and so still proper nouns, but players think of them as words.
constexpr std::string_view kDaysAndMonths[] = {"monday",    "tuesday",  "wednesday", "thursday",
                                               "friday",    "saturday", "sunday",    "january",
                                               "february",  "april",    "june",      "july",
                                               "september", "october",  "november",  "december"};

// Replaces the file, one word or entry to a line. Binary mode keeps '\n' a single byte on every
// platform. The stream remembers a failed opening or write, and the flush brings out errors still
// held back by the buffer, so one check at the end covers them all.
void Write(const fs::path& file, const Words& lines) {
  std::ofstream out(file, std::ios::binary);
  for (const std::string& line : lines) {
    out << line << '\n';
  }
  if (!out.flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

// Keeps the order in which the map yields its words. The test sees the word only; one that needs
// the grade must look it up, as ProperNouns does.
template <typename Test>
Words Select(const GradedWords& words, Test test) {
  Words selected;
  for (const auto& [word, size] : words) {
    if (test(word)) {
      selected.push_back(word);
    }
  }
  return selected;
}

// Names that are not also ordinary words: "paris", but not "rose".
Words ProperNouns(const GradedWords& names, const GradedWords& general) {
  return Select(names, [&](const std::string& name) {
    const auto word = general.find(name);
    // A name whose spelling is graded 60 or lower is dropped as an ordinary word; one graded 70,
    // or not in the general list, stays.
    return word == general.end() || word->second > kOrdinarySize;
  });
}

// The words fit to be posed, the most used first.
Words CommonWords(const GradedWords& candidates, const Usage& usage, const Screen& screen) {
  // The usage check is more than a filter: the sort below calls usage.at, which would throw for a
  // word without a figure.
  Words common = Select(candidates, [&](const std::string& word) {
    return word.size() >= kShortestCommonWord && usage.contains(word) && !screen.Blocks(word);
  });
  // Stable, so words used equally often keep the order Select gave them and the output does not
  // vary.
  std::ranges::stable_sort(common, std::greater{},
                           [&](const std::string& word) { return usage.at(word); });
  // The minimum means that this can only shorten the list; a plain resize would pad a short one
  // with empty words.
  common.resize(std::min(common.size(), kCommonWords));
  return common;
}

// A word with two pronunciations gets two lines, and one with none gets no line.
Words PronunciationLines(const GradedWords& general, const Pronunciations& pronunciations) {
  Words lines;
  for (const auto& [word, size] : general) {
    for (const std::string& sounds : pronunciations.Of(word)) {
      lines.push_back(word + ' ' + sounds);
    }
  }
  return lines;
}

// The lists may overlap, since a word is tested for each class on its own. `three_syllables` must
// be drawn from the same general list, so that both kinds of file agree.
void WriteWordClasses(const fs::path& out, const WordClasses& classes, const GradedWords& general,
                      const Words& three_syllables) {
  Write(out / "nouns.txt", Select(general, [&](auto& word) { return classes.IsNoun(word); }));
  Write(out / "plurals.txt", Select(general, [&](auto& word) { return classes.IsPlural(word); }));
  for (const auto& [name, test] : {std::pair{"nouns", &WordClasses::IsNoun},
                                   {"verbs", &WordClasses::IsVerb},
                                   {"adjectives", &WordClasses::IsAdjective},
                                   {"adverbs", &WordClasses::IsAdverb}}) {
    // A fresh copy each time, because the erasing below cuts it down and the next class needs the
    // full list again.
    Words words = three_syllables;
    std::erase_if(words, [&, test = test](auto& word) { return !(classes.*test)(word); });
    Write(out / (std::string("three_syllable_") + name + ".txt"), words);
  }
}

// The general list must be complete, with both sets of additions, before anything else is derived
// from it: proper nouns, syllables, word classes and compounds all read it.
void Assemble(const fs::path& spelling, const fs::path& speech, const fs::path& not_posed,
              const fs::path& out) {
  GradedWords general = ReadSpellings(
      spelling, {"english", "american", "british", "british_z", "variant_1", "british_variant_1"},
      {"words"}, kAcceptedSize);
  // A word that is already there keeps its own grade, as emplace does not overwrite. Grade 60 is
  // also above the 50 that IsCompound allows a half, so a word added here is accepted but never
  // makes a compound.
  for (const std::string_view word : kAlsoAccepted) {
    general.emplace(word, kOrdinarySize);
  }
  // Grade 70 rather than 60 lets ProperNouns still list a day or month that is added here, because
  // only grades up to 60 count as ordinary there.
  for (const std::string_view word : kDaysAndMonths) {
    general.emplace(word, kAcceptedSize);
  }
  const GradedWords names =
      ReadSpellings(spelling, {"english", "american"}, {"upper", "proper-names"}, kAcceptedSize);
  // Only words that are spelt alike everywhere are posed.
  const GradedWords candidates = ReadSpellings(spelling, {"english"}, {"words"}, kPosedSize);
  const Pronunciations pronunciations(speech / "cmudict-en-us.dict");
  const Screen screen(not_posed);

  // Refers to the general list instead of copying it, and goes through all of it at each call.
  const auto of_syllables = [&](int count) {
    return Select(general, [&](auto& word) { return HasSyllables(word, count, pronunciations); });
  };
  // Makes missing parent folders too, and accepts a folder that is already there. The files are
  // written one by one, so a failure further down leaves the earlier ones in place.
  fs::create_directories(out);
  Write(out / "proper_nouns.txt", ProperNouns(names, general));
  Write(out / "common.txt", CommonWords(candidates, ReadUsage(speech / "en-us.lm.bin"), screen));
  // Blocked words are listed here but not taken out of general.txt: the screen keeps them from
  // being posed, not from being accepted.
  Write(out / "screened.txt", Select(general, [&](auto& word) { return screen.Blocks(word); }));
  Write(out / "one_syllable.txt", of_syllables(1));
  Write(out / "two_syllables.txt", of_syllables(2));
  // Kept in a variable because the word classes are picked from it as well.
  const Words three_syllables = of_syllables(3);
  Write(out / "three_syllables.txt", three_syllables);
  WriteWordClasses(out, WordClasses(spelling, general), general, three_syllables);
  Write(out / "five_syllables.txt", of_syllables(5));
  Write(out / "compounds.txt",
        Select(general, [&](auto& word) { return IsCompound(word, general, pronunciations); }));
  Write(out / "pronunciations.txt", PronunciationLines(general, pronunciations));
  Write(out / "general.txt", Select(general, [](auto&) { return true; }));
}

}  // namespace
}  // namespace nook::dictionaries

// Exits with 2 for a wrong number of arguments, 1 when assembling throws, and 0 once every file is
// written.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 4) {
    std::fputs("usage: make_dictionaries SPELLING_DIR SPEECH_DIR NOT_POSED_FILE OUTPUT_DIR\n",
               stderr);
    return 2;
  }
  try {
    nook::dictionaries::Assemble(args[0], args[1], args[2], args[3]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_dictionaries: %s\n", error.what());
    return 1;
  }
  return 0;
}
