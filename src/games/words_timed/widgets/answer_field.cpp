/*
 * Sets up a box for one answer, closes it with a verdict, and moves the focus on to a box that
 * still needs typing. Closing locks a box, which is what makes the focus search pass over it.
 */
#include "games/words_timed/widgets/answer_field.h"

#include "engine/base/strings.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace nook::words_timed {

AnswerField::AnswerField(int number) {
  SetName(fmt::format("Field {}", number));
  SetSize(kFill, kHeight);
}

std::string AnswerField::answer() const { return Trim(text()); }

void AnswerField::Close(bool right) {
  SetLocked(true);
  MarkAs(right);
}

void FocusNextEmpty(const std::vector<AnswerField*>& fields) {
  if (Engine::Current().input().held()) return;
  for (AnswerField* field : fields) {
    // Blanks alone count as empty, since answer() trims them. The first match in list order wins,
    // even if it stands before the field just left.
    if (!field->locked() && field->answer().empty()) return field->Focus();
  }
}

}  // namespace nook::words_timed
