#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/words/plain/answer_field.h"

namespace nook::words {

/// A word as a row of given letters and one-letter fields. The focus moves on as letters are typed,
/// and back on Backspace.
class LetterRow : public Node {
 public:
  using Check = std::function<void(LetterRow&)>;
  struct Look {
    Vec2 field{120, 128};
    float gap = 12;
    /// Given letters have no tile, for a row that lies on a light box.
    bool bare_letters = false;
  };

  /// `pattern` has '_' for each field. `check` runs at the end of editing of any of them.
  LetterRow(const std::string& pattern, Look look, Check check);

  /// The word as it stands, with '_' for a field that is empty or holds a blank.
  std::string Word() const;
  bool is_full() const { return Word().find('_') == std::string::npos; }
  /// The given letters and the fields, from left to right.
  const std::vector<Node*>& boxes() const { return boxes_; }
  const std::vector<AnswerField*>& fields() const { return fields_; }

  /// Whether the row counts as solved; its fields are green while it does.
  void SetRight(bool right);
  bool is_right() const { return right_; }
  void Lock();
  /// Offers the first field.
  void Offer() { fields_.front()->Offer(); }

 private:
  Node& AddLetter(char letter, const Look& look);
  Node& AddField(const Look& look);
  void MoveOn(int field);
  void MoveBack(int field);

  std::string pattern_;
  Check check_;
  std::vector<Node*> boxes_;
  std::vector<AnswerField*> fields_;
  bool right_ = false;
};

/// Offers the next row after `solved` that is not right yet. False when all of them are right.
bool OfferNextRow(const std::vector<LetterRow*>& rows, const LetterRow& solved);

}  // namespace nook::words
