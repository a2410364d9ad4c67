#pragma once

#include "games/words_timed/frame/timed_level.h"

namespace nook::words_timed {

enum class GenderType { Male, Female };

/// Two parents, and whether their child is a boy or a girl.
struct MarriedWithChildernQuestions {
  Texts parentNames;
  GenderType genderType = GenderType::Male;

  static MarriedWithChildernQuestions FromJson(const Json& json);
  Json ToJson() const;
};

/// A level of name the child. Hint list q holds the letters of a name for question q.
struct MarriedWithChildernData : LevelTexts {
  static constexpr LevelFile kFile{"levels/name_the_child.json", "marriedWithChildernDatas"};
  static constexpr int kNameLength = 4;

  /// The task line. It alone tells the player the gender, so a level keeps to one.
  std::string question;
  std::vector<MarriedWithChildernQuestions> marriedWithChildernQuestions;

  static MarriedWithChildernData FromJson(const Json& json);
  Json ToJson() const;
};

}  // namespace nook::words_timed
