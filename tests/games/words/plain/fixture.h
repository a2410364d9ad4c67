#pragma once

#include <gtest/gtest.h>

#include "playtest/bots/words/plain_player.h"

namespace nook::words {

/// Plays a plain puzzle on a level that the test makes up.
class PlainGame : public testing::Test {
 protected:
  /// Opens `game` with `level` as the first of its two levels, at the instruction.
  template <class Level>
  void Open(const std::string& game, const Level& level, int index = 0) {
    const Json file = Json::Object({{std::string(Level::kFile.list), std::vector{level, level}}});
    driver_.OverrideAsset(std::string(Level::kFile.path), file.Dump());
    driver_.Open(game, index);
  }
  /// The same, up to its first question.
  template <class Level>
  void Play(const std::string& game, const Level& level, int index = 0) {
    Open(game, level, index);
    player_.Begin();
  }

  PlainFrame& frame() { return driver_.Get<PlainFrame>(); }
  bool IsSolved() { return !frame().is_playing(); }
  AnswerField& field(int index = 0) { return *player_.fields().at(index); }
  LetterRow& row(int index = 0) { return *player_.rows().at(index); }
  /// Once its tween is over.
  Color ColorOf(const Node& node) {
    driver_.Wait(0.25f);
    return node.color();
  }

  const LevelTexts kTexts{"What to do", "A reminder"};
  playtest::Driver driver_;
  playtest::PlainPlayer player_{driver_};
};

}  // namespace nook::words
