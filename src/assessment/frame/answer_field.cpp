/*
 * Takes one typed number per opening. The keypad types into the input field, and the Submit
 * button, Enter and a lost focus all end in OnAnswerSubmit, where the gate accepts the first
 * answer that is not ignored and drops later ones. Open has to be called before each answer; until
 * the first call the field is transparent and takes no touches.
 */
#include "assessment/frame/answer_field.h"

#include "engine/base/strings.h"
#include "ui/fades.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr float kFieldHeight = 170;
constexpr TextStyle kFieldStyle = ui::OnPaper(ui::kTitle).WithSize(96).OneLine();
constexpr float kKeyHeight = 136;
constexpr float kKeyGap = 16;
constexpr const char* kKeyRows[] = {"123", "456", "789"};

}  // namespace

AnswerField::AnswerField(FieldKind kind)
    : Node(Layout::Column(ui::kGap)),
      kind_(kind),
      field_(Add<InputField>({.name = "AnswerInput", .height = kFieldHeight}, kFieldStyle)) {
  field_.SetKind(kind);
  field_.SetSystemKeyboard(false);
  field_.on_end_edit = [this](const std::string&) { OnAnswerSubmit(); };
  AddKeypad();
  Add<ui::Button>({.name = "Submit"}, "Submit", [this] { OnAnswerSubmit(); });
  SetOpacity(0);
  SetInteractable(false);
}

void AnswerField::AddKeypad() {
  Node& keypad = AddColumn(kKeyGap, {.name = "Keypad"});
  for (const std::string_view digits : kKeyRows) {
    Node& row = keypad.AddRow(kKeyGap, {.height = kKeyHeight});
    for (const char digit : digits) AddCharacterKey(row, digit);
  }
  Node& row = keypad.AddRow(kKeyGap, {.height = kKeyHeight});
  if (kind_ == FieldKind::kSignedNumber) {
    AddCharacterKey(row, '-');
  } else {
    // Keeps 0 in the middle column, under 8.
    row.AddSpacer();
  }
  AddCharacterKey(row, '0');
  const auto erase = [this] {
    field_.Focus();
    field_.Backspace();
  };
  row.Add<ui::Button>({.name = "Backspace", .width = kFill, .height = kFill}, "", erase, ui::kGlass,
                      "backspace");
}

void AnswerField::AddCharacterKey(Node& row, char character) {
  const std::string text(1, character);
  const auto type = [this, text] {
    field_.Focus();
    field_.Type(text);
  };
  auto& key = row.Add<ui::Button>({.name = "Key " + text, .width = kFill, .height = kFill}, text,
                                  type, ui::kGlass);
  // Only the caption changes; the key still types the plain hyphen that ParseInt is given.
  if (character == '-') key.SetText("−");
  key.label().SetFontSize(ui::kTitle.size);
}

void AnswerField::Open(int character_limit, Ease ease) {
  SetInteractable(true);
  field_.SetText("");
  field_.SetCharacterLimit(character_limit);
  field_.Focus();
  gate_.Open();
  // Reset here and started at the fade's end, so an answer given during the fade reads 0 seconds
  // and not the time since an earlier item.
  gate_.stopwatch().Reset();
  ui::Fade(*this, 1, ui::kQuickFade, ease).OnComplete([this] { gate_.stopwatch().Start(); });
}

void AnswerField::OnAnswerSubmit() {
  // In a signed field a lone minus sign is ignored too.
  const bool ignored = kind_ == FieldKind::kSignedNumber ? !ParseInt(answer()) : answer().empty();
  if (ignored) {
    // Not at once: the focus is still on its way out.
    After(0, [this] { field_.Focus(); });
    return;
  }
  const std::optional<float> seconds = gate_.Pass();
  if (!seconds) return;
  response_time_ = *seconds;
  // The gate is shut by now, so if this ends the edit through on_end_edit, the second submission
  // is dropped.
  field_.CancelEdit();
  SetInteractable(false);
}

}  // namespace nook::assessment
