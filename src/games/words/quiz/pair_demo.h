#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hud/demo.h"
#include "games/words/quiz/pieces.h"

namespace nook::words {

/// The demo of a PairPicker: the hand makes two right pairs of four tiles, with a caption before
/// each pair and a third at the end.
class PairDemo : public Demo {
 protected:
  static constexpr int kTiles = 4;

  /// `optionsName` are the tiles as they lie, and `indexesOptions` their places as they are tapped.
  PairDemo(std::vector<std::string> helpText, std::array<std::string, kTiles> optionsName,
           std::array<int, kTiles> indexesOptions);

  /// Builds the stage as the game's screen is built, with the two below.
  virtual void ShowTiles() = 0;
  void ShowOptions();
  template <class Pair>
  void ShowSlots() {
    for (SlotPair*& pair : slots_) {
      pair = &stage().Add<Pair>({.height = kRowHeight, .margin = {kSideRoom, 0}});
    }
  }

 private:
  static constexpr float kSideRoom = 120;
  static constexpr float kRowHeight = 136;

  Step Play() override;

  std::array<std::string, kTiles> options_name_;
  std::array<int, kTiles> indexes_options_;
  std::array<WordTile*, kTiles> options_{};
  std::array<SlotPair*, kTiles / 2> slots_{};
};

}  // namespace nook::words
