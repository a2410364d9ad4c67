/*
 * Plays a scripted round on a stage that the derived demo builds. Play calls ShowTiles first,
 * which has to fill both the slots and the options, because the rest of the script works through
 * those pointers.
 */
#include "games/words/quiz/pair_demo.h"

#include "engine/base/lists.h"
#include "ui/motion.h"

namespace nook::words {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kFontSize = 60;

}  // namespace

PairDemo::PairDemo(std::vector<std::string> helpText, std::array<std::string, kTiles> optionsName,
                   std::array<int, kTiles> indexesOptions)
    : Demo(std::move(helpText)),
      options_name_(std::move(optionsName)),
      indexes_options_(indexesOptions) {}

void PairDemo::ShowOptions() {
  Node& grid = stage().Add(Layout::Grid(2, ui::kGap, {0, kRowHeight}, {kSideRoom, ui::kGap}));
  for (int place = 0; place < kTiles; ++place) {
    options_[place] = &grid.Add<WordTile>(options_name_[place], kFontSize);
  }
}

Step PairDemo::Play() {
  ShowTiles();
  ui::GrowInTurn({slots_.begin(), slots_.end()}, kTurnSeconds);
  ui::GrowInTurn({options_.begin(), options_.end()}, kTurnSeconds);
  // Runs on across the pairs: the first takes entries 0 and 1 of indexes_options_, the second 2
  // and 3.
  int count = 0;
  for (int pair = 0; pair < Count(slots_); ++pair) {
    co_await ShowText(pair);
    for (int side = 0; side < 2; ++side) {
      WordTile* option = options_[indexes_options_[count++]];
      slots_[pair]->Invite();
      co_await TapHand(*option);
      // Waiting for the landing matters, since only then does Invite light the next slot.
      co_await slots_[pair]->Receive(option, &stage(), kFlightSeconds);
    }
    slots_[pair]->WordCompleted(true);
  }
  co_await ShowText(Count(slots_));
}

}  // namespace nook::words
