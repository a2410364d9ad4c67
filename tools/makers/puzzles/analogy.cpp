// The analogy levels, combined from hand-written relations, and the hand-written analogy test.

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/puzzles/analogy/level.h"
#include "makers/maker.h"
#include "makers/puzzles/options.h"

namespace nook::makers {
namespace {

using namespace puzzles;

constexpr int kLevels = 40;
constexpr int kLevelQuestions = 20;
/// How many grades of difficulty the questions of one relation are spread over.
constexpr float kSpread = 1.8f;
constexpr std::string_view kInstruction =
    "See how the first two words belong together. Then tap the word that belongs to the third in "
    "the same way.";

struct Pair {
  std::string left;
  std::string right;
  /// Pairs of one group are too close in meaning to meet in a question.
  int group = 0;
};

struct Relation {
  int difficulty = 0;
  std::vector<Pair> pairs;
};

std::vector<Relation> ReadRelations(const Workshop& shop) {
  std::vector<Relation> relations;
  int group = 0;
  for (const std::string& line : shop.ReadMaterialLines("puzzles/material/analogy_relations.txt")) {
    if (line.front() == '[') {
      relations.push_back({ParseInt(line.substr(1, 1)).value_or(1), {}});
      continue;
    }
    for (const std::string& close_pairs : Split(line, ',')) {
      for (const std::string& pair : Split(close_pairs, '/')) {
        const std::vector<std::string> halves = Split(Trim(pair), ':');
        Require(halves.size() == 2 && !relations.empty(), "\"{}\" is not a pair of a relation",
                pair);
        relations.back().pairs.push_back({halves[0], halves[1], group});
      }
      ++group;
    }
  }
  return relations;
}

/// Whether plain adding or multiplying, as in the example, also leads from `left` to `option`.
bool FitsByArithmetic(const Pair& example, const std::string& left, const std::string& option) {
  const auto a = ParseInt(example.left);
  const auto b = ParseInt(example.right);
  const auto c = ParseInt(left);
  const auto d = ParseInt(option);
  return a && b && c && d && (*b - *a == *d - *c || *b * *c == *a * *d);
}

/// The pairs that cannot be mistaken for the asked one, in random order.
std::vector<Pair> Strangers(const Relation& relation, const Pair& asked, Random& random) {
  std::vector<std::string> close{asked.left};
  for (const Pair& pair : relation.pairs) {
    if (pair.group == asked.group) close.push_back(pair.right);
  }
  std::vector<Pair> strangers = random.Shuffled(relation.pairs);
  std::erase_if(strangers, [&](const Pair& pair) { return Has(close, pair.right); });
  return strangers;
}

ReasoningAndCalculationQuestion Ask(const Relation& relation, const Pair& asked, Random& random) {
  const std::vector<Pair> strangers = Strangers(relation, asked, random);
  const Pair& example = ItemAt(strangers, 0, "example");
  std::vector<std::string> wrong;
  for (const Pair& pair : strangers) {
    if (pair.right == example.right || FitsByArithmetic(example, asked.left, pair.right)) continue;
    wrong.push_back(pair.right);
  }
  const std::string terms = fmt::format("{}:{},{}:?", example.left, example.right, asked.left);
  return ReasoningAndCalculationQuestion::FromWritten(
      WithOptions(terms, asked.right, wrong, random));
}

/// Asks no pair twice. A relation's questions are spaced evenly, so every level mixes many
/// relations.
std::vector<ReasoningAndCalculationQuestion> AskInRisingOrder(Workshop& shop) {
  struct Graded {
    float grade;
    ReasoningAndCalculationQuestion question;
  };
  std::vector<Graded> all;
  uint64_t seed = 0;
  for (const Relation& relation : ReadRelations(shop)) {
    // Questions must be proof-read, so mending one relation leaves those of the others as they are.
    Random random(++seed);
    const float spacing = kSpread / static_cast<float>(relation.pairs.size());
    float grade = static_cast<float>(relation.difficulty) + spacing * random.Unit();
    for (const Pair& asked : random.Shuffled(relation.pairs)) {
      all.push_back({grade, Ask(relation, asked, random)});
      grade += spacing;
    }
  }
  Require(Count(all) >= kLevels * kLevelQuestions, "there are only {} pairs", Count(all));
  shop.random().Shuffle(all);
  all.resize(kLevels * kLevelQuestions);
  std::ranges::stable_sort(all, {}, &Graded::grade);

  std::vector<ReasoningAndCalculationQuestion> questions;
  for (const Graded& graded : all) questions.push_back(graded.question);
  return questions;
}

std::vector<ReasoningAndCalculationQuestion> ImportTest(const Workshop& shop) {
  std::vector<ReasoningAndCalculationQuestion> questions;
  const std::string text = shop.ReadMaterial("puzzles/material/analogy_test.txt");
  for (const WrittenQuestion& written : ReadQuestionText(text, kUsualOptions)) {
    questions.push_back(ReasoningAndCalculationQuestion::FromWritten(written));
  }
  return questions;
}

ReasoningAnalogyDataContainer InLevels(const std::vector<ReasoningAndCalculationQuestion>& all) {
  ReasoningAnalogyDataContainer container;
  for (auto& questions : InGroupsOf(kLevelQuestions, all)) {
    auto& level = container.AnalogyData.emplace_back();
    level.instructionMessage = kInstruction;
    level.storyQuestionDatas = std::move(questions);
  }
  return container;
}

void MakeAnalogy(Workshop& shop) {
  shop.WriteJson(kAnalogyFile, InLevels(AskInRisingOrder(shop)));
  shop.WriteJson(kAnalogyTestFile, InLevels(ImportTest(shop)));
}

const Maker kMaker("analogy", MakeAnalogy);

}  // namespace
}  // namespace nook::makers
