/*
 * Lays out the tubes of a level, turns taps into pours and decides when the level is won. Several
 * pours may run at once, and `pours_` lists those whose liquid has yet to land. A win is decided
 * ahead of the animation, by playing these out on a copy of the contents, and blocks further taps.
 * Its completion is announced when the last of them lands.
 */
#include "arcade/watersort/level_manager.h"

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/services/audio.h"

namespace nook::arcade::watersort {
namespace {

constexpr int kLongestSingleRow = 6;
constexpr float kLargestScale = 1.25f;
/// Rows of up to this many tubes stand loosely; longer ones close up, so that tubes stay large.
constexpr int kLongestLooseRow = 5;
constexpr float kLooseSpacing = 204;
constexpr float kCloseSpacing = kHolderSize.x + 6;
constexpr float kSideRoom = 80;
/// The room between the rows, for a tube that is lifted or pouring.
constexpr float kHeadroom = 210;

constexpr float kGrowSeconds = 0.12f;
constexpr float kGrowStagger = 0.05f;

}  // namespace

// Seven tubes make rows of 4 and 3. The lower row is shifted by half a slot to centre it: the
// upper row starts at x = 0.5 * 204 + 40 = 142, the lower at 244. Eleven give an upper row of 6,
// which closes up both rows.
HolderLayout PositionsForHolders(int count) {
  const bool two_rows = count > kLongestSingleRow;
  const int upper = two_rows ? (count + 1) / 2 : count;
  const Vec2 pitch{upper > kLongestLooseRow ? kCloseSpacing : kLooseSpacing,
                   kHolderSize.y + kHeadroom};
  HolderLayout layout{{}, Vec2{upper, two_rows ? 2 : 1} * pitch + Vec2{kSideRoom, 0}};
  for (int i = 0; i < count; ++i) {
    const bool in_upper = i < upper;
    const int in_row = in_upper ? upper : count - upper;
    const Vec2 slot{(upper - in_row) / 2.0f + (in_upper ? i : i - upper), in_upper ? 0 : 1};
    layout.positions.push_back((slot + Vec2{0.5f, 0.5f}) * pitch + Vec2{kSideRoom / 2, 0});
  }
  return layout;
}

LevelManager::LevelManager() : FitBox(kLargestScale) {}

void LevelManager::LoadDataAndLoadLevel(LoadGameData data) {
  RemoveAllHolder();
  data_ = std::move(data);
  const HolderLayout layout = PositionsForHolders(Count(level().map));
  Node& rack = Add({.width = layout.size.x, .height = layout.size.y});
  for (int i = 0; i < Count(level().map); ++i) AddHolder(rack, layout.positions[i], level().map[i]);
  // Taps are allowed at once, but each tube stays busy until it has grown and Init has filled it.
  state_ = State::Playing;
}

// Both lists point to the destroyed tubes, so they must be emptied with them. A pour cut short
// does not reach its own call to stop the sound.
void LevelManager::RemoveAllHolder() {
  DestroyChildren();
  holders_.clear();
  pours_.clear();
  engine().audio().Stop("water");
}

void LevelManager::OnDestroy() { engine().audio().Stop("water"); }

std::vector<Tube> LevelManager::Contents() const {
  std::vector<Tube> tubes;
  for (const Holder* holder : holders_) tubes.push_back(holder->units());
  return tubes;
}

void LevelManager::AddHolder(Node& rack, Vec2 position, const Tube& units) {
  const int index = Count(holders_);
  auto& holder = rack.Add<Holder>({.name = fmt::format("Tube{}", index), .at = position});
  holders_.push_back(&holder);
  holder.pointer().on_press = [this, &holder](const PointerEvent&) { OnClickHolder(holder); };
  // Tubes appear one after another: the fifth starts 0.2 seconds after the first. The completion
  // handler keeps its own copy of the units until then.
  holder.ScaleTo(1, kGrowSeconds)
      .From(0)
      .Eased(Ease::kOutExpo)
      .Delay(static_cast<float>(index) * kGrowStagger)
      .OnStart([] { PlaySound("sound_eff_clear_2"); })
      .OnComplete([&holder, units] { holder.Init(units); });
}

// With a tube lifted, a tap on another pours if at least one unit fits. Otherwise the lifted one
// goes down and the tapped one rises in its place, unless it is empty or the same tube.
void LevelManager::OnClickHolder(Holder& tapped) {
  if (state_ != State::Playing || tapped.IsBusy()) return;
  const auto found = std::ranges::find_if(holders_, &Holder::IsPending);
  Holder* lifted = found == holders_.end() ? nullptr : *found;
  if (lifted != nullptr && lifted != &tapped && PourAmount(lifted->units(), tapped.units()) > 0) {
    // Listed before the win check below, which has to count this pour. It leaves the list before
    // CheckAndGameOver, which looks for an empty one.
    pours_.push_back({lifted, &tapped});
    lifted->Run(lifted->MoveAndTransferLiquid(&tapped, [this, lifted, &tapped] {
      std::erase_if(pours_, [lifted](const RunningPour& pour) { return pour.from == lifted; });
      CheckAndGameOver(tapped);
    }));
    // The win is this tap's, though its liquid has yet to move: leaving now loses nothing.
    if (IsSorted(ContentsAfterPours())) OverTheGame();
    return;
  }
  if (lifted != nullptr) lifted->ClearPending();
  if (lifted != &tapped && !tapped.units().empty()) tapped.StartPending();
}

// Both ends of a running pour are busy, so no tube is in two of them and replaying one cannot
// affect another.
std::vector<Tube> LevelManager::ContentsAfterPours() const {
  std::vector<Tube> tubes = Contents();
  const auto index = [this](const Holder* holder) {
    return static_cast<size_t>(std::ranges::find(holders_, holder) - holders_.begin());
  };
  for (const RunningPour& pour : pours_)
    watersort::Pour(tubes[index(pour.from)], tubes[index(pour.to)]);
  return tubes;
}

void LevelManager::CheckAndGameOver(Holder& target) {
  target.PlayCompleteAnimation();
  // If two pours are running when the win is decided, the first to land still finds the other
  // listed and leaves the announcement to it.
  if (state_ != State::Over || !pours_.empty()) return;
  PlaySound("LevelComplete");
  LevelCompleted.Emit();
}

void LevelManager::OverTheGame() {
  if (state_ != State::Playing) return;
  state_ = State::Over;
  LevelWon.Emit();
}

}  // namespace nook::arcade::watersort
