/*
 * Reads, checks and writes the questions of a timed game that asks for words or sentences. One
 * function lists the optional rule fields with their keys, and loading, saving and checking all
 * walk that list, so a key cannot differ between them. Loading sets the basic fields, then the
 * rules, and then checks that they go together. Saving leaves out a rule that has its type's
 * default value, and loading puts that value back.
 */
#include "games/words_timed/alphabet_treasures/level.h"

namespace nook::words_timed {
namespace {

using Question = AlphabetTeasuresQuestionsInfo;

constexpr int kMostAnswers = 8;

/// The fields that a file leaves out when their rule is switched off.
template <class Record, class Visitor>
void VisitRules(Record& question, Visitor visit) {
  // A new rule field must be added here, or it is neither read nor saved, nor refused for a
  // sentence. The record is a template parameter so that one list serves both a const question and
  // one that is being filled.
  visit("wordLength", question.wordLength);
  visit("fourorFiveLetters", question.fourorFiveLetters);
  visit("containWord", question.containWord);
  visit("specificLetterCheck", question.specificLetterCheck);
  visit("Word", question.Word);
  visit("specificLetterPosition", question.specificLetterPosition);
  visit("isNotLastWord", question.isNotLastWord);
  visit("ContainVowels", question.ContainVowels);
  visit("vowelPosition", question.vowelPosition);
  visit("ContainConsonents", question.ContainConsonents);
  visit("LastWord", question.LastWord);
  visit("ConsonentPosition", question.ConsonentPosition);
}

void CheckPlayable(const Question& question) {
  Require(question.TotalWord >= 1 && question.TotalWord <= kMostAnswers,
          "a question asks for 1 to {} answers", kMostAnswers);
  if (question.questionType == AlphabetTeasure::WORDS) {
    Require(question.dictionary != DictionaryType::None, "a question for words needs a word list");
    // A question for words may combine the rules freely, so the tests below are for sentences
    // alone.
    return;
  }
  Require(question.questionType == AlphabetTeasure::SENTENCE, "there is no such question type");
  Require(question.dictionary == DictionaryType::None, "a sentence has no word list");
  VisitRules(question, []<class T>(std::string_view key, const T& value) {
    // T{} is false, 0 or an empty text, depending on the field, so anything else means that the
    // rule is switched on.
    Require(value == T{}, "a sentence has no rule \"{}\"", key);
  });
}

}  // namespace

Question Question::FromJson(const Json& json) {
  // Only these four are given by position. The rule fields are set by the visitor below, where a
  // missing key gives the default of the field's type.
  Question question{json.Get<AlphabetTeasure>("questionType"),
                    json.Get<DictionaryType>("dictionary"), json.Get<std::string>("questions"),
                    json.Get<int>("TotalWord")};
  VisitRules(question,
             [&]<class T>(std::string_view key, T& value) { value = json.Get(key, T{}); });
  // The value is tested and not kept. A missing key passes as NONE.
  Require(json.Get("checkWordType", CheckWordType::NONE) == CheckWordType::NONE,
          "with a checkWordType no answer can be right");
  CheckPlayable(question);
  return question;
}

Json Question::ToJson() const {
  Json json = Json::Object({{"questions", questions},
                            {"questionType", static_cast<int>(questionType)},
                            {"dictionary", static_cast<int>(dictionary)},
                            {"TotalWord", TotalWord}});
  VisitRules(*this, [&]<class T>(std::string_view key, const T& value) {
    // A false or a 0 gets no key, and loading reads the missing key as the same value.
    if (value == T{}) return;
    // The choice must be made at compile time, because the cast to a number need not compile for
    // the other field types, such as text.
    if constexpr (std::is_enum_v<T>) {
      json.Set(key, static_cast<int>(value));
    } else {
      json.Set(key, value);
    }
  });
  return json;
}

AlphabetTeasuresData AlphabetTeasuresData::FromJson(const Json& json) {
  AlphabetTeasuresData level{LevelTexts::FromJson(json),
                             json.Get<std::vector<Question>>("QuestionsData")};
  // The game looks up the current question by its index, so an empty list would give it nothing to
  // show.
  Require(!level.QuestionsData.empty(), "the level has no questions");
  return level;
}

Json AlphabetTeasuresData::ToJson() const {
  return LevelTexts::ToJson().Set("QuestionsData", QuestionsData);
}

}  // namespace nook::words_timed
