/*
 * Builds the buttons from which a level is chosen. The larger class reads the level's progress
 * once, on construction, and takes from it the action, the heading and then either a lock or a
 * result, so a change of progress needs a new button. The smaller class knows nothing of progress:
 * it stores the choice and then tells its owner.
 */
#include "core/menu/game_level_button.h"

#include "core/score/user_score_data_base.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "ui/fades.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr Layout kFace = Layout::Column(0, {16, 12});
constexpr float kNumberSize = 104;
constexpr float kFootHeight = 96;
constexpr int kMostLargeButtons = 6;
constexpr float kCategoryFadeSeconds = 0.5f;

}  // namespace

// Numbered levels are never large, however few they are. Six categories still give large buttons,
// seven do not.
bool GameLevelButton::IsLarge(const LevelInfoList& game) {
  return game.levelType != LevelType::LEVEL_BASE && game.totalLevel <= kMostLargeButtons;
}

GameLevelButton::GameLevelButton(const LevelInfoList& game, int level, Actions actions)
    : Pressable(ui::kPaper, ui::kButtonRadius, kFace) {
  const LevelProgress progress = LevelProgress::Of(game, level);
  SetName(fmt::format("Level{}", level + 1));
  // Only one of the two is kept, by the state at this moment: a locked level cannot be selected,
  // and an open one cannot be bought.
  SetAction(std::move(progress.open ? actions.select : actions.unlock));
  AddHeading(game, level, progress.open);
  if (!progress.open) {
    SetFill(ui::kShade);
    face().Add<Icon>({.name = "Lock", .height = 72, .margin = {0, 8, 0, 0}}, "lock", 64);
    // A locked level ends here, with neither a result nor a reset button.
    return;
  }
  AddResult(progress, game.isScored);
  if (!game.isReset) return;
  auto& reset = face().Add<ui::IconButton>({.name = fmt::format("Reset{}", level + 1),
                                            .width = ui::kSmallestButton,
                                            .height = ui::kSmallestButton,
                                            .align = Align::kBottomRight,
                                            .margin = {0, 0, -14, -14},
                                            .overlay = true},
                                           "restart_alt", std::move(actions.reset), kClear);
  reset.icon().SetSide(46);
  reset.icon().SetColor(ui::kSoftInk);
}

void GameLevelButton::AddHeading(const LevelInfoList& game, int level, bool open) {
  const Color ink = open ? ui::kInk : ui::kSoftWhite;
  if (game.levelType == LevelType::LEVEL_BASE) {
    if (open) face().Add<Label>(Tr("Level"), ui::Soft(ui::kCaption));
    face().Add<Label>({.height = 116}, std::to_string(level + 1), TextStyle{kNumberSize, ink});
    return;
  }
  // The level serves as the index of its category, so a game of this kind needs an entry in
  // `levelInfoDatas` for each of its levels.
  const LevelDataInfo& category = ItemAt(game.levelInfoDatas, level, "category");
  const bool large = IsLarge(game);
  const float picture = large ? 180 : 104;
  face().Add<Emoji>({.height = picture}, category.levelIcon, picture).SetOpacity(open ? 1 : 0.6f);
  face().Add<Label>({.height = large ? 128 : 78}, Tr(category.levelName),
                    ui::kCaption.WithSize(large ? 48 : 38).WithColor(ink));
}

void GameLevelButton::AddResult(const LevelProgress& progress, bool scored) {
  // A game without scores knows only won or not yet won, so a tick or a play sign takes the place
  // of the bar and the percentage.
  if (!scored) {
    Node& foot = face().Add({.height = kFootHeight});
    foot.Add<Box>({.name = progress.won ? "Won" : "Play", .width = 76, .height = 76},
                  progress.won ? ui::kAction : ui::kHint, kRound)
        .Add<Icon>(progress.won ? "check" : "play_arrow", 56, progress.won ? kWhite : ui::kInk);
    return;
  }
  // The bar changes colour at the percentage that the score data base names for unlocking;
  // reaching it exactly is enough.
  const bool passed = progress.percentage >= UserScoreDataBase::kUnlockPercentage;
  face()
      .Add<ui::ProgressBar>({.margin = {20, 6, 20, 10}}, passed ? ui::kAction : ui::kBrand)
      .SetFill(progress.fill);
  face().Add<Label>({.name = "Percentage"}, fmt::format("{}%", progress.percentage),
                    ui::Soft(ui::kCaption));
}

CategorylevelBtn::CategorylevelBtn(std::string title, int level, Action on_level_selected)
    : Button(std::move(title), nullptr, ui::kPaper) {
  // The level and the callback are copied into the action, as it runs long after the constructor's
  // arguments are gone. The game and the level are stored before the callback, which can therefore
  // open the game at once.
  SetAction([level, on_level_selected] {
    Navigation::SetLoadModuleName(Navigation::GameName());
    StaticDatas::SetLevel(level);
    Call(on_level_selected);
  });
  ui::FadeInSoon(*this, kCategoryFadeSeconds);
}

}  // namespace nook
