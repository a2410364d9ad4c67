#pragma once

#include "core/catalogue/game_module.h"
#include "core/settings/static_datas.h"
#include "engine/engine.h"
#include "games/words/quiz/level.h"

// How the word quizzes meet the shell.
namespace nook::words {

/// For a level without an instruction.
inline constexpr float kQuizStartDelay = 0.5f;
/// The time for a board.
inline constexpr float kQuizSeconds = 60;

/// The level that the menu chose. Throws a DataError when it is missing or unplayable.
template <class Level>
Level StoredLevel() {
  return ChooseLevel<Level>(Engine::Current().assets(), StaticDatas::GetGameLevel()).data;
}

template <class Controller, class Level>
GameModule QuizGame(int questionPerLevel) {
  return {.create = FactoryOf<Controller>(),
          .count_levels = LevelsIn(std::string(Level::kFile.path), std::string(Level::kFile.list),
                                   questionPerLevel),
          .uses_hud = true};
}

}  // namespace nook::words
