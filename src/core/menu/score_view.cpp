/*
 * Builds the score page: an overall ring, a row of cards for the scored games and two arrows. The
 * carousel derives its state from the scroll position, where the nearest card is the current one.
 * Each scroll event wakes a task that eases the row to that card's resting point and the cards to
 * their sizes, and ends itself on arrival. The arrows glide to a neighbouring card and are enabled
 * by the same event.
 */
#include "core/menu/score_view.h"

#include "core/economy/wallet_bar.h"
#include "core/helpers/numbers.h"
#include "core/menu/game_progress.h"
#include "core/score/score_json_controller.h"
#include "core/score/user_score_data_base.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "ui/ui.h"

namespace nook {
namespace {

constexpr Vec2 kCard{560, 620};
constexpr float kChosenScale = 1.2f;
constexpr float kOtherScale = 0.5f;
constexpr float kLeftAfterFrame = 0.9f;  // Of the way to go, after each sixtieth of a second.
constexpr float kFramesPerSecond = 60;
constexpr float kScaleAtRest = 0.004f;
constexpr float kScrollAtRest = 1;
constexpr float kTurnSeconds = 0.3f;
constexpr float kRingSide = 400;
constexpr float kRingWidth = 36;

void AddOverallRing(Node& parent) {
  // 75 percent gives 270 degrees. The value is copied into the drawing function, which outlives
  // this call.
  const float degrees = 360 * UserScoreDataBase::Instance().overAllPercentage() / 100;
  Node& ring = parent.Add<Drawing>(
      {.width = kRingSide, .height = kRingSide}, [degrees](Canvas& canvas, Rect bounds) {
        // Half the stroke lies outside the radius: (400 - 36) / 2 = 182, and 182 + 18 just reaches
        // the edge at 200.
        const float radius = (kRingSide - kRingWidth) / 2;
        canvas.StrokeCircle(bounds.centre(), radius, kRingWidth, ui::kShade);
        canvas.StrokeArc(bounds.centre(), radius, 0, degrees, kRingWidth, ui::kHint);
      });
  Node& column = ring.AddColumn(0);
  column.Add<Label>({.name = "OverallScore", .height = 140},
                    ScoreJsonController::OverAllScoreText(), TextStyle{136});
  column.Add<Label>(Tr("Overall"), ui::kNote.WithColor(ui::kSoftWhite));
}

void AddGameCard(UserGameScoreViewController& carousel, const LevelInfoList& game, int tint) {
  const GameProgress progress = GameProgress::Of(game);
  Node& card = carousel.content().Add<ui::Card>({.width = kCard.x, .height = kCard.y},
                                                Layout::Column(20, 44));
  card.Add<ui::Badge>(game.levelIcon, tint, 200);
  Node& details = card.AddColumn(12);
  details.Add<Label>({.height = 112}, Tr(game.moduleName), ui::OnPaper(ui::kBody));
  details.Add<Label>(progress.text, ui::kTitle.WithColor(ui::kBrand));
  details.Add<ui::ProgressBar>().SetFill(progress.fill);
  carousel.Watch(card, details);
}

}  // namespace

// The margins at both ends let the first and the last card come to rest in the middle of the
// canvas.
UserGameScoreViewController::UserGameScoreViewController()
    : ScrollView(Layout::Row(0, {(kCanvasWidth - kCard.x) / 2, 0}), Axis::kHorizontal) {
  // Leaves room for the grown card: 620 * 1.2 = 744, and a gap.
  SetHeight(kCard.y * kChosenScale + ui::kGap);
}

int UserGameScoreViewController::current() const {
  // With five cards, a normalized position of 0.6 gives 0.6 * 4 = 2.4 and so card 2. The lower
  // bound keeps an empty row from counting with -1.
  return RoundToInt(normalized() * std::max(0, Count(cards_) - 1));
}

void UserGameScoreViewController::Turn(int cards) {
  GlideTo(SnapOf(current() + cards), kTurnSeconds);
}

void UserGameScoreViewController::OnStart() {
  // A full share skips the easing, so the cards have their sizes from the start.
  Approach(1);
  Listen(scrolled, [this] { Wake(); });
}

float UserGameScoreViewController::SnapOf(int card) const {
  // The reverse of current(): with five cards and a range of 2240, card 1 rests at 560.
  return range() * Ratio(card, Count(cards_) - 1);
}

bool UserGameScoreViewController::Approach(float share) {
  const int chosen = current();
  const float snap = SnapOf(chosen);
  // While the input is held or a glide runs, the scroll is left to them and only the cards adapt.
  // The result is then false, which keeps the task of Wake() going.
  const bool free = !engine().input().held() && !moving();
  if (free) SetScroll(Lerp(scroll(), snap, share));
  bool arrived = free && std::abs(scroll() - snap) < kScrollAtRest;
  for (int i = 0; i < Count(cards_); ++i) {
    const float goal = i == chosen ? kChosenScale : kOtherScale;
    const float scale = Lerp(cards_[i].whole->scale().x, goal, share);
    cards_[i].whole->SetScale(scale);
    // A scale of 0.5 hides the details, 0.75 shows them at half strength, and from 1 upwards they
    // are opaque.
    cards_[i].details->SetOpacity(
        std::clamp((scale - kOtherScale) / (1 - kOtherScale), 0.0f, 1.0f));
    arrived = arrived && std::abs(scale - goal) < kScaleAtRest;
  }
  return arrived;
}

void UserGameScoreViewController::Wake() {
  // One task is enough, as it reads the scroll position anew each frame.
  if (settling_.running()) return;
  settling_ = EachFrame([this](float) {
    // The share follows the real length of the frame, so the pace does not hang on the frame rate:
    // 1 - 0.9 = 0.1 at 60 frames per second, 1 - 0.81 = 0.19 at 30.
    if (!Approach(1 - std::pow(kLeftAfterFrame, engine().real_step() * kFramesPerSecond))) return;
    // Closes the small distance that still counted as arrived.
    Approach(1);
    Log::Debug("Current Selected Level{}", current());
    settling_.Kill();
  });
}

ScoreView::ScoreView(MainMenu& menu) : Node(Layout::Column(0, {0, ui::kMargin})) {
  Add<WalletBar>(
      {.margin = {ui::kMargin, 0}}, [&menu] { menu.ShowHome(); }, Tr("Scores"));
  AddSpacer();
  AddOverallRing(*this);
  AddSpacer();
  auto& carousel = Add<UserGameScoreViewController>({.name = "Carousel"});
  const std::vector<LevelInfoList> games = LevelInfoContainer::Instance().ModuleList();
  for (int number = 0; number < Count(games); ++number) {
    // The number counts unscored games too, so the tint goes with the game's place in the
    // catalogue and not with its place in this row.
    if (games[number].isScored) AddGameCard(carousel, games[number], number);
  }
  Node& arrows = AddRow(ui::kMargin, {.margin = {0, ui::kWideGap, 0, 0}});
  auto& previous = arrows.Add<ui::IconButton>({.name = "Previous"}, "chevron_left",
                                              [&carousel] { carousel.Turn(-1); });
  auto& next = arrows.Add<ui::IconButton>({.name = "Next"}, "chevron_right",
                                          [&carousel] { carousel.Turn(1); });
  // The names captured by reference stand for child nodes, not for locals, so the function stays
  // valid after the constructor. The last index is copied, and is taken once the cards are in.
  const auto follow = [&, last = Count(carousel.content().children()) - 1] {
    previous.SetEnabled(carousel.current() > 0);
    next.SetEnabled(carousel.current() < last);
  };
  // No scroll event has come yet, so the first state is set by hand; with a single card both
  // arrows are off.
  previous.SetEnabled(false);
  next.SetEnabled(carousel.content().children().size() > 1);
  Listen(carousel.scrolled, follow);
  AddSpacer();
}

}  // namespace nook
