// The attention levels. They take the three layouts in turn, and each layout has its own kinds of
// question, which grow longer from round to round.

#include <algorithm>
#include <array>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/puzzles/concentration/level.h"
#include "games/puzzles/shared/draws.h"
#include "makers/maker.h"
#include "makers/puzzles/options.h"

namespace nook::makers {
namespace {

using namespace puzzles;

// Builds the attention levels and writes them out as one JSON file. MakeConcentration reads the
// word list and gives MakeLevel a layout and an Examiner set to the level's round. MakeLevel calls
// the layout's question methods in turn until it has enough different questions, and copies them
// into the level. The examiners share one word list and one random generator, so a change to the
// draws of one question shifts those drawn after it.
constexpr int kLevels = 20;
constexpr int kLevelQuestions = 10;
constexpr int kLetters = 26;
/// No O, 0, I or 1, which look too much alike to be fair.
constexpr std::string_view kCodeSigns = "ABCDEFGHKLMNPRSTUVWXYZ23456789";

const Texts kNames{"Mia", "Tom", "Ravi", "Lena", "Omar", "Zoe", "Ben", "Ada", "Hugo", "Nina"};
const Texts kColours{"red", "blue", "green", "yellow", "white", "black"};
const Texts kThings{"kite", "hat", "bike", "bag", "scarf", "cup", "ball", "coat"};
const Texts kFruit{"apples", "pears", "plums", "lemons", "figs", "melons"};
const Texts kDays{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// What is to be examined stands out from the words of the question.
std::string Marked(const std::string& text) { return "<color=#5B45E0>" + text + "</color>"; }

/// Asks the questions of one level.
class Examiner {
 public:
  /// `round` runs from 0 to 6.
  Examiner(const Texts& words, int round, Random& random)
      : words_(words), round_(round), random_(random) {}

  WrittenQuestion CountLetter() {
    // Rounds 0 to 6 take 1, 2, 2, 3, 3, 4 and 4 words. The letters are joined without line breaks,
    // so that a break cannot be drawn as the letter.
    Texts words = Some(WordsOfLength(6, 7 + round_), 1 + (round_ + 1) / 2);
    const std::string letters = Join(words, "");
    char letter = random_.Pick(letters);
    // Tries for a letter that occurs at least twice. The tries are limited because a word may have
    // no repeated letter; the last draw then stands.
    for (int tries = 0; tries < Count(letters) && std::ranges::count(letters, letter) < 2;
         ++tries) {
      letter = random_.Pick(letters);
    }
    return Counting(fmt::format("Count the letter {} in\n{}", letter, Marked(Join(words, "\n"))),
                    std::ranges::count(letters, letter));
  }

  WrittenQuestion LetterAtPlace() {
    const std::string word = random_.Pick(WordsOfLength(6 + round_, 8 + round_));
    // Range leaves out its upper end, so the place runs from 3 to two less than the length.
    // Counted from either end, the index then has a letter on both sides for the wrong options. In
    // PLANET, place 3 is A from the start (index 2) and N from the end (index 3).
    const int place = random_.Range(3, Count(word) - 1);
    const bool from_end = round_ > 1 && random_.Chance(0.5f);
    const int index = from_end ? Count(word) - place : place - 1;
    Texts wrong{word.substr(index - 1, 1), word.substr(index + 1, 1)};
    for (const char letter : random_.Shuffled(word) + "ETS") wrong.emplace_back(1, letter);
    return WithOptions(fmt::format("Which is letter number {}, counting from the {}?\n{}", place,
                                   from_end ? "end" : "start", Marked(word)),
                       word.substr(index, 1), wrong, random_);
  }

  WrittenQuestion CountDigit() {
    const std::string alike = random_.Pick(Texts{"3689", "1247", "2357", "5689"});
    std::string digits(1, alike.front());
    while (Count(digits) < 10 + 4 * round_) digits += random_.Pick(alike);
    std::string row;
    for (const char digit : random_.Shuffled(digits)) row += fmt::format("{} ", digit);
    return Counting(fmt::format("Count the digit {} in\n{}", alike.front(), Marked(Trim(row))),
                    std::ranges::count(digits, alike.front()));
  }

  WrittenQuestion LetterCode() {
    const Texts words = Some(WordsOfLength(4, 4 + round_ / 2), 2);
    const int shift = round_ < 4 ? 1 : random_.Pick(std::array{-1, 1, 2});
    const std::string right = Shifted(words[1], shift);
    Texts wrong;
    // Makes one wrong option per letter of the right code, with that letter moved one place on or
    // back, so no two are the same. FISH moved by 1 is GJTI, and GKTI is one of its wrong options.
    for (const int place : DrawDistinct(Count(right), Count(right), random_)) {
      wrong.push_back(right);
      wrong.back().replace(place, 1,
                           Shifted(right.substr(place, 1), random_.Chance(0.5f) ? 1 : -1));
    }
    return WithOptions(fmt::format("{} is written {}.\nHow is {} written?", words[0],
                                   Shifted(words[0], shift), words[1]),
                       right, wrong, random_);
  }

  /// Few colours and things, shared out so that both must be read.
  WrittenQuestion WhoOwns() {
    const int people = 4 + round_ / 2;
    const Texts names = Some(kNames, people);
    const Texts colours = Some(kColours, 3);
    const Texts things = Some(kThings, 3);
    Texts owned;
    // A number from 0 to 8 stands for a colour and a thing: 5 gives colour 2 and thing 1. The
    // numbers are distinct, so no two people own the same and the question has one answer. Nine
    // pairs are enough for the seven people of the last round.
    for (const int pair : DrawDistinct(Count(colours) * Count(things), people, random_)) {
      owned.push_back(colours[pair % Count(colours)] + " " + things[pair / Count(colours)]);
    }
    std::string passage;
    for (int i = 0; i < people; ++i) passage += fmt::format("{} has a {}. ", names[i], owned[i]);
    const int asked = random_.Index(names);
    return WithOptions(fmt::format("{}\n\nWho has the {}?", Marked(Trim(passage)), owned[asked]),
                       names[asked], random_.Shuffled(names), random_);
  }

  WrittenQuestion MarketWeek() {
    const Texts fruit = Some(kFruit, 3);
    std::string passage = random_.Pick(kNames) + " sold";
    int total = 0;
    const int days = 2 + round_ / 2;
    for (int day = 0; day < days; ++day) {
      const Texts sold = Some(fruit, 2);
      const std::array amounts{random_.Range(2, 6 + round_), random_.Range(2, 6 + round_)};
      if (Has(sold, fruit[0])) total += amounts[IndexOf(sold, fruit[0])];
      passage += fmt::format("{} {} {} and {} {} on {}", day == 0 ? "" : ", then", amounts[0],
                             sold[0], amounts[1], sold[1], kDays[day]);
    }
    // Amounts are at least 2, so a total of 0 means that the fruit asked for came up on no day.
    // The passage is then drawn afresh.
    if (total == 0) return MarketWeek();
    return Counting(fmt::format("{}\n\nHow many {} were sold?", Marked(passage + "."), fruit[0]),
                    total);
  }

  WrittenQuestion CountWord() {
    const Texts alike = random_.Pick(std::vector<Texts>{{"form", "from", "farm", "foam"},
                                                        {"quiet", "quite", "quilt", "quit"},
                                                        {"trail", "trial", "tail", "train"},
                                                        {"bread", "beard", "board", "broad"},
                                                        {"three", "there", "these", "tree"},
                                                        {"angel", "angle", "ankle", "anger"}});
    // The first word is the one counted, so it appears at least once. The question shows a
    // shuffled copy, which leaves words.front() in place.
    Texts words{random_.Pick(alike)};
    while (Count(words) < 10 + 3 * round_) words.push_back(random_.Pick(alike));
    return Counting(fmt::format("{}\n\nHow many times does \"{}\" appear?",
                                Marked(Join(random_.Shuffled(words), ", ")), words.front()),
                    std::ranges::count(words, words.front()));
  }

  WrittenQuestion ExactCopy() {
    const std::string code = Code(5 + round_);
    return Choosing("Find the exact copy of\n" + Marked(code), code, NearCopies(code));
  }

  WrittenQuestion Backwards() {
    const std::string word = random_.Pick(WordsOfLength(5 + round_, 6 + round_));
    const std::string reversed(word.rbegin(), word.rend());
    return Choosing("Find this word spelled backwards\n" + Marked(word), reversed,
                    NearCopies(reversed));
  }

  // Each wrong pair sets a code beside a near copy of itself. One more is made than Choosing
  // needs, which leaves room for a repeat. Codes must have at least three signs, or NearCopies
  // gives nothing to take.
  WrittenQuestion MatchingPair() {
    const auto pair = [](const std::string& a, const std::string& b) { return a + " – " + b; };
    const int length = 4 + round_ / 2;
    Texts wrong;
    while (Count(wrong) < LongListOptions()) {
      const std::string code = Code(length);
      wrong.push_back(pair(code, NearCopies(code).front()));
    }
    const std::string code = Code(length);
    return Choosing("In which pair are both codes the same?", pair(code, code), wrong);
  }

  WrittenQuestion WithoutLetter() {
    const char letter = random_.Pick(std::string_view("AEORT"));
    Texts with;
    Texts without;
    for (const std::string& word : random_.Shuffled(WordsOfLength(4 + round_, 6 + round_))) {
      (Has(word, letter) ? with : without).push_back(word);
    }
    return Choosing(fmt::format("Which word has no {}?", letter), ItemAt(without, 0, "word"), with);
  }

 private:
  int LongListOptions() const { return kUsualOptions + round_ / 4; }

  WrittenQuestion Choosing(const std::string& question, const std::string& right,
                           const Texts& wrong) {
    return WithOptions(question, right, wrong, random_, LongListOptions());
  }

  // Offers the count among its neighbours in rising order. A count of 5 with neighbours 4, 6 and 7
  // goes in before 6, which gives 4, 5, 6, 7 and choice 1. The comparison is by number, since as
  // text 10 would come before 9. The count must be at least 1.
  WrittenQuestion Counting(const std::string& question, std::ptrdiff_t count) {
    const int right = static_cast<int>(count);
    Texts options = Neighbours(right, 1, random_);
    const auto larger =
        std::ranges::find_if(options, [&](auto& text) { return ParseInt(text) > right; });
    options.insert(larger, std::to_string(right));
    return {question, options, IndexOf(options, std::to_string(right))};
  }

  // Draws `count` entries without taking one twice. The list must hold at least that many, since
  // resize would fill a shorter one up with empty texts.
  Texts Some(const Texts& texts, int count) {
    Texts some = random_.Shuffled(texts);
    some.resize(count);
    return some;
  }

  Texts WordsOfLength(int shortest, int longest) const {
    Texts words = words_;
    std::erase_if(words,
                  [&](auto& word) { return Count(word) < shortest || Count(word) > longest; });
    return words;
  }

  // Cutting from the shuffled signs means that none occurs twice in a code, so NearCopies has no
  // equal neighbours to skip.
  std::string Code(int length) {
    return random_.Shuffled(std::string(kCodeSigns)).substr(0, length);
  }

  /// The text with two neighbours swapped, or one inner sign doubled over the next.
  Texts NearCopies(const std::string& text) {
    Texts copies;
    for (int i = 1; i + 1 < Count(text); ++i) {
      // With equal neighbours both changes would leave the text as it is. Otherwise PLANE gives
      // PALNE and PLLNE at i = 1. The first sign stays the same in all copies.
      if (text[i] == text[i + 1]) continue;
      copies.push_back(text);
      std::swap(copies.back()[i], copies.back()[i + 1]);
      copies.push_back(text);
      copies.back()[i + 1] = text[i];
    }
    return random_.Shuffled(copies);
  }

  // Adding kLetters before the remainder keeps it from turning negative: A moved by -1 is 0 - 1 +
  // 26 = 25, which is Z. The word must be in capitals, which is why MakeConcentration converts the
  // list.
  static std::string Shifted(std::string word, int shift) {
    for (char& letter : word) {
      letter = static_cast<char>('A' + (letter - 'A' + shift + kLetters) % kLetters);
    }
    return word;
  }

  const Texts& words_;
  int round_;
  Random& random_;
};

struct Layout {
  LevelLogics logics;
  std::string instruction;
  std::vector<WrittenQuestion (Examiner::*)()> kinds;
};

// The level number picks from this list by remainder, and a level goes through the kinds in the
// order given. With ten questions, the first two of four kinds come up three times and the others
// twice.
const Layout kLayouts[]{
    {LevelLogics::QuestionAndOptions,
     "Look closely at every letter and digit, then tap the answer. In a code, each letter moves "
     "the same way along the alphabet: if CAT is written DBU, then DOG is written EPH.",
     {&Examiner::CountLetter, &Examiner::LetterAtPlace, &Examiner::CountDigit,
      &Examiner::LetterCode}},
    {LevelLogics::Passage,
     "Read the passage with care, then tap the answer to the question below it.",
     {&Examiner::WhoOwns, &Examiner::CountWord, &Examiner::MarketWeek}},
    {LevelLogics::ContainOptionOnly,
     "The options look alike, but only one fits. Check them letter by letter and tap it.",
     {&Examiner::ExactCopy, &Examiner::WithoutLetter, &Examiner::MatchingPair,
      &Examiner::Backwards}},
};

ConcentrationData MakeLevel(const Layout& layout, Examiner examiner) {
  ConcentrationData level{true, layout.instruction, layout.logics, {}};
  Texts asked;
  while (Count(asked) < kLevelQuestions) {
    const WrittenQuestion next = (examiner.*layout.kinds[asked.size() % layout.kinds.size()])();
    // Some kinds ask in the same words each time, as MatchingPair does. Without the right answer
    // in the gist, its second question would count as a repeat for ever and the loop would not
    // end.
    const std::string gist = next.question + next.options[next.correctChoice];
    if (Has(asked, gist)) continue;
    asked.push_back(gist);
    level.QuestionsData.push_back({next.question, next.options, next.correctChoice});
  }
  return level;
}

void MakeConcentration(Workshop& shop) {
  const Texts words = SplitWords(
      ToUpper(Join(shop.ReadMaterialLines("puzzles/material/concentration_words.txt"), " ")));
  ConcentrationDataContainer container;
  // Level 7, for example, takes layout 1 in round 2. The last round consists of levels 18 and 19,
  // so the third layout stops at round 5.
  for (int level = 0; level < kLevels; ++level) {
    container.concentrationData.push_back(
        MakeLevel(kLayouts[level % Count(kLayouts)],
                  Examiner(words, level / Count(kLayouts), shop.random())));
  }
  shop.WriteJson(kConcentrationFile, container);
}

const Maker kMaker("concentration", MakeConcentration);

}  // namespace
}  // namespace nook::makers
