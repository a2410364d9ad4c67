#include "games/words_timed/continuous_words/controller.h"

#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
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

constexpr Color kSpaceColor = ui::kHint.WithAlpha(0.55f);
/// In parts of the space's box.
constexpr Vec2 kSpaceMarkSize{0.6f, 0.5f};

/// Tints the spaces of the Label that it is added to. One at the end of a line would otherwise look
/// the same as none, and two much like one.
class SpaceMarks : public Node {
  void Draw(Canvas& canvas) const override {
    const auto& label = static_cast<const Label&>(*parent());
    const std::u32string text = DecodeUtf8(label.text());
    for (int index = 0; index < Count(text); ++index) {
      if (text[index] != U' ') continue;
      const Rect space = label.CharacterRect(index);
      const Vec2 size{space.width * kSpaceMarkSize.x, space.height * kSpaceMarkSize.y};
      canvas.FillRoundedRect(Rect::Around(space.centre(), size), kRound, kSpaceColor);
    }
  }
};

/// One sentence to edit, and to submit when it reads right.
class ContinuousWordsController : public TimedGame<ContinuousWordsData> {
 public:
  ContinuousWordsController() : TimedGame(kRules) { AddRulesReminder(); }

 private:
  void CreateQuestion() override {
    field_ = &board().Add<InputField>({.name = "Field 0", .height = kFieldHeight}, kSentenceText);
    field_->SetRadius(ui::kCardRadius);
    field_->SetLayout(Layout::Stack({ui::kMargin, ui::kGap}));
    field_->label().Add<SpaceMarks>({.width = kFill, .height = kFill});
    field_->SetText(level().question);
    field_->on_end_edit = [this](const std::string& text) {
      if (playing() && text.empty()) SayBoxIsEmpty(*field_);
    };
    Show(*field_);
  }

  void OnSubmitButtonClicked() override { EndQuestion(ReadsAsAnswer(level(), field_->text())); }

  bool HasHint() const override { return !hint_given_ && !hints().AnswerAt(0).empty(); }
  void RevealHint() override {
    hint_given_ = true;
    field_->SetText(hints().AnswerAt(0));
  }

  InputField* field_ = nullptr;
  bool hint_given_ = false;
};

}  // namespace

GameModule ContinuousWordsGame() { return ModuleOf<ContinuousWordsController>(); }

}  // namespace nook::words_timed
