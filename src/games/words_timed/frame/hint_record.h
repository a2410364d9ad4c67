#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/strings.h"

namespace nook::words_timed {

/// The one text that a hint shows for a question, a row or a slot.
struct HintQuestionData {
  std::string Answer;

  static HintQuestionData FromJson(const Json& json);
  Json ToJson() const;
};

/// The texts that hints show for a question or a row, one for each of its slots or fields.
struct QuestionAndOption {
  Texts options;

  static QuestionAndOption FromJson(const Json& json);
  Json ToJson() const;
};

/// What the hints of one level reveal. Each game uses one of the two lists.
struct HintLevelData {
  std::vector<HintQuestionData> questionDatas;
  std::vector<QuestionAndOption> questionsandOptions;

  static HintLevelData OfAnswers(const Texts& answers);
  static HintLevelData OfOptions(const std::vector<Texts>& options);
  static HintLevelData FromJson(const Json& json);
  Json ToJson() const;

  /// These three are empty where the record has nothing to show.
  std::string AnswerAt(int index) const;
  Texts OptionsAt(int question) const;
  std::string OptionAt(int question, int index) const;

  /// Every text of the record, in order.
  Texts All() const;
};

}  // namespace nook::words_timed
