/*
 * Shows a picture of circles filled with things, takes it away and then asks questions about it.
 * Prelude runs the picture, and the questions follow on one card with a row of options. The stored
 * level entry supplies the picture, the questions and the texts. CreateQuestion opens a question,
 * a tap is judged in CheckSelectedAnswer, and ClearQuestion empties the card but leaves it in
 * place for the next one.
 */
#include "games/puzzles/picture_memory/controller.h"

#include <array>

#include "core/hud/option_row.h"
#include "core/hud/question_card.h"
#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "games/puzzles/shared/stored_level.h"
#include "ui/toast.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kGrowDelay = 0.1f;
constexpr float kViewingSeconds = 5;
constexpr float kShrinkDelay = 0.2f;
constexpr float kPauseSeconds = 1.5f;
constexpr float kInfoSeconds = 1;
constexpr float kVerdictSeconds = 1.2f;
constexpr OptionStyle kOptions{.columns = 2,
                               .motion = OptionStyle::Motion::kScale,
                               .interval = 0.1f,
                               .grow_seconds = 0.3f,
                               .shrink_seconds = 0.3f,
                               .sounds = false,
                               .reveals_right = false};

constexpr float kCircleSide = 420;
constexpr float kFullTurn = 360;

/// By their number: how large the things in a circle are, and how far from its middle.
struct Ring {
  float thing_side;
  float radius;
};
// The entry at n − 1 serves a circle of n things: a single one sits in the middle at 240, five
// stand 126 out at 116 each.
constexpr std::array<Ring, kMaxThingsInCircle> kRings{
    {{240, 0}, {165, 92}, {150, 104}, {135, 112}, {116, 126}}};

void AddCircle(Node& picture, const PictureCircle& circle, int tint) {
  auto& disc = picture.Add<ui::Badge>("", tint, kCircleSide);
  disc.SetRadius(kRound);
  disc.emoji().SetActive(false);
  // The count is not checked here, so it must lie between 1 and the size of kRings.
  const Ring& ring = kRings[circle.count - 1];
  // Three things stand at 0, 120 and 240 degrees. Four start half a step in, at 45, 135, 225 and
  // 315.
  const float step = kFullTurn / static_cast<float>(circle.count);
  // An odd number has one at the top; an even number stands level.
  float degrees = circle.count % 2 == 0 ? step / 2 : 0;
  for (int i = 0; i < circle.count; ++i) {
    disc.Add<Emoji>({.at = Vec2{kCircleSide, kCircleSide} / 2 + Polar(degrees, ring.radius)},
                    circle.thing, ring.thing_side);
    degrees += step;
  }
}

Node& ShowQuestionImage(Node& parent, const std::vector<PictureCircle>& circles) {
  auto& fit =
      parent.Add<FitBox>({.name = "Picture", .width = kFill, .height = kFill, .overlay = true});
  auto& card = fit.Add<ui::Card>(
      Layout::Grid(kPictureColumns, ui::kWideGap, {kCircleSide, kCircleSide}, ui::kMargin));
  for (int i = 0; i < Count(circles); ++i) AddCircle(card, circles[i], i);
  ui::GrowIn(fit, kGrowDelay);
  return fit;
}

/// Ends after the pause that comes before the first question.
Step DestroyImage(Node& picture) {
  // The shrinking runs during the pause. Destroying the picture any earlier could cut it short.
  ui::ShrinkOut(picture, kShrinkDelay);
  co_await Wait(kPauseSeconds);
  picture.Destroy();
}

}  // namespace

// The option row is built from level_, so level_ must be declared before options_ in the class.
MemoryCircleController::MemoryCircleController()
    : level_(StoredEntry(Load<MemoryCircleDataContainer>(kPictureMemoryFile).memoryCircleDatas)),
      card_(background().Add<QuestionCard>()),
      options_(AddOptionRow(
          kOptions.WithRoomFor(level_.questionDatas, &MemoryQuestionData::answerOption))) {
  // Keeps the empty card out of sight while the picture is shown.
  card_.SetOpacity(0);
  SetPlan({.total = Count(level_.questionDatas),
           .instruction = level_.instructionMessage,
           .help = level_.helpMessage,
           .time_out_ends_question = false,
           .hint = {.outlasts_answer = true}});
}

void MemoryCircleController::ShowInfoPanel(std::string message) {
  ui::ToastMessage::Instance().Show(std::move(message), kInfoSeconds);
}

void MemoryCircleController::OnNextLevelButtonClicked() {
  const std::string module = Navigation::LoadModuleName();
  const int level = StaticDatas::GetGameLevel();
  // Both records are written before the base handler moves on. From level 3 the current level
  // becomes 4.
  StaticDatas::UnLockedLevel(module, level);
  StaticDatas::SetCurrentLevel(module, level + 1);
  QuestionRun::OnNextLevelButtonClicked();
}

Step MemoryCircleController::Prelude() {
  co_await Wait(kFadeSeconds);
  Node& picture = ShowQuestionImage(background(), level_.QuestionImage);
  co_await Wait(kViewingSeconds);
  // Awaited so that no question starts over the picture. The whole prelude waits 0.5 + 5 + 1.5 = 7
  // seconds.
  co_await DestroyImage(picture);
}

Step MemoryCircleController::CreateQuestion() {
  // Only the first question fades the card in; later ones find it still visible.
  if (question_number() == 0) co_await card_.FadeTo(1, kFadeSeconds);
  card_.label().SetText(question().questions);
  options_.SetOptions(question().answerOption, question().correctChoice);
  options_.Reveal();
  Open();
}

void MemoryCircleController::CheckSelectedAnswer(int index) {
  if (!is_open()) return;
  const bool right = options_.Judge(index);
  SoundVerdict(right);
  if (right) {
    AnswerRight();
  } else {
    // A wrong tap ends the question straight away, with no second try.
    EndQuestion(Outcome::kWrong);
  }
}

Step MemoryCircleController::ClearQuestion(Outcome /*outcome*/) {
  co_await Wait(kVerdictSeconds);
  hint().Close();
  card_.label().SetText("");
  // Allows one interval per option: four options give 4 × 0.1 = 0.4 seconds for leaving in turn.
  const float seconds = static_cast<float>(question().answerOption.size()) * kOptions.interval;
  options_.DismissInOrder();
  co_await Wait(seconds);
}

}  // namespace nook::puzzles
