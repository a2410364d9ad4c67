/*
 * Runs the test as a chain of awaited steps: an instruction, two practice items with their
 * explanations, a start with a countdown, and then the scored items until the data ends or the run
 * has failed. ShowNextQuestion() builds the tiles, opens the gate and waits for the tap that
 * CheckAnswer() handles. `item_` ties the steps together: it picks the data and tells practice
 * from scored items. `entries_` holds the scored answers, which decide between Fail() and
 * Complete().
 */
#include "assessment/object_match/controller.h"

#include "assessment/object_match/figure_view.h"
#include "assessment/object_match/rules.h"
#include "ui/fades.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr char kColorExplanation[] =
    " 1, 2, 3 are all the same color so they are alike. The correct answer is "
    "<color=red>4</color> because it is a different color. ";
constexpr char kAnnouncement[] =
    "On the next screen you will see the same group of figures and you are to choose another "
    "figure that does not match. You may not choose the same figure twice for the same set. "
    "Remember, each group of figures has two different correct answers for different reasons";
constexpr char kShapeExplanation[] =
    " Figures 1, 2, 4 are all the same shape so they are alike. The correct answer is  "
    "<color=red>3</color> because it is a different shape. ";

constexpr float kLeadInSeconds = 1;
constexpr float kPauseSeconds = 0.5f;
constexpr float kExplanationDelay = 0.6f;
constexpr float kFigureSeconds = 0.1f;

constexpr float kBoardSide = kCanvasWidth - 2 * ui::kMargin;
constexpr float kSampleSide = 200;

/// The figures of a practice item in a row, numbered, with the odd one ringed.
class Sample : public Node {
 public:
  // The ring follows the answer in the data, while the explanations name figure 4 for item 0 and
  // figure 3 for item 1. The data and those texts have to be changed together.
  explicit Sample(const ObjectData& item) : Node(Layout::Row(ui::kGap)) {
    for (int index = 0; index < Count(item.options); ++index) {
      Node& column = AddColumn(8);
      auto& tile = column.Add<Box>({.width = kSampleSide, .height = kSampleSide}, ui::kMist,
                                   ui::kTileRadius);
      tile.Add<FigureView>(item.options[index]);
      if (index == PositionOf(item.Answer)) tile.SetOutline(ui::kWrong, 8);
      column.Add<Label>(std::to_string(index + 1), ui::Soft(ui::kBody));
    }
  }
};

}  // namespace

// Index 0 exists, since reading the container requires at least one set.
ObjectMatchController::ObjectMatchController()
    : TestFrame(kReasoning, kObjectMatchModule),
      data_(engine().assets().Read<ObjectMatchDataContainer>(kObjectMatchFile).MatchingData[0]),
      question_card_(play_area().Add<ui::Card>({.height = kFill})),
      question_text_(question_card_.Add<Label>({.name = "QuestionText"}, "", kQuestionStyle)),
      options_(play_area().Add<ui::Tray>({.name = "Options", .height = kBoardSide},
                                         Layout::Grid(2, ui::kGap, {}, ui::kWideGap))) {
  SetHelpText(data_.helpMessage);
  // The card and the tray stay transparent until ShowBoard(true), and the text until SetData()
  // fades it in.
  question_card_.SetOpacity(0);
  question_text_.SetOpacity(0);
  options_.SetOpacity(0);
}

Step ObjectMatchController::StartTest() {
  co_await Instruct(data_.instructionMessage, Start::kAtOnce);
  co_await Practise();
  co_await StartExercise();
  // The practice took items 0 and 1, so with ten items this runs from 2 to 9.
  for (int item = ObjectMatchData::kPracticeItems; item < Count(data_.Data); ++item) {
    co_await ShowNextQuestion(item);
    // The last answer decides the run, so the flag is stored before the pause. That answer can
    // also be the one that fails it, hence the second condition.
    if (item + 1 == Count(data_.Data) && !HasFailedMatching(entries_)) StoreCompletion();
    co_await Wait(kPauseSeconds);
    if (HasFailedMatching(entries_)) break;
  }
  if (HasFailedMatching(entries_)) {
    Fail("Four answers in a row were wrong. Take a breath, and read what each question asks for.");
  } else {
    Complete().ShowEntries(entries_);
  }
  PulseVerdict();
}

