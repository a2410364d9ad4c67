/*
 * Answers the makers' questions about words: how common one is, whether it can be an answer, how
 * it sounds and which words share its letters. The constructor reads the lists once and builds the
 * lookup tables; after that the queries only read them. A word's rank is its index in both
 * `common_` and `posable_`, so the two must stay the same length and in the same order. Queries
 * turn their input to lower case before looking it up, which means that the lists have to be in
 * lower case too.
 */
#include "makers/word_stock.h"

#include <algorithm>
#include <limits>

#include "core/words/game_logics.h"
#include "core/words/letters.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::makers {
namespace {

// Grammar words and irregular forms, which make dull answers.
constexpr std::string_view kDullWords =
    " the and you that for but was have they not with are what about all there would from can your"
    " had has will because how them she been some who their his were then than going her could much"
    " too did him very where which any our also into should those most why these off such does goes"
    " its both each until whom whose shall might must ought upon onto nor this yet yes said got"
    " made went came done told seen took knew gone taken given felt gave known spent sent met won"
    " kept meant gotten built grew sold began held wrote ran led written stuck fell broke grown"
    " shown spoke sat chose laid fed stood driven drove thrown fallen chosen threw fought drawn"
    " hidden ate struck spoken flew stolen blown woke begun dealt drew stole beaten blew slept"
    " eaten flown wore sought worn risen torn fled drank lit rang dug swept hid rode shook sang"
    " bred tore sunk woken shaken sank slid swung sung swam sped flung sprung strung stung spun"
    " crept wept clung shone shrank sprang slung sown sewn lain lent spat dank bought brought"
    " caught taught heard paid became understood forgot forgotten forgave froze awoke arose men"
    " women wives knives shelves wolves thieves elves calves selves loaves hooves using being"
    " doing dying lying others ours yours hers theirs ";

// Words that only look like inflections.
constexpr std::string_view kFalseInflections =
    " corner flower tower shower mother butter letter number summer dinner hammer ladder finger"
    " paper river silver brother manner matter pepper supper rubber slipper drawer teacher farmer"
    " painter dancer singer writer driver baker player computer printer forest interest earnest"
    " morning evening ceiling wedding building pudding early belly lily jelly apply news speed"
    " seed feed need ";

// The blanks around the word make it match whole entries only: "hen" is not found in " then ". A
// list therefore needs a blank before its first word and after its last.
bool IsListed(std::string_view word, std::string_view list) {
  return Contains(list, fmt::format(" {} ", word));
}

// The first letter decides: "AE" counts as a vowel, "K" does not.
bool IsVowelSound(const std::string& sound) { return GameLogics::CheckVowel(sound.substr(0, 1)); }

// What `stem` may have been before an ending was put on: "hop", "hopp", "mak", "happi".
std::vector<std::string> Roots(const std::string& stem, bool ending_begins_with_vowel) {
  // `stem` must not be empty; IsInflection passes at least two letters.
  const std::string shortened = stem.substr(0, stem.size() - 1);
  std::vector<std::string> roots = {stem};
  if (stem.ends_with('i')) roots.push_back(shortened + 'y');
  // A dropped "e" and a doubled consonant occur only before a vowel: "mak" from "making" gives
  // "make", and "hopp" from "hopping" gives "hop".
  if (ending_begins_with_vowel) {
    roots.push_back(stem + 'e');
    if (shortened.ends_with(stem.back())) roots.push_back(shortened);
  }
  return roots;
}

}  // namespace

int ReachAt(int level, int levels, int first, int last) {
  // Multiplies before dividing, so that the steps stay even: level 10 of 30 from 2500 to 6000 is
  // 2500 + 35000 / 29 = 3706. The max avoids a division by zero when there is a single level,
  // which then gets `first`.
  return first + (last - first) * level / std::max(levels - 1, 1);
}

