/*
 * Fades a question's text in and out on its card. Both steps end only when their fade has, and
 * Hide() then adds the blank pause: 0.5 + 0.3 = 0.8 seconds in all.
 */
#include "core/hud/question_card.h"

namespace nook {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBlankSeconds = 0.3f;

}  // namespace

QuestionCard::QuestionCard(TextStyle style)
    : label_(Add<Label>({.name = "QuestionText"}, "", ui::OnPaper(style))) {
  SetName("Question");
  SetHeight(kFill);
}

Step QuestionCard::Show(std::string text) {
  label_.SetText(std::move(text));
  co_await label_.FadeTo(1, kFadeSeconds).From(0);
}

Step QuestionCard::Hide() {
  co_await label_.FadeTo(0, kFadeSeconds);
  co_await Wait(kBlankSeconds);
}

}  // namespace nook
