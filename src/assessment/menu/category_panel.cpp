/*
 * Shows a category as a heading with its progress, a lock row, the test buttons and a column of
 * extras. UpdateButtons() derives all that can change from the stored flags, and runs on enabling
 * and after each changed flag. A tap on a test stores its choice and emits `test_chosen`; checking
 * a test off by hand sets its flag and emits `flags_changed`, whose listener comes back to
 * UpdateButtons().
 */
#include "assessment/menu/category_panel.h"

#include "ui/fades.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr Color kLockedColor = Color::Hex(0x878686);
constexpr float kLockedBadgeOpacity = 0.5f;
constexpr float kButtonGap = 18;
constexpr float kTestButtonHeight = 164;
constexpr float kBadgeSide = 108;
constexpr float kIconSide = 64;
constexpr TextStyle kAsideStyle = ui::Left(ui::kCaption.WithColor(ui::kSoftWhite));

std::string WaitingText(const Flag& awaited) {
  return fmt::format("Opens after “{}”", awaited.name());
}

}  // namespace

CategoryPanel::CategoryPanel(const Category& category)
    : Tray(Layout::Column(ui::kGap, ui::kWideGap)), category_(category) {
  SetName(category.flag_prefix);
  Node& heading = AddRow(ui::kGap, {.margin = {8, 0}});
  heading.Add<Label>({.width = kFill}, category.title, ui::Left(ui::kBody));
  progress_ = &heading.Add<Label>("", ui::kNote.WithColor(ui::kHint));
  AddLock();
  buttons_ = &AddColumn(kButtonGap, {.name = "PanelButtons"});
  extras_ = &AddColumn(kButtonGap);
  // This row goes into `extras_`, so that column has to exist first.
  if (category.unlocks_by_hand) AddUnlockNextButton();
}

Node& CategoryPanel::extras() const { return *extras_; }

void CategoryPanel::AddLock() {
  lock_ = &AddRow(kButtonGap, {.name = "Lock", .margin = {8, 0}});
  // A category that nothing opens still gets the row, left empty, so that UpdateButtons() can
  // switch it without a null check.
  if (!category_.opened_by) return;
  lock_->Add<Icon>("lock", kIconSide, ui::kSoftWhite);
  lock_->Add<Label>({.width = kFill}, WaitingText(*category_.opened_by),
                    kAsideStyle.WithSize(ui::kNote.size));
}

void CategoryPanel::AddUnlockNextButton() {
  unlock_next_ = &extras_->AddRow(ui::kGap, {.margin = {8, 0, 0, 0}});
  unlock_next_->Add<Label>({.width = kFill}, "Played it? Check it off to move on.", kAsideStyle);
  unlock_next_->Add<ui::Button>(
      {.name = std::string("Unlock ") + category_.flag_prefix}, "Open next test",
      [this] { OnUnlockNextButtonOnly(); }, ui::kHint, "lock_open");
}

void CategoryPanel::OnEnable() {
  UpdateButtons();
  ui::FadeInSoon(*this);
}

void CategoryPanel::UpdateButtons() {
  const bool open = category_.IsOpen();
  // Has to be asked before SetActive() below, so that only a panel that has just opened fades in,
  // and not one that is refreshed while open.
  if (open && !buttons_->active()) ui::FadeInSoon(*buttons_);
  lock_->SetActive(!open);
  buttons_->SetActive(open);
  // Comes before the line for `extras_`, which looks at whether this row is active. The pointer is
  // null in a category that is not unlocked by hand.
  if (unlock_next_ != nullptr) unlock_next_->SetActive(category_.FirstNotDone().has_value());
  // An open panel whose extras are all hidden, or that has none, hides the column too.
  extras_->SetActive(open && std::ranges::any_of(extras_->children(), &Node::active));
  progress_->SetText(fmt::format("{}/{}", category_.CountDone(), Count(category_.tests)));

  // The buttons are built anew because their colour, texts and icons depend on the flags.
  buttons_->DestroyChildren();
  for (int index = 0; index < Count(category_.tests); ++index) AddTestButton(index);
}

void CategoryPanel::AddTestButton(int index) {
  const Test& test = category_.tests[index];
  const std::optional<Flag> awaited = category_.Awaited(index);
  auto& button = buttons_->Add<ui::Pressable>(
      {.name = fmt::format("{} {}", category_.flag_prefix, index), .height = kTestButtonHeight},
      awaited ? kLockedColor : ui::kPaper, ui::kButtonRadius, Layout::Row(ui::kGap, {ui::kGap, 0}));
  // Choose() comes before the signal, since the listener loads the scene from what is stored.
  button.SetAction([this, index] {
    category_.Choose(index);
    test_chosen.Emit();
  });
  button.SetEnabled(!awaited);

  Node& face = button.face();
  // A locked button says what it waits for, so its face is not dimmed with it.
  face.SetOpacity(1);
  face.Add<ui::Badge>(test.emoji, index, kBadgeSide).SetOpacity(awaited ? kLockedBadgeOpacity : 1);
  Node& texts = face.AddColumn(0, {.width = kFill});
  if (awaited) {
    texts.Add<Label>({.name = "Text"}, "LOCKED", ui::Left(ui::kBody));
    texts.Add<Label>(WaitingText(*awaited), ui::Left(ui::kCaption));
  } else {
    texts.Add<Label>({.name = "Text"}, test.name, ui::Left(ui::OnPaper(ui::kBody)));
  }
  // The tick goes by the test's own flag and the last icon by the awaited one, so the two are
  // independent.
  if (category_.flag(index).IsDone()) {
    face.Add<Icon>({.name = "CompleteIcon"}, "check_circle", kIconSide, ui::kAction);
  }
  face.Add<Icon>(awaited ? "lock" : "chevron_right", kIconSide, awaited ? kWhite : ui::kSoftInk);
}

void CategoryPanel::OnUnlockNextButtonOnly() {
  // Does nothing once every test of the category is done.
  if (const std::optional<int> index = category_.FirstNotDone()) SetDone(*index);
}

void CategoryPanel::SetDone(int index) {
  // The flag is set first, because the listeners read it again. Their refresh destroys the test
  // buttons, but not the unlock button that may have led here, which lies in `extras_`.
  category_.flag(index).SetDone();
  flags_changed.Emit();
}

}  // namespace nook::assessment
