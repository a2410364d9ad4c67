#include "games/words_timed/widgets/answer_field.h"

#include "core/settings/static_datas.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr int kLongestAnswer = 60;
constexpr float kMarkSide = 52;
/// Puts the mark on the corner, clear of a long answer.
constexpr Vec2 kMarkOffset{26, -20};

}  // namespace

AnswerField::AnswerField(int number)
    : InputField(kDefaultStyle.OneLine()),
      mark_(Add<ui::Mark>({.align = Align::kTopRight}, kMarkSide)) {
  SetName(fmt::format("Field {}", number));
  SetSize(kFill, kHeight);
  SetUpperCase(true);
  SetCharacterLimit(kLongestAnswer);
  mark_.SetOffset(kMarkOffset);
  mark_.SetOutline(kWhite, 4);
}

std::string AnswerField::answer() const { return Trim(text()); }

void AnswerField::Close(bool right) {
  SetLocked(true);
  StaticDatas::TweenColor(*this, right ? ui::kRight : ui::kWrong);
  mark_.Show(right);
}

void FocusNextEmpty(const std::vector<AnswerField*>& fields) {
  if (Engine::Current().input().held()) return;
  for (AnswerField* field : fields) {
    if (!field->locked() && field->answer().empty()) return field->Focus();
  }
}

}  // namespace nook::words_timed
