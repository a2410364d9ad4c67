/*
 * Plays a scripted lesson on a row of three blocks and a real LifeBar, without the game's model.
 * Each lesson waits for a tap or a drop, and OnClick then sets paused_ and runs MoveBloodToMap,
 * which shows the move, any merge and the next blocks. BeginLesson lifts the pause for the next
 * entry of kLessons. After the last one a dialog leads on to the game, as Skip does at once.
 */
#include "hub/merge_plus/tutorial.h"

#include "engine/services/store.h"
#include "hub/dialogs/common_dialogs.h"
#include "hub/merge_plus/life_bar.h"
#include "hub/widgets/flourishes.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

constexpr Vec2 kPitch{300, 300};
constexpr float kSlideSeconds = 0.3f;
constexpr float kEntranceDistance = 1100;
constexpr float kClosingDelay = 0.5f;

/// One move of the script.
struct Lesson {
  const char* hint;
  int cell;
  /// Whether the finger shows a tap; else it shows a drag.
  bool shows_tap;
  /// The life number that the move earns by merging the row; 0 when it merges nothing.
  int earned_life;
  /// What drops in afterwards.
  G1BoardManager::Row next_row;
};

// The numbers must agree with the starting row {0, 1, 0} and the starting lives {1, 1, 1, 2, -1}.
// The row goes to {1, 2, 1}, then {2, 2, 1}, then {2, 2, 2}, which merges into a 3 on the right
// and is refilled to {3, 1, 3}. The 2 makes three 3s, which leave a 4 in the middle; -1 and the
// earned -2 then lower the middle 4 to match its neighbours. Changing one entry upsets those after
// it.
constexpr Lesson kLessons[] = {
    {"This is the life bar, drag the square on the right to move it.", 1, false, 0, {1, 0, 1}},
    {"Continue, watch the numbers when composing", 0, false, 0, {}},
    {"Continue, compose three same numbers to break a whole line.", 2, false, -2, {3, 1, 0}},
    {"Tap a square to launch it.", 1, true, 1, {3, 0, 3}},
    {"Try and remove a number", 1, true, 1, {2, 0, 2}},
    {"Try again .", 1, true, 1, {2, 0, 2}},
};

constexpr char kRules[] =
    "Each life number is added to the block that you play it on. Three or more equal neighbors "
    "merge and earn a new life number. The game ends when the life bar is empty.";

}  // namespace

G1BoardManager::G1BoardManager(Hub& hub) : hub_(hub) {
  auto& bar = Add<ui::TopBar>([this] { Leave(page::kMain); }, "How to play");
  bar.right().Add<ui::IconButton>({.name = "Home"}, "home", [this] { BackToHome(); });

  hint_ = &Add<ui::Card>({.height = 280})
               .Add<Label>({.name = "Hint", .height = kFill}, kLessons[0].hint,
                           ui::OnPaper(ui::kButtonText));
  stage_ = &Add<FitBox>({.height = kFill}).AddColumn(3 * ui::kMargin);
  tray_ = &stage_->Add<ui::Tray>({.align = Align::kCentre}, Layout::Stack(ui::kWideGap));
  tray_->SetClips(true);
  row_ = &tray_->Add<BlockBoard>(NumberBlock::Kind::kMergePlus, 1, kCells, kPitch);
  // The tapped cell is ignored: a tap on the row plays the lesson's own move.
  row_->on_tap = [this](int) { OnClick(); };
  row_->LoadBlock({0, 1, 0});

  life_bar_ = &stage_->Add<LifeBar>();
  life_bar_->InitLife({1, 1, 1, 2, -1});
  life_bar_->may_drag = [this] { return !paused_; };
  life_bar_->on_dragging = [this](bool dragging) { dragging ? finger_->Stop() : ShowFinger(); };
  life_bar_->on_drop = [this](Vec2 world) { OnEndDragLife(world); };
  finger_ = &stage_->Add<GuideFinger>({.at = Vec2{}});

  Add<Label>({.margin = {0, ui::kGap}}, kRules, ui::kNote.WithColor(ui::kSoftWhite));
  Add<ui::Button>(
      "Skip", [this] { StartGame(); }, ui::kPaper, "skip_next");
}

// A drop outside the row while paused also gives kNoCell and so matches; OnClick then stops it by
// its own test of paused_.
int G1BoardManager::wanted_cell() const { return paused_ ? kNoCell : kLessons[lesson_].cell; }

void G1BoardManager::OnStart() { Run(SlideIn()); }

void G1BoardManager::OnClick() {
  // One input is taken per lesson. The rest are ignored until BeginLesson clears the flag.
  if (std::exchange(paused_, true)) return;
  finger_->Stop();
  PlaySfx("sound_eff_click_1");
  Run(MoveBloodToMap());
}

void G1BoardManager::OnEndDragLife(Vec2 world) {
  if (row_->CellAt(world) == wanted_cell()) OnClick();
}

