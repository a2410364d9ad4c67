// The levels of half words and hidden alphabets. Both need more words than there are good ones, so
// a word may come again in a later level, but only when the others have had their turn.

#include <algorithm>
#include <map>

#include "engine/base/strings.h"
#include "games/words/half_words/level.h"
#include "games/words/hidden_alphabets/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kLevels = 100;
constexpr int kQuestions = 10;
/// Later levels start at once: the line above the board is reminder enough.
constexpr int kLevelsWithInstruction = 3;

std::set<std::string> ReadWordMaterial(const Workshop& shop, std::string_view path) {
  std::set<std::string> words;
  for (const std::string& line : shop.ReadMaterialLines(path)) {
    for (const std::string& word : SplitWords(line)) words.insert(ToUpper(word));
  }
  return words;
}

/// Which words a level may use.
struct Demand {
  int shortest = 0;
  int longest = 0;
  /// 0 for the friendly words alone.
  int reach = 0;
};

/// Deals each level's words, those first that were used least.
class WordRota {
 public:
  explicit WordRota(Workshop& shop)
      : dealer_(shop),
        friendly_(ReadWordMaterial(shop, "words/material/friendly_words.txt")),
        unwelcome_(ReadWordMaterial(shop, "words/material/unwelcome_words.txt")) {}

  WordDealer& dealer() { return dealer_; }
  bool IsUnwelcome(const std::string& text) {
    return unwelcome_.contains(text) || dealer_.stock().IsScreened(text);
  }

  void BeginLevel(const Demand& demand) {
    std::set<std::string> words = friendly_;
    for (const std::string& word : dealer_.stock().Posable(1, demand.longest, demand.reach)) {
      words.insert(ToUpper(word));
    }
    queue_.clear();
    std::ranges::copy_if(words, std::back_inserter(queue_), [&](const std::string& word) {
      return Count(word) >= demand.shortest && Count(word) <= demand.longest &&
             !IsUnwelcome(word) && dealer_.stock().general().Contains(word);
    });
    dealer_.random().Shuffle(queue_);
    std::ranges::stable_sort(queue_, {}, [this](const std::string& word) { return uses_[word]; });
  }

  /// The first word in the queue that passes, or failing that the first that passes `second_best`.
  std::string Deal(const WordDealer::Test& best, const WordDealer::Test& second_best = nullptr) {
    auto found = std::ranges::find_if(queue_, best);
    if (found == queue_.end() && second_best) found = std::ranges::find_if(queue_, second_best);
    Require(found != queue_.end(), "a level has run out of words");
    const std::string word = *found;
    queue_.erase(found);
    ++uses_[word];
    return word;
  }

 private:
  WordDealer dealer_;
  std::set<std::string> friendly_;
  std::set<std::string> unwelcome_;
  std::map<std::string, int> uses_;
  Texts queue_;
};

/// The friendly words alone up to level `first`, and from there on rarer and rarer ones.
int QuizReach(int level, int first, int first_reach) {
  return level < first ? 0 : ReachAt(level - first, kLevels - first, first_reach, kWellKnown);
}

// --- Half words ---

struct Cut {
  int left;
  int shortest;
  int longest;
};

/// Levels take turns with the cuts of their stage. Short halves give less away than long ones.
Cut CutOf(int level) {
  constexpr int kLevelsPerStage = 25;
  constexpr Cut kStages[][4] = {
      {{3, 6, 6}, {3, 6, 7}, {4, 7, 8}, {3, 5, 6}},
      {{4, 7, 8}, {3, 6, 7}, {5, 9, 10}, {3, 5, 6}},
      {{4, 8, 9}, {3, 6, 6}, {2, 5, 6}, {4, 7, 7}},
      {{3, 7, 8}, {2, 5, 5}, {4, 8, 8}, {2, 6, 7}},
  };
  const auto& stage = kStages[level / kLevelsPerStage];
  return stage[level % Count(stage)];
}