// `general_` and `screened_` refer to lists obtained from `lexicon_`, so `lexicon_` must be
// declared before them in the class.
WordStock::WordStock(const Assets& assets)
    : lexicon_(assets),
      general_(lexicon_.General()),
      screened_(lexicon_.List("dictionaries/screened.txt")),
      common_(SplitLines(assets.ReadText(dictionary::kCommon))) {
  for (int rank = 0; rank < Count(common_); ++rank) ranks_[common_[rank]] = rank;
  // Needs the finished `ranks_`: IsInflection looks up roots that may stand further down the list
  // than the word itself.
  for (const std::string& word : common_) {
    posable_.push_back(!IsListed(word, kDullWords) && !IsInflection(word));
  }
  for (const std::string& line : SplitLines(assets.ReadText("dictionaries/pronunciations.txt"))) {
    const auto blank = line.find(' ');
    // emplace keeps the first entry, so a word listed again does not replace its earlier
    // pronunciation.
    sounds_.emplace(line.substr(0, blank), line.substr(blank + 1));
  }
  // Words with the same letters share a key: "tea" and "eat" are both filed under "aet".
  for (const std::string_view word : general_) by_letters_[SortedLetters(word)].emplace_back(word);
}

int WordStock::Rank(std::string_view word) const {
  const auto found = ranks_.find(ToLower(word));
  return found == ranks_.end() ? std::numeric_limits<int>::max() : found->second;
}

bool WordStock::IsPosable(std::string_view word, int reach) const {
  // IsCommon must be asked first. An unknown word has the largest int as its rank, which would
  // index far outside `posable_`.
  return IsCommon(word, reach) && posable_[Rank(word)];
}

WordStock::Words WordStock::Posable(int shortest, int longest, int reach) const {
  Words words;
  // `reach` may exceed the list. Going by rank is what puts the most used words first.
  for (int rank = 0; rank < std::min(reach, Count(common_)); ++rank) {
    const std::string& word = common_[rank];
    if (posable_[rank] && Count(word) >= shortest && Count(word) <= longest) words.push_back(word);
  }
  return words;
}

bool WordStock::SuggestsScreened(std::string_view pattern) const {
  const std::string wanted = ToLower(pattern);
  return std::ranges::any_of(screened_, [&](auto word) { return FitsGaps(word, wanted); });
}

WordStock::Words WordStock::Matching(std::string_view pattern) const {
  const std::string wanted = ToLower(pattern);
  Words words;
  // Walks the whole general list on each call, unlike Anagrams, which needs one lookup.
  for (const std::string_view word : general_) {
    if (FitsGaps(word, wanted)) words.emplace_back(word);
  }
  return words;
}

WordStock::Words WordStock::Anagrams(std::string_view letters) const {
  const auto found = by_letters_.find(SortedLetters(ToLower(letters)));
  return found == by_letters_.end() ? Words() : found->second;
}

WordStock::Words WordStock::Sounds(std::string_view word) const {
  const auto found = sounds_.find(ToLower(word));
  return found == sounds_.end() ? Words() : SplitWords(found->second);
}

int WordStock::Syllables(std::string_view word) const {
  return static_cast<int>(std::ranges::count_if(Sounds(word), IsVowelSound));
}

std::string WordStock::Rhyme(std::string_view word) const {
  Words tail;
  for (const std::string& sound : Sounds(word)) {
    // Each vowel starts the tail afresh, so the last one wins: "K AE T" gives "AE T". An unknown
    // word gives an empty string, so two unknown words compare as equal.
    if (IsVowelSound(sound)) tail.clear();
    tail.push_back(sound);
  }
  return Join(tail, " ");
}

bool WordStock::IsInflection(const std::string& word) const {
  // Without the list, "corner" would be split into "corn" and "er". The "ss" test spares words
  // like "glass".
  if (word.ends_with("ss") || IsListed(word, kFalseInflections)) return false;
  for (const std::string_view ending : {"s", "es", "ed", "ing", "ings", "er", "est", "ly"}) {
    // At least two letters must remain before the ending, so "bed" is not split.
    if (!word.ends_with(ending) || word.size() < ending.size() + 2) continue;
    const std::string stem = word.substr(0, word.size() - ending.size());
    // Few words in -s, -ed or -ing are roots themselves, so there even a rare stem counts.
    const bool nearly_always = ending != "er" && ending != "est" && ending != "ly";
    for (const std::string& root : Roots(stem, GameLogics::CheckVowel(ending.substr(0, 1)))) {
      // Short roots must be common, because the general list may hold odd little words that would
      // condemn a proper root.
      if (IsCommon(root) || (nearly_always && root.size() > 3 && general_.Contains(root))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace nook::makers