void G1BoardManager::StartGame() {
  // Both Skip and the closing dialog come through here and mark the tutorial as done; the back and
  // home buttons leave without doing so.
  hub_.store.SetBool(kMergePlusTutorialKey, true);
  Leave(page::kStartMergePlus);
}

void G1BoardManager::BackToHome() { engine().scenes().Load(kMainMenuScene); }

void G1BoardManager::Leave(const char* page_name) {
  Destroy();
  hub_.events.OnClickPageButtonHandle.Emit(page_name, 0);
}

Step G1BoardManager::SlideIn() {
  tray_->OffsetTo(Vec2{}, 1).From(Vec2{-kEntranceDistance, 0}).Eased(Ease::kOutBack);
  // Both slides take one second, so waiting for this one covers the tray too. The finger needs
  // them at rest, because ShowFinger reads their positions.
  co_await life_bar_->OffsetTo(Vec2{}, 1).From(Vec2{kEntranceDistance, 0}).Eased(Ease::kOutBack);
  BeginLesson();
}

Step G1BoardManager::MoveBloodToMap() {
  const Lesson& lesson = kLessons[lesson_];
  NumberBlock& target = *row_->BlockAt(lesson.cell);
  NumberBlock& life = life_bar_->PlayFirstOn(target);
  co_await Wait(LifeBar::kFlightSeconds);
  target.setNum(target.Number() + life.Number());
  // With a merge, the fade runs alongside the sliding blocks; without one, the step waits for it
  // below.
  const Tween fading = life.FadeOut(target.color());

  if (lesson.earned_life != 0) {
    co_await Delete(lesson.cell);
    life_bar_->AddNewLife(lesson.earned_life);
  } else {
    co_await fading;
  }
  co_await Drop(lesson.next_row);

  // After the last lesson paused_ stays true, so no further move can start before the dialog
  // opens.
  if (lesson_ + 1 < Count(kLessons)) {
    ++lesson_;
    BeginLesson();
  } else {
    After(kClosingDelay, [this] {
      ShowConfirm(
          hub_, [this] { StartGame(); }, message::kTutorialDone);
    });
  }
}

/// The other two blocks slide into `kept`, the farther one first.
Step G1BoardManager::Delete(int kept) {
  const Sequence wave = NewSequence();
  // The distance to the farthest block sets the timing. With 2 kept, block 0 starts at once and
  // reaches the place of block 1 after 0.3 seconds, just as block 1 sets off for 2. With 1 kept,
  // both start together.
  const int farthest = std::max(kept, kCells - 1 - kept);
  for (int cell = 0; cell < kCells; ++cell) {
    if (cell == kept) continue;
    // Lifted blocks are no longer the row's to manage, so each one is destroyed when its slide
    // ends.
    NumberBlock& block = row_->Lift(cell);
    block.BringToFront();
    const int next = cell < kept ? cell + 1 : cell - 1;
    wave.Insert(kSlideSeconds * static_cast<float>(farthest - std::abs(kept - cell)),
                block.MoveTo(row_->CentreOf(next), kSlideSeconds).OnComplete([&block] {
                  block.Destroy();
                }));
  }
  // Raised last, so that the others slide in underneath it.
  row_->BlockAt(kept)->BringToFront();
  co_await wave;
  row_->ShowGrown(kept, row_->BlockAt(kept)->Number() + 1);
}

Step G1BoardManager::Drop(Row row) {
  Fall fall;
  for (int cell = 0; cell < kCells; ++cell) {
    // A 0 means that nothing drops there and the block in place stays: {3, 0, 3} refills cells 0
    // and 2 around the merged middle.
    if (row[cell] != 0) fall.refills.push_back(cell);
  }
  const NumberBoard numbers(std::vector<int>(row.begin(), row.end()));
  co_await row_->PlayFall(fall, numbers);
}

void G1BoardManager::BeginLesson() {
  // This has to come before ShowFinger, which does nothing while paused and needs wanted_cell to
  // name a cell.
  paused_ = false;
  hint_->SetText(kLessons[lesson_].hint);
  ui::Pulse(*hint_);
  ShowFinger();
}

void G1BoardManager::ShowFinger() {
  if (paused_) return;
  // These blocks are nearly twice the usual size.
  const Vec2 target =
      stage_->ToLocal(row_->BlockAt(wanted_cell())->WorldPosition()) + GuideFinger::kOffset * 2;
  if (kLessons[lesson_].shows_tap) return finger_->PointAt(target);
  const Vec2 start =
      stage_->ToLocal(life_bar_->ToWorld(LifeBar::SlotPosition(0))) + GuideFinger::kOffset;
  // For a drag lesson the finger moves from the first life slot to the wanted block.
  finger_->Trace(start, {{target, 1}}, 0.5f);
}

}  // namespace nook::hub
