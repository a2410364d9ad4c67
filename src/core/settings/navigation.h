#pragma once

#include <string>
#include <string_view>

namespace nook {

inline constexpr char kGamesScene[] = "Games";
inline constexpr char kAssessmentScene[] = "Assisment";

/// The stored keys through which the scenes hand the player's choice to each other.
struct Navigation {
  /// The menu with which "MainMenu" opens.
  enum class Menu { kHome, kSubLevelMenu };

  static std::string LoadSceneName();
  static void SetLoadSceneName(std::string_view scene);
  /// The chosen game's name, or the path of the chosen assessment test.
  static std::string LoadModuleName();
  static void SetLoadModuleName(std::string_view module);
  static std::string GameName();
  /// The same, but empty in an assessment test, whose result belongs to no menu game.
  static std::string PlayedGameName();
  static std::string CurrentSelectGameName();
  static int GameNumber();
  static Menu SelectedMenu();
  static void SetSelectedMenu(Menu menu);
  static bool IsVisited(std::string_view game_name);
  static void MarkVisited(std::string_view game_name);

  /// Stores what a tap on that entry of the game list stands for, including the scene of a
  /// stand-alone game.
  static void ChooseGame(int game_number);
  /// Stores what a tap on that level of the chosen game stands for.
  static void ChooseLevel(int level);
};

}  // namespace nook
