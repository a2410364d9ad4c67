/*
 * Runs the analogy questions: a board shows the terms with the last one left to find, and a row of
 * options offers the answers. For each question CreateQuestion() fills both, brings them in one
 * after the other and then opens it for answers. CheckSelectedAnswer() judges the choice and turns
 * the last box over to show it, and ClearQuestion() takes everything away again. The same board
 * and row also serve a demo that plays a sample question by itself.
 */
#include "games/puzzles/analogy/controller.h"

#include "core/hud/demo.h"
#include "core/hud/option_row.h"
#include "core/settings/navigation.h"
#include "engine/base/strings.h"
#include "games/puzzles/shared/flip_card.h"
#include "ui/ui.h"

namespace nook::puzzles {
namespace {

constexpr float kStartDelay = 0.5f;
constexpr float kTermSeconds = 0.5f;
constexpr Turn kAnswerTurn{0.2f, 0.3f};
constexpr float kTermFont = 56;
constexpr Vec2 kTermSize{380, 180};
constexpr Vec2 kDemoTermSize{330, 130};

}  // namespace

/// The four terms in two lines: "a is to b", "c is to ?".
class AnalogyBoard : public Node {
 public:
  // The lines are added from top to bottom and each adds its boxes from left to right, so the
  // index of a box is the index of its term.
  AnalogyBoard(Vec2 term_size, float line_gap) : Node(Layout::Column(line_gap)) {
    SetHeight(kFill);
    AddLine(term_size);
    Add<Label>(Tr("as"), kLinkText);
    AddLine(term_size);
  }

  // Reads `kAnalogyTerms` entries without a check of its own, so the list must hold at least that
  // many; loaded questions are checked when they are built.
  void ShowTerms(const std::vector<std::string>& terms) {
    for (int i = 0; i < kAnalogyTerms; ++i) {
      const bool is_answer = i == kAnalogyTerms - 1;
      boxes_[i]->SetSide(
          {.text = Trim(terms[i]), .fill = is_answer ? ui::kHint : ui::Tile::kGiven});
      ui::GrowIn(*boxes_[i], 0, kTermSeconds);
    }
  }

  // The boxes shrink but stay in place, and the next ShowTerms() gives them new sides and grows
  // them again.
  void HideTerms() {
    for (FlipCard* box : boxes_) ui::ShrinkOut(*box, 0, kTermSeconds);
  }

  // Turns only the last box, the one that held the question mark. The flag says wrong, not right,
  // so a caller with a verdict has to negate it.
  void ChangeQuestionMark(bool isWrong, std::string txt, Turn turn) {
    boxes_.back()->TurnTo({.text = std::move(txt), .fill = isWrong ? ui::kWrong : ui::kRight},
                          turn);
  }

 private:
  static constexpr TextStyle kLinkText = ui::Soft(ui::kNote).OneLine();

  void AddLine(Vec2 term_size) {
    Node& line = AddRow(ui::kGap);
    AddBox(line, term_size);
    line.Add<Label>(Tr("is to"), kLinkText);
    AddBox(line, term_size);
  }

  void AddBox(Node& line, Vec2 size) {
    boxes_.push_back(&line.Add<FlipCard>(size));
    boxes_.back()->SetFontSize(kTermFont);
    // Hidden until ShowTerms() grows it in.
    boxes_.back()->SetScale(0);
  }

  std::vector<FlipCard*> boxes_;
};

namespace {

/// Shows how the link of the first pair leads to the answer.
class ReasoningTut : public Demo {
 public:
  ReasoningTut()
      : Demo({"A leaf is a part of a tree.", "What is a part of a flower?",
              "A petal. The link is the same!"}) {}

 protected:
  Step Play() override {
    // The place of "Petal" in the options below. The row, the hand and the verdict all use it, so
    // it has to change along with that list.
    constexpr int kPetal = 1;
    auto& board = stage()
                      .Add<ui::Card>({.height = kFill}, Layout::Column())
                      .Add<AnalogyBoard>(kDemoTermSize, ui::kLip);
    board.ShowTerms({"Tree", "Leaf", "Flower", "?"});
    auto& options = stage().Add<OptionRow>(
        OptionStyle{.columns = 2, .height = ui::kIconButtonSize, .sounds = false});
    options.SetOptions({"Vase", "Petal", "Bee", "Garden"}, kPetal);
    FadeOptions(options);
    co_await ShowText(0);
    co_await ShowText(1);
    co_await TapHandAndLift(options.option(kPetal));
    options.Judge(kPetal);
    board.ChangeQuestionMark(false, "Petal", kDemoAnswerTurn);
    co_await ShowText(2);
  }
};

}  // namespace

ReasoningAnalogyController::ReasoningAnalogyController(ReasoningAndCalculationData level)
    : level_(std::move(level)),
      board_(background()
                 .Add<ui::Card>({.height = kFill}, Layout::Column(0, ui::kGap))
                 .Add<AnalogyBoard>(kTermSize, ui::kGap)),
      options_(AddOptionRow({})) {
  // The level was moved into `level_`, so the plan has to read the member and not the parameter.
  // The total counts the same list that question() indexes, which keeps the question number within
  // it.
  SetPlan({.total = Count(level_.storyQuestionDatas),
           .instruction = level_.isInstructionOn ? level_.instructionMessage : "",
           .demo = FactoryOf<ReasoningTut>(),
           .start_delay = kStartDelay,
           .help = "Complete the second pair.",
           .resets_timer = false,
           .hint = {.locks_on_refusal = true}});
  Log::Debug("LoadModuleName :---{}", Navigation::LoadModuleName());
}

// The options are filled at once but revealed only after the terms have had `kTermSeconds` to grow
// in. Open() comes last, so taps made while things still appear are dropped by
// CheckSelectedAnswer().
Step ReasoningAnalogyController::CreateQuestion() {
  options_.SetOptions(question().options, question().correctChoice);
  board_.ShowTerms(question().questionlist);
  co_await Wait(kTermSeconds);
  // The plan turns `resets_timer` off, and the reset is made here instead, so the time the terms
  // take to appear is not counted.
  ResetTimer();
  options_.Reveal();
  co_await Wait(options_.StaggerSeconds() + kQuestionShowTime);
  Open();
}

void ReasoningAnalogyController::CheckSelectedAnswer(int index) {
  if (!is_open()) return;
  const bool right = options_.Judge(index);
  // The same index picks the option in the row and its text in the question, so the row has to be
  // filled in the order of the question's list.
  board_.ChangeQuestionMark(!right, question().options[index], kAnswerTurn);
  Judge(right);
}

Step ReasoningAnalogyController::ClearQuestion(Outcome outcome) {
  // After an answer, the pause leaves the result in view; when the time ran out there is no answer
  // to look at.
  if (outcome != Outcome::kTimedOut) co_await Wait(kQuestionHideTime);
  co_await options_.Clear();
  board_.HideTerms();
  // The terms must finish shrinking before the next question grows the same boxes. After the last
  // one nothing follows, so there is no wait.
  if (!is_last_question()) co_await Wait(kTermSeconds);
}

}  // namespace nook::puzzles