/// No half comes twice or is rude, and no two, in any order, make a word but the intended ones.
bool IsFairBoard(const Texts& words, int left, WordRota& rota) {
  const Texts halves = words::Halves(words, left);
  const WordList& general = rota.dealer().stock().general();
  for (const std::string& first : halves) {
    if (std::ranges::count(halves, first) > 1 || rota.IsUnwelcome(first)) return false;
    for (const std::string& second : halves) {
      const std::string joined = first + second;
      if (&first == &second || Has(words, joined)) continue;
      if (general.Contains(joined) || rota.IsUnwelcome(joined)) return false;
    }
  }
  return true;
}

/// The first `twins` times two words begin with the same letter, which makes the eye hesitate.
words::HalfWordsQuestion PoseHalves(WordRota& rota, int left, int twins) {
  Texts words;
  const auto fits = [&](const std::string& word) {
    Texts board = words;
    board.push_back(word);
    return IsFairBoard(board, left, rota);
  };
  const auto fits_as_twin = [&](const std::string& word) {
    const bool is_twin = Count(words) % 2 == 1 && Count(words) < 2 * twins;
    return (!is_twin || word.front() == words.back().front()) && fits(word);
  };
  while (Count(words) < words::HalfWordsQuestion::kWords) {
    words.push_back(rota.Deal(fits_as_twin, fits));
  }
  return {rota.dealer().random().Shuffled(words)};
}

void MakeHalfWords(Workshop& shop) {
  constexpr int kFriendlyLevels = 7;
  WordRota rota(shop);
  std::vector<words::HalfWordsData> levels;
  for (int index = 0; index < kLevels; ++index) {
    const Cut cut = CutOf(index);
    rota.BeginLevel({cut.shortest, cut.longest, QuizReach(index, kFriendlyLevels, kEveryday)});
    words::HalfWordsData level{
        {index < kLevelsWithInstruction, "HalfWordsInstruction"}, cut.left, {}};
    while (Count(level.halfWordsDatas) < kQuestions) {
      level.halfWordsDatas.push_back(PoseHalves(rota, cut.left, Rising(index, kLevels, 0, 3)));
    }
    levels.push_back(std::move(level));
  }
  WriteLevels(shop, levels);
}

// --- Hidden alphabets ---

/// Whichever letter is hidden, no other makes a word.
bool StandsAlone(const std::string& word, const WordStock& stock) {
  for (int place = 0; place < Count(word); ++place) {
    std::string other = word;
    for (other[place] = 'A'; other[place] <= 'Z'; ++other[place]) {
      if (other != word && (stock.general().Contains(other) || stock.IsScreened(other))) {
        return false;
      }
    }
  }
  return true;
}

void MakeHiddenAlphabets(Workshop& shop) {
  constexpr int kFriendlyLevels = 2;
  WordRota rota(shop);
  std::map<std::string, bool> alone;
  const auto stands_alone = [&](const std::string& word) {
    if (!alone.contains(word)) alone[word] = StandsAlone(word, rota.dealer().stock());
    return alone[word];
  };
  std::vector<words::MissingAlpabetsData> levels;
  for (int index = 0; index < kLevels; ++index) {
    rota.BeginLevel({Rising(index, kLevels, 5, 6), Rising(index, kLevels, 8, 11),
                     QuizReach(index, kFriendlyLevels, kEveryday)});
    words::MissingAlpabetsData level{{index < kLevelsWithInstruction, "HiddenAlphabetsInstruction"},
                                     {}};
    level.missingWordsQuestions.resize(kQuestions);
    for (auto& [questionWords] : level.missingWordsQuestions) {
      while (Count(questionWords) < words::MissingWordsQuestion::kWords) {
        questionWords.push_back(rota.Deal(stands_alone));
      }
    }
    levels.push_back(std::move(level));
  }
  WriteLevels(shop, levels);
}

const Maker kHalfWords("half_words", MakeHalfWords);
const Maker kHiddenAlphabets("hidden_alphabets", MakeHiddenAlphabets);

}  // namespace
}  // namespace nook::makers
