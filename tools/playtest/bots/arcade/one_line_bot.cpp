/*
 * Wins line puzzles by dragging along the path stored in the level, and tours the screens around
 * them. The levels of all packs share one numbering from 0, which Open turns into a pack and a
 * level counted from 1; Choose then goes through the menus to it. Solve and the tour both draw in
 * two drags, to have a checkpoint with the line half drawn.
 */
#include "arcade/oneline/controller.h"
#include "engine/base/lists.h"
#include "playtest/bot.h"
#include "playtest/bots/arcade/win_steps.h"

namespace nook::playtest {
namespace {

using namespace arcade::oneline;

constexpr char kName[] = "LINE PUZZLES";
constexpr char kScene[] = "OneLine";

const std::vector<LevelPackModule>& Packs(Driver& driver) {
  return driver.engine().Service<GameManager>().game_type().levelPacks;
}

int CountAll(Driver& driver) {
  int count = 0;
  for (const LevelPackModule& pack : Packs(driver)) count += pack.LevelsCount;
  return count;
}

void Choose(Driver& driver, PackType pack, int level) {
  auto& game = driver.engine().Service<GameManager>();
  // Saves a game for the levels before the chosen one, so level 4 is reached with 1, 2 and 3
  // behind it. This comes before the scene loads.
  for (int earlier = 1; earlier < level; ++earlier) game.SaveGame(pack, earlier);
  driver.Load(kScene);
  driver.TapWhenReady(fmt::format("Mode{}", NameOf(pack)));
  driver.Await<arcade::LevelList>();
  driver.Settle();
  driver.TapWhenReady(fmt::format("Level{}", level));
  driver.Await<OneLineGameplayControl>();
}

void Open(Driver& driver, int level) {
  for (const LevelPackModule& pack : Packs(driver)) {
    // With packs of 60 and 50 levels, number 70 becomes 10 in the second pack, which is its level
    // 11.
    if (level < pack.LevelsCount) return Choose(driver, pack.packType, level + 1);
    level -= pack.LevelsCount;
  }
}

/// Drags along the solution from step `first` up to but without step `end`.
void Draw(Driver& driver, const OneLineGameplayControl& board, int first, int end) {
  const Level& level = board.line()->level();
  std::vector<Target> way;
  for (int step = first; step < end; ++step) {
    // Cells are numbered row by row: with 5 columns, cell 13 is block_2_3.
    const int cell = level.path[step];
    way.emplace_back(
        driver.Get(fmt::format("block_{}_{}", cell / level.columns, cell % level.columns))
            .WorldPosition());
  }
  driver.Drag(way);
}

void Solve(Driver& driver) {
  const auto& board = driver.Await<OneLineGameplayControl>();
  // More than one cell on the line means that drawing has begun, while the drag below starts from
  // step 0.
  if (Count(board.line()->cells()) > 1) driver.TapWhenReady("Restart");
  driver.Settle();
  const int length = Count(board.line()->level().path);
  // Both drags include the middle step, so the second picks up the line where the first left it: a
  // path of 9 steps is drawn as 0 to 4, then 4 to 8.
  Draw(driver, board, 0, length / 2 + 1);
  driver.Checkpoint("play");
  Draw(driver, board, length / 2, length);
  AwaitRankPopUp(driver);
}

void WalkScreens(Driver& driver) {
  // Starts close to the next rank, so that the win below brings up the gift with its Claim button.
  driver.store().SetFloat("PlayerRankProgress", 0.8f);
  driver.Start(kScene);
  driver.Checkpoint("packs");
  Choose(driver, PackType::Master, 120);
  driver.Settle();
  const auto& board = driver.Get<OneLineGameplayControl>();
  const int length = Count(board.line()->level().path);
  Draw(driver, board, 0, length / 2 + 1);
  driver.Checkpoint("largest board");
  Draw(driver, board, length / 2, length);
  driver.UntilReady("Claim");
  driver.Checkpoint("gift");
  driver.Tap("Claim");
  driver.TapWhenReady("NextLevel");
  driver.Await<arcade::LevelList>();
  driver.Checkpoint("levels");
}

const Bot kBot({.name = kName, .solve = Solve, .count_levels = CountAll, .open = Open});
const Tour kTour("One-line screens", WalkScreens);

}  // namespace
}  // namespace nook::playtest
