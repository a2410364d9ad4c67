#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {

inline constexpr std::string_view kCalculationFile = "levels/math/calculation.json";
inline constexpr std::string_view kEliminateFile = "levels/math/eliminate.json";
inline constexpr std::string_view kOperatorsFile = "levels/math/operators.json";
inline constexpr std::string_view kSequenceFile = "levels/math/sequence.json";
inline constexpr std::string_view kOrderFile = "levels/math/order.json";

/// The game-over screen judges a sub-level on exactly this many questions.
inline constexpr int kSubLevelQuestions = 5;
inline constexpr int kOrderGridCells = 20;

/// What the data of every math puzzle type begins with.
struct MathsPuzzleDataBase {
  bool isInstructionOn = true;
  std::string instructionMessage;

  static MathsPuzzleDataBase FromJson(const Json& json);
  Json ToJson() const;
};

/// A calculation or a number sequence.
struct MathsPuzzleOptionQuestion {
  static constexpr std::string_view kSubLevelsKey = "LevelData";

  std::string question;
  std::vector<std::string> options;
  int correctChoice = 0;

  static MathsPuzzleOptionQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// A sum with one number too many.
struct EliminateTheNumberQuestion {
  static constexpr std::string_view kSubLevelsKey = "levelDatalist";

  std::string leftHandSide;
  std::string rightHandSide;
  int correctChoice = 0;

  std::vector<std::string> numbers() const;

  static EliminateTheNumberQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// An equation with operators left out.
struct MathsPuzzleMultiChoiceQuestion {
  static constexpr std::string_view kSubLevelsKey = "LevelData";
  static constexpr std::string_view kSlot = "#";

  std::string question;
  std::vector<std::string> options;
  /// The right option of each slot, from the left.
  std::vector<int> correctChoice;

  std::vector<std::string> tokens() const;

  static MathsPuzzleMultiChoiceQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// The data of a type that is played in sub-levels of five questions.
template <class Question>
struct SubLevelData : MathsPuzzleDataBase {
  struct SubLevel {
    std::vector<Question> LevelData;

    static SubLevel FromJson(const Json& json) {
      auto questions = json.Get<std::vector<Question>>("LevelData");
      Require(Count(questions) >= kSubLevelQuestions, "only {} questions", Count(questions));
      return {std::move(questions)};
    }
    Json ToJson() const { return Json::Object({{"LevelData", LevelData}}); }
  };

  std::vector<SubLevel> LevelData;

  static SubLevelData FromJson(const Json& json) {
    return {MathsPuzzleDataBase::FromJson(json),
            GetFilledList<SubLevel>(json, Question::kSubLevelsKey)};
  }
  Json ToJson() const {
    return MathsPuzzleDataBase::ToJson().Set(Question::kSubLevelsKey, LevelData);
  }
};

using MathsPuzzleCalculationData = SubLevelData<MathsPuzzleOptionQuestion>;
using EliminateTheNumberData = SubLevelData<EliminateTheNumberQuestion>;
using MathsPuzzleOperatorData = SubLevelData<MathsPuzzleMultiChoiceQuestion>;
using MathSequenceData = SubLevelData<MathsPuzzleOptionQuestion>;

/// The numbers to be ordered in a span of questions. Every upper bound but `questionEnd` is
/// exclusive.
struct QuestionsDescription {
  int questionStart = 0;
  int questionEnd = 0;
  int totalMinCharacters = 0;
  int totalMaxCharacters = 0;
  /// Despite its name, the chance of descending order.
  float acendingProbality = 0;
  int minStartNumber = 0;
  int maxStartNumber = 0;
  int minAddNumber = 0;
  int maxAddNumber = 0;

  /// Draws how many numbers a question has.
  int GetTotalCharacter(Random& random) const;

  static QuestionsDescription FromJson(const Json& json);
};

struct AscendingDescendingOrderData : MathsPuzzleDataBase {
  int totalQuestions = 0;
  std::vector<QuestionsDescription> questionsDescriptions;

  static AscendingDescendingOrderData FromJson(const Json& json);
};

}  // namespace nook::puzzles
