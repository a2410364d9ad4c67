/*
 * Builds a row of tiles and one-letter fields from a pattern and reads it back as a word. AddField
 * ties a field's typing and Backspace events to MoveOn and MoveBack, which carry the focus along
 * fields_ and have the owner's check judge the row. OfferNextRow goes by the flag that SetRight
 * keeps to choose where play goes on.
 */
#include "games/words/plain/letter_row.h"

#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "engine/base/strings.h"
#include "ui/ui.h"

namespace nook::words {
namespace {

// The size of a letter, in parts of the shorter side of its box.
constexpr float kLetterShare = 0.62f;

// A default field of 120 by 128 gives 120 * 0.62 = 74.4, so 74.
float FontSize(const LetterRow::Look& look) {
  return std::round(std::min(look.field.x, look.field.y) * kLetterShare);
}

}  // namespace

LetterRow::LetterRow(const std::string& pattern, Look look, Check check)
    : Node(Layout::Row(look.gap)), pattern_(pattern), check_(std::move(check)) {
  for (const char letter : pattern) {
    boxes_.push_back(letter == '_' ? &AddField(look) : &AddLetter(letter, look));
  }
}

Node& LetterRow::AddLetter(char letter, const Look& look) {
  const std::string text(1, letter);
  if (look.bare_letters) return Add<Label>(text, ui::OnPaper(ui::kBody).WithSize(FontSize(look)));
  auto& tile =
      Add<ui::Tile>({.width = look.field.x, .height = look.field.y}, text, ui::Tile::kGiven);
  tile.SetFontSize(FontSize(look));
  return tile;
}

Node& LetterRow::AddField(const Look& look) {
  auto& field = Add<AnswerField>(
      {.width = look.field.x, .height = look.field.y}, [this](AnswerField&) { check_(*this); },
      FontSize(look));
  field.SetLayout(Layout::Stack());
  field.SetRadius(std::min(ui::kTileRadius, std::min(look.field.x, look.field.y) / 4));
  field.SetTouchRole(TouchRole::kCell);
  field.SetCharacterLimit(1);
  // The count is taken before the field joins fields_ below, so it is this field's own index.
  field.on_typed = [this, index = Count(fields_)] { MoveOn(index); };
  field.on_backspace_in_empty = [this, index = Count(fields_)] { MoveBack(index); };
  return *fields_.emplace_back(&field);
}

// The fields stand in the order of the '_' in the pattern, so one iterator keeps step: "C_T" gives
// "CAT" once A is typed, and "C_T" while the field holds a space.
std::string LetterRow::Word() const {
  std::string word;
  auto field = fields_.begin();
  for (const char letter : pattern_) {
    const std::string text = letter == '_' ? Trim((*field++)->text()) : std::string(1, letter);
    word += text.empty() ? "_" : text;
  }
  return word;
}

void LetterRow::SetRight(bool right) {
  // The check may report the same result again and again; only a change plays the sound and
  // recolours.
  if (std::exchange(right_, right) == right) return;
  if (right) PlayFeedback("Correct");
  for (AnswerField* field : fields_) {
    StaticDatas::TweenColor(*field, right ? ui::kRight : ui::kPaper);
  }
  if (right) ui::Pulse(*this);
}

void LetterRow::Lock() {
  for (AnswerField* field : fields_) field->SetLocked(true);
}

void LetterRow::MoveOn(int field) {
  fields_[field]->EndEdit();
  // The check may have sent the focus to another row.
  if (!fields_[field]->focused() || field + 1 == Count(fields_)) return;
  fields_[field]->CancelEdit();
  fields_[field + 1]->Offer();
}

void LetterRow::MoveBack(int field) {
  if (field == 0) return;
  fields_[field]->CancelEdit();
  // Cleared before the check, which would otherwise still read the old letter and could leave the
  // row right.
  fields_[field - 1]->SetText("");
  check_(*this);
  fields_[field - 1]->Offer();
}

bool OfferNextRow(const std::vector<LetterRow*>& rows, const LetterRow& solved) {
  const int start = IndexOf(rows, &solved);
  // Wraps round and ends on `solved` itself: of three rows with row 1 solved, it tries 2, 0, 1.
  // `solved` must be in `rows`.
  for (int step = 1; step <= Count(rows); ++step) {
    LetterRow& row = *rows[(start + step) % Count(rows)];
    if (row.is_right()) continue;
    row.Offer();
    return true;
  }
  return false;
}

}  // namespace nook::words