Step ObjectMatchController::Practise() {
  ShowBoard(true);
  co_await Wait(kLeadInSeconds);
  co_await ShowNextQuestion(0);
  co_await ShowAnswerInstruction(kColorExplanation);
  co_await Instruct(kAnnouncement, Start::kAtOnce);
  // The explanation before the announcement faded the board out, so it has to come back for the
  // second item.
  ShowBoard(true);
  co_await Wait(kPauseSeconds);
  co_await ShowNextQuestion(1);
  co_await ShowAnswerInstruction(kShapeExplanation);
}

Step ObjectMatchController::ShowAnswerInstruction(std::string explanation) {
  for (Node* number : numbers_) ui::Fade(*number, 0, ui::kQuickFade);
  ShowBoard(false);
  co_await Wait(kExplanationDelay);
  // `item_` still names the item just answered, as only ShowNextQuestion() moves it on.
  const ScreenFactory sample = FactoryOf<Sample>(data_.Data[item_]);
  co_await Instruct(std::move(explanation), Start::kAtOnce, sample);
}

Step ObjectMatchController::StartExercise() {
  co_await Wait(kPauseSeconds);
  co_await Instruct("Let's Start Exercise", Start::kAfterCountDown);
  ShowHelpPanel(true);
  ShowBoard(true);
  co_await Wait(kLeadInSeconds);
}

Step ObjectMatchController::ShowNextQuestion(int item) {
  item_ = item;
  SetData();
  // The tiles grow in during this pause. Taps and the stopwatch start only after it, so the
  // entrance does not count towards the answer time.
  co_await Wait(kPauseSeconds);
  for (Node* number : numbers_) ui::Fade(*number, 1);
  options_.SetInteractable(true);
  gate_.Open();
  gate_.stopwatch().Start();
  // CheckAnswer() passes the gate, which ends this wait.
  co_await WaitUntil([this] { return !gate_.is_open(); });
  HideQuestionAndOption();
}

void ObjectMatchController::SetData() {
  const ObjectData& item = data_.Data[item_];
  question_text_.SetText(item.question);
  ui::Fade(question_text_, 1);
  // Stays off until ShowNextQuestion() opens the gate.
  options_.SetInteractable(false);
  options_.DestroyChildren();
  // These point to labels inside the tiles just destroyed, so they have to go with them.
  numbers_.clear();
  for (int index = 0; index < Count(item.options); ++index) {
    auto& tile = options_.Add<ui::Pressable>({.name = fmt::format("Option {}", index)}, ui::kPaper,
                                             ui::kButtonRadius);
    tile.SetAction([this, index] { CheckAnswer(index); });
    tile.face().Add<FigureView>(item.options[index]);
    // Scored items leave `numbers_` empty, and the loops that fade the numbers then do nothing.
    if (!is_practice()) continue;
    numbers_.push_back(&tile.face().Add<Label>({.align = Align::kTopLeft, .margin = {28, 16}},
                                               std::to_string(index + 1), ui::Soft(ui::kQuestion)));
    numbers_.back()->SetOpacity(0);
  }
  ui::GrowInTurn(options_.children(), kFigureSeconds, kFigureSeconds);
}

void ObjectMatchController::CheckAnswer(int answer) {
  // The gate has to be passed before the check for practice, or a practice item would never end. A
  // tap that gets no time from the gate, such as a second one, adds no entry, and neither does a
  // practice answer.
  const std::optional<float> seconds = gate_.Pass();
  if (!seconds || is_practice()) return;
  entries_.push_back({answer == PositionOf(data_.Data[item_].Answer), *seconds});
}

void ObjectMatchController::HideQuestionAndOption() {
  options_.SetInteractable(false);
  ui::Fade(question_text_, 0);
  std::vector<Node*> figures = options_.children();
  // Only this copy of the list is reversed: the tiles keep their places and leave in the order 3,
  // 2, 1, 0.
  std::ranges::reverse(figures);
  ui::ShrinkOutInTurn(figures, kFigureSeconds, kFigureSeconds);
}

// Changes only the opacity; whether the tiles take taps is set apart from it, through
// SetInteractable().
void ObjectMatchController::ShowBoard(bool shown) {
  ui::Fade(question_card_, shown ? 1 : 0);
  ui::Fade(options_, shown ? 1 : 0);
}

}  // namespace nook::assessment
