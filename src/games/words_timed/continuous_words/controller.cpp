#include "games/words_timed/continuous_words/controller.h"

#include "engine/widgets/input_field.h"
#include "games/words_timed/continuous_words/rules.h"
#include "games/words_timed/frame/timed_game.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.start = FrameRules::Start::kOnOk,
                            .controls_with_question = true,
                            .submit = FrameRules::Submit::kAlways,
                            .clear_interval = 0.1f,
                            .hint_advice = "This level has only one hint."};
constexpr float kFieldHeight = 560;
/// Large, so that a finger can put the caret between two letters.
constexpr TextStyle kSentenceText{
    .size = 96, .color = ui::kInk, .align = TextAlign::kLeft, .min_size = 84};

/// One sentence to edit, and to submit when it reads right.
class ContinuousWordsController : public TimedGame<ContinuousWordsData> {
 public:
  ContinuousWordsController() : TimedGame(kRules) {}

 private:
  void CreateQuestion() override {
    field_ = &board().Add<InputField>({.name = "Field 0", .height = kFieldHeight}, kSentenceText);
    field_->SetRadius(ui::kCardRadius);
    field_->SetLayout(Layout::Stack({ui::kMargin, ui::kGap}));
    field_->SetText(level().question);
    field_->on_end_edit = [this](const std::string& text) {
      if (playing() && text.empty()) SayBoxIsEmpty();
    };
    Show(*field_);
  }

  void OnSubmitButtonClicked() override { EndQuestion(ReadsAsAnswer(level(), field_->text())); }

  bool RevealHint() override {
    const std::string answer = hints().AnswerAt(0);
    if (answer.empty() || std::exchange(hint_given_, true)) return false;
    field_->SetText(answer);
    return true;
  }

  InputField* field_ = nullptr;
  bool hint_given_ = false;
};

}  // namespace

GameModule ContinuousWordsGame() { return ModuleOf<ContinuousWordsController>(); }

}  // namespace nook::words_timed
