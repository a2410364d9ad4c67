/*
 * Refills and opens one verdict dialog, replacing its buttons each time, and passes on the index
 * chosen: with question_index 4, Restart passes 3 and Next passes 4.
 */
#include "core/dialogs/question_completed_controller.h"

#include "engine/engine.h"

namespace nook {

void QuestionCompletedController::Init(bool correct, int question_index,
                                       std::function<void(int)> action) {
  SetPicture(correct ? "✅" : "❌");
  SetTitle(Tr(correct ? "Correct Answer" : "Wrong Answer"));
  buttons().DestroyChildren();
  AddButton(
      Tr("Restart"), [=] { Call(action, question_index - 1); }, ui::kMist);
  if (correct) AddButton(Tr("Next"), [=] { Call(action, question_index); });
  Open();
}

}  // namespace nook
