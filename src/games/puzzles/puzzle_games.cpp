/*
 * Builds the catalogue's modules for the brain puzzles, each pairing a function that makes the
 * screen with one that counts its levels. A family has a separate screen for each level and picks
 * one through the stored entry, while a numbered game has one screen and takes its levels from a
 * list in a JSON file. Building a module only sets up these functions. Data files and the stored
 * level are read when the functions run, so a module can be built once and still open the level
 * chosen later.
 */
#include "games/puzzles/puzzle_games.h"

#include "core/settings/static_datas.h"
#include "games/puzzles/analogy/controller.h"
#include "games/puzzles/clock/controller.h"
#include "games/puzzles/concentration/controller.h"
#include "games/puzzles/math/option_puzzles.h"
#include "games/puzzles/math/tile_puzzles.h"
#include "games/puzzles/picture_memory/controller.h"
#include "games/puzzles/shapes/controller.h"
#include "games/puzzles/shared/stored_level.h"
#include "games/puzzles/spatial_clock/controller.h"
#include "games/puzzles/spatial_grid/controller.h"
#include "games/puzzles/tic_tok/controller.h"

namespace nook::puzzles {
namespace {

// The grid game writes this key and the grid test reads it, so the test follows the level that the
// game last opened.
constexpr std::string_view kSpatialGridLevelKey = "SpatialGridLevel";

// Questions per level of the numbered games, handed to the level counter as they are rather than
// taken from the level data.
constexpr int kConcentrationQuestions = 10;
constexpr int kAnalogyQuestions = 20;
constexpr int kPictureQuestions = 5;
constexpr int kSpatialQuestions = 5;
constexpr int kClockTestQuestions = 10;

/// One level of a family.
struct PuzzleType {
  std::string name;
  std::string icon;
  ScreenFactory create;
  // Runs when the levels are counted, not when the table is built, so a count may come from a
  // file.
  std::function<int(const Assets&)> count_questions;
};

// Takes the assets only to fit count_questions; the answer is the same constant for every level
// that uses it.
int SubLevelQuestions(const Assets& /*assets*/) { return kSubLevelQuestions; }

// The returned function keeps views, not copies, of the file name and key, so both must refer to
// text that outlives the module, such as a string literal.
auto TotalIn(std::string_view file, std::string_view key = "totalQuestions") {
  return [=](const Assets& assets) {
    const Json json = assets.ReadJson(file);
    try {
      return GetQuestionTotal(json, key);
    } catch (const DataError& error) {
      // GetQuestionTotal sees only the parsed JSON, so the file's name is put in front of its
      // message here. ReadJson stands outside the try, and its errors pass through unchanged.
      throw DataError(fmt::format("{}: {}", file, error.what()));
    }
  };
}

// Both functions capture their own copy of the table, because the braced list that the callers
// pass is gone before the module is used. The one table gives both the level list and the screens,
// which keeps name, icon, count and screen of a level together.
GameModule Family(const std::vector<PuzzleType>& types) {
  const auto count_levels = [types](const Assets& assets) {
    std::vector<LevelDataInfo> levels;
    for (const PuzzleType& type : types) {
      levels.push_back({type.name, type.count_questions(assets), type.icon});
    }
    return LevelCounts::Categories(std::move(levels));
  };
  return {.create = [types] { return StoredEntry(types).create(); },
          .count_levels = count_levels,
          .uses_hud = true};
}

// The key has to name the level list inside the file, the same one that the game's container
// reads, or counting and playing would look at different lists.
GameModule Numbered(ScreenFactory create, std::string_view file, std::string key, int questions) {
  return {.create = std::move(create),
          .count_levels = LevelsIn(std::string(file), std::move(key), questions),
          .uses_hud = true};
}

/// A game plays the chosen level of its data, a test the first.
enum class Use { kGame, kTest };

// A test needs a list with at least one level, since front() on an empty vector is undefined; it
// never looks at the stored level.
template <class Screen, class Level>
std::unique_ptr<Node> Play(const std::vector<Level>& levels, Use use) {
  return std::make_unique<Screen>(use == Use::kGame ? StoredEntry(levels) : levels.front());
}

GameModule Analogy(std::string_view file, Use use) {
  const auto create = [=] {
    return Play<ReasoningAnalogyController>(Load<ReasoningAnalogyDataContainer>(file).AnalogyData,
                                            use);
  };
  return Numbered(create, file, "AnalogyData", kAnalogyQuestions);
}

GameModule SpatialClock(std::string_view file, Use use, int questions) {
  const auto create = [=] {
    return Play<SpatialClockController>(Load<ClockDataContainer>(file).ticTacDatas, use);
  };
  return Numbered(create, file, "ticTacDatas", questions);
}

GameModule SpatialGrid(std::string_view file, Use use) {
  const auto create = [=] {
    const std::vector<TicTacData> levels = Load<TicTacDataContainer>(file).ticTacDatas;
    if (use == Use::kGame) {
      // The game first copies its chosen index to the grid's own key, then reads it back below. A
      // test skips the copy and so gets the index left there earlier.
      StaticDatas::SetCurrentLevel(kSpatialGridLevelKey, StoredIndex(kGameLevelKey, Count(levels)));
    }
    const int level = StaticDatas::GetCurrentLevel(kSpatialGridLevelKey);
    return std::make_unique<SpatialTicTacController>(ItemAt(levels, level, "grid level"));
  };
  return Numbered(create, file, "ticTacDatas", kSpatialQuestions);
}

}  // namespace

// Four of the levels have a fixed question count; only the last reads its total from a data file.
GameModule MathPuzzlesGame() {
  return Family({
      {"Calculation", "🧮", FactoryOf<MathPuzzleCalculation>(), SubLevelQuestions},
      {"Eliminate the Number", "✂️", FactoryOf<MathsPuzzleEliminateNumber>(),
       SubLevelQuestions},
      {"Missing Operators", "➗", FactoryOf<MathPuzzleOperator>(), SubLevelQuestions},
      {"Number Sequence", "🔢", FactoryOf<MathsSequence>(), SubLevelQuestions},
      {"Up and Down", "📶", FactoryOf<AscendingDescendingOrder>(), TotalIn(kOrderFile)},
  });
}

GameModule ShapePuzzlesGame() {
  return Family({
      {"Shape Memory", "🃏", FactoryOf<DisplayShapesController>(), TotalIn(kShapeMemoryFile)},
      {"Odd One Out", "🔍", FactoryOf<ShapeDifferenceController>(), TotalIn(kShapeDifferenceFile)},
      {"Shape Sequence", "🔶", FactoryOf<ShapeSequanceController>(), TotalIn(kShapeSequenceFile)},
  });
}

GameModule ClockPuzzlesGame() {
  // This is not yet a factory: each call with a ClockGame returns one, so four levels share a
  // single screen class in different modes.
  const auto reading = FactoryOf<ClockData_SimpleController, ClockGame>;
  // All six levels take their total from the one clock file, where the key is "totalQuestion",
  // without the final s that TotalIn assumes by default.
  const auto total = TotalIn(kClockFile, "totalQuestion");
  return Family({
      {"Read the Clock", "⏰", reading(ClockGame::kSimple), total},
      {"Roman Dial", "🏛️", reading(ClockGame::kDial2), total},
      {"Bare Dial", "🕑", reading(ClockGame::kDial3), total},
      {"Show and Hide", "🙈", FactoryOf<ClockData_Show_Hide_4Controller>(), total},
      {"AM or PM", "🌗", reading(ClockGame::kTwelveHour), total},
      {"Time Difference", "⏳", FactoryOf<ClockData_TimeDifference>(), total},
  });
}

GameModule TicTokPuzzlesGame() {
  const auto total = TotalIn(kTicTokFile, "totalQuestion");
  return Family({
      {"Number Order", "🔢", FactoryOf<TicTokNumbers>(), total},
      {"Odd Shade", "🎨", FactoryOf<TicTokPuzzleColours>(), total},
      {"Emoji Memory", "🐼", FactoryOf<TicTokPuzzleGeneral>(), total},
  });
}

GameModule ConcentrationGame() {
  return Numbered(FactoryOf<ConcentrationController>(), kConcentrationFile, "concentrationData",
                  kConcentrationQuestions);
}

GameModule PictureMemoryGame() {
  return Numbered(FactoryOf<MemoryCircleController>(), kPictureMemoryFile, "memoryCircleDatas",
                  kPictureQuestions);
}

GameModule AnalogyGame() { return Analogy(kAnalogyFile, Use::kGame); }

GameModule AnalogyTest() { return Analogy(kAnalogyTestFile, Use::kTest); }

GameModule SpatialClockGame() {
  return SpatialClock(kSpatialClockFile, Use::kGame, kSpatialQuestions);
}

GameModule SpatialClockTest() {
  return SpatialClock(kSpatialClockTestFile, Use::kTest, kClockTestQuestions);
}

GameModule SpatialGridGame() { return SpatialGrid(kSpatialGridFile, Use::kGame); }

GameModule SpatialGridTest() { return SpatialGrid(kSpatialGridTestFile, Use::kTest); }

}  // namespace nook::puzzles
