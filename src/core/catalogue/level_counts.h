#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nook {

class Assets;

/// How a game's levels are organised.
enum class LevelType { LEVEL_BASE, CATEGORY_BASE, IS_SEPARATE_SCENE };

/// One named level of a category game.
struct LevelDataInfo {
  std::string levelName;  ///< A translation key.
  int totalQuestions = 0;
  std::string levelIcon;  ///< An emoji.
};

/// What the level screen and the score file need to know of a game's levels.
struct LevelCounts {
  /// Levels 1, 2, 3 and so on, all of the same length.
  static LevelCounts Numbered(int total_levels, int questions_per_level = 1);
  static LevelCounts Categories(std::vector<LevelDataInfo> categories);

  int QuestionsOf(int level) const;

  LevelType levelType = LevelType::LEVEL_BASE;
  int totalLevel = 0;
  int questionPerLevel = 0;
  std::vector<LevelDataInfo> levelInfoDatas;
};

/// The length of the array that a JSON file is, or that its top-level member `key` holds. It skims
/// the text without building anything, so the menu can afford it for every game. Throws a DataError
/// when the file or the array is missing.
int CountJsonItems(const Assets& assets, std::string_view path, std::string_view key = {});

}  // namespace nook
