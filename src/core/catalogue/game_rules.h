#pragma once

#include <string_view>

namespace nook {

/// What the game-over and level screens do differently for a few games.
struct GameRules {
  using ProgressSetter = void (*)(int level, int value);

  /// The rules of that menu name; any other name gets neither Next nor a reset.
  static GameRules Of(std::string_view game_name);

  /// Whether a faultless run of `level` offers Next.
  bool OffersNext(int level) const { return level >= 0 && level <= last_level_with_next; }
  bool CanReset() const { return set_last_question != nullptr; }
  /// Forgets the question progress of `level`. The score file is the caller's to reset.
  void ResetProgress(int level) const;

  std::string_view name{};
  int last_level_with_next = -1;
  ProgressSetter set_last_question = nullptr;
  ProgressSetter set_total_correct = nullptr;
};

}  // namespace nook
