/*
 * Shows the CONNECT categories as a scrolling list of wide buttons, and the levels of a chosen
 * category as a grid of tiles on the same page. One of the two views is active at a time, and that
 * alone tells the page where the player is. Tapping an open category builds its tiles from the
 * records behind model_, and a tile's action sends the level's ID to the hub as a page event. Skin
 * changes and DoRefreshCheckPoint rebuild buttons from scratch, since these hold no live link to
 * the records.
 */
#include "hub/connect/level_select.h"

#include "core/helpers/numbers.h"
#include "engine/widgets/scroll_view.h"
#include "hub/widgets/skin.h"
#include "ui/level_tile.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr int kLevelsPerRow = 4;
constexpr Vec2 kLevelSize{228, 190};
constexpr float kCategoryHeight = 254;
constexpr float kPlateSide = 180;
constexpr int kMostStars = 5;

/// The button of a category: its board size, its stars and how much of it has been won.
class G3Category : public ui::Pressable {
 public:
  // Whether the category is open is read once, when the button is made, and steers fill, text
  // colour, bar and icon. A category that opens later needs a new button, which UpdateLv makes.
  G3Category(const G3CateroryModel& category, const G3MapData& model, Color accent)
      : Pressable(ui::kPaper, ui::kCardRadius, Layout::Row(ui::kWideGap, ui::kWideGap)),
        open_(model.IsCategoryOpen(category.ID)) {
    if (!open_) SetFill(ui::kShade);
    AddPlate(model.GetcheckPointByLv(category.ID), accent);

    const int won = model.CountWon(category.ID);
    Node& middle = face().AddColumn(ui::kGap, {.width = kFill});
    Node& line = middle.AddRow(12);
    SetImgStar(line, category.Star);
    line.AddSpacer();
    line.Add<Label>(fmt::format("{}/{}", won, category.Count), ui::kNote.WithColor(ink()));
    middle.Add<ui::ProgressBar>(accent, open_ ? ui::kMist : ui::kShade)
        .SetFill(Ratio(won, model.GetCheckPointCount(category.ID)));
    face().Add<Icon>(open_ ? "chevron_right" : "lock", 64, ink());
  }

 private:
  Color ink() const { return open_ ? ui::kInk : ui::kSoftWhite; }

  void AddPlate(const std::vector<const LevelModel*>& levels, Color accent) {
    Node& plate = face().Add<Box>({.width = kPlateSide, .height = kPlateSide},
                                  open_ ? accent : ui::kShade, 40);
    // The plate shows the size of the first level as that of the category, and front() needs at
    // least one level.
    if (levels.empty()) return;
    plate.Add<Label>(fmt::format("{} × {}", levels.front()->Col, levels.front()->Row),
                     ui::kButtonText.WithColor(open_ ? kWhite : ink()).OneLine());
  }

  void SetImgStar(Node& line, int stars) const {
    for (int star = 0; star < std::min(stars, kMostStars); ++star) {
      line.Add<ui::Star>(56, ui::kHint.WithAlpha(open_ ? 1 : 0.5f));
    }
  }

  bool open_;
};

}  // namespace

Game3Manager::Game3Manager(Hub& hub)
    : HubPage(hub, "CONNECT"),
      model_(hub),
      categories_(Add<ScrollView>({.name = "Categories", .height = kFill},
                                  Layout::Column(ui::kGap).Justified(Justify::kStart))),
      levels_(Add<ScrollView>({.name = "Levels", .height = kFill},
                              Layout::Grid(kLevelsPerRow, ui::kGap, kLevelSize))) {
  ShowLevels(false);
  FollowSkin(*this, hub, [this](const SkinLook&) { UpdateLv(); });
  Listen(hub.events.DoRefreshCheckPoint, [this](int category) {
    UpdateLv();
    UpdateCheckPoint(category);
  });
}

void Game3Manager::OnClickReturn() {
  if (categories_.active()) return HubPage::OnClickReturn();
  ShowLevels(false);
}

void Game3Manager::UpdateLv() {
  categories_.content().DestroyChildren();
  for (const G3CateroryModel& category : hub_.configs.G003) AddCategory(category);
}

void Game3Manager::AddCategory(const G3CateroryModel& category) {
  auto& button = categories_.content().Add<G3Category>(
      {.name = fmt::format("Category{}", category.ID),
       .height = kFill,
       .min_height = kCategoryHeight},
      category, model_, LookOfSkin(hub_.player.GetLocalSkinID()).accent);
  button.SetSound("");
  button.SetAction([this, id = category.ID] { DoClickLv(id); });
}

void Game3Manager::UpdateCheckPoint(int category) {
  levels_.content().DestroyChildren();
  const int won = model_.CountWon(category);
  const Node* next_to_play = nullptr;
  int number = 0;
  for (const LevelModel* level : model_.GetcheckPointByLv(category)) {
    ++number;
    const Node& button = AddLevel(*level, number, number <= won);
    // The last button to pass this test is kept: with 3 levels won it is the fourth, and with all
    // of them won it is the last level. An empty category leaves the pointer null.
    if (number <= won + 1) next_to_play = &button;
  }
  // A refresh can come while the levels are hidden, and then the tiles are rebuilt without
  // scrolling.
  if (next_to_play != nullptr && active_in_tree()) levels_.ScrollTo(*next_to_play);
}

Node& Game3Manager::AddLevel(const LevelModel& level, int number, bool won) {
  using Status = ui::LevelTileUI::Status;
  Status status = won ? Status::kPassed : Status::kActive;
  // Being locked outranks the other two. With a record of 30003, level 30004 is active and 30005
  // locked.
  if (!model_.IsOpen(level)) status = Status::kLocked;
  auto& tile = levels_.content().Add<ui::LevelTileUI>();
  tile.Show(number, status, [this, id = level.ID] {
    hub_.events.OnClickPageButtonHandle.Emit(page::kStartConnect, id);
  });
  tile.SetName(fmt::format("Level{}", level.ID));
  tile.SetSound("");
  return tile;
}

void Game3Manager::DoClickLv(int category) {
  PlaySfx("sound_eff_button");
  if (!model_.IsCategoryOpen(category)) return hub_.Toast(message::kCategoryLocked);
  // The grid has to be active before it is filled, because UpdateCheckPoint scrolls to the next
  // level only in an active list.
  ShowLevels(true);
  UpdateCheckPoint(category);
}

void Game3Manager::ShowLevels(bool shown) {
  levels_.SetActive(shown);
  categories_.SetActive(!shown);
}

}  // namespace nook::hub
