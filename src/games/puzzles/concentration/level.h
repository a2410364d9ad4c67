/*
 * Describes the stored form of the attention game: a container of levels, each with an optional
 * instruction, a layout and its questions. Each struct reads itself from JSON and writes itself
 * back.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace nook::puzzles {

inline constexpr std::string_view kConcentrationFile = "levels/concentration.json";

/// How a level shares the screen between question and options.
enum class LevelLogics { QuestionAndOptions, Passage, ContainOptionOnly };

struct ConcentrationQuestion {
  std::string currentQuestionData;
  std::vector<std::string> currentAnswerOptionData;
  // Index into currentAnswerOptionData, counted from 0; FromJson checks the two together.
  int correctChoice = 0;

  static ConcentrationQuestion FromJson(const Json& json);
  Json ToJson() const;
};

/// One level.
struct ConcentrationData {
  // When false, the controller passes on an empty instruction, whatever instructionMessage holds.
  bool isStructionOn = true;
  std::string instructionMessage;
  LevelLogics levelLogics = LevelLogics::QuestionAndOptions;
  std::vector<ConcentrationQuestion> QuestionsData;

  static ConcentrationData FromJson(const Json& json);
  Json ToJson() const;
};

struct ConcentrationDataContainer {
  std::vector<ConcentrationData> concentrationData;

  static ConcentrationDataContainer FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::puzzles
