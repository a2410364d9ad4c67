#pragma once

#include <functional>
#include <string>

#include "engine/widgets/input_field.h"
#include "ui/buttons.h"

// Ways of answering that the kit offers to new puzzle types.
namespace nook::puzzles {

using IndexedAnswer = std::function<void(int index, const std::string& text)>;

/// An option that reports its text as well as its index.
class CheckOptionAnswer : public ui::OptionButton {
 public:
  CheckOptionAnswer(int index, const std::string& value, IndexedAnswer on_answer)
      : OptionButton(value, [=] { Call(on_answer, index, value); }) {}
};

/// A field that takes capitals, and reports its text when the editing ends.
class CheckInputAnswer : public InputField {
 public:
  explicit CheckInputAnswer(TextHandler on_answer) {
    SetUpperCase(true);
    on_end_edit = std::move(on_answer);
  }
};

/// The same for one question among several.
class MemoryCircleInputItem : public CheckInputAnswer {
 public:
  MemoryCircleInputItem(int question_index, IndexedAnswer on_answer)
      : CheckInputAnswer([=](const std::string& text) { Call(on_answer, question_index, text); }) {}
};

}  // namespace nook::puzzles
