/*
 * Builds the two pieces of the game: a box that shows a word with a gap, a hint or an answer, and
 * a keyboard that reports the letter tapped. The box keeps its whole word unchanged and derives
 * each text from it. The keyboard finds its keys again by the names it gave them.
 */
#include "games/words/hidden_alphabets/pieces.h"

#include <fmt/format.h>

#include "engine/base/lists.h"

namespace nook::words {
namespace {

constexpr float kWordFontSize = 60;
constexpr std::string_view kGap = "<color=#5B45E0>_</color>";
constexpr float kShakeSeconds = 1.5f;
constexpr float kShakeStrength = 10;

constexpr std::array<std::string_view, 3> kKeyRows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr float kKeyGap = 6;
constexpr float kRowGap = 14;
constexpr Insets kKeysPadding{10, 20};

std::string KeyName(char letter) { return fmt::format("Key {}", letter); }

}  // namespace

WordBox::WordBox(std::string word, int hidden_place)
    : Tile("", ui::kShade),
      word_(std::move(word)),
      hidden_place_(hidden_place),
      mark_(Add<ui::Mark>(kMarkSide)) {
  SetFontSize(kWordFontSize);
}

// Replaces one letter in a copy, whatever the length of the filling, so the marked-up gap fits as
// well as a letter: PICNIC with place 3 and L gives PICLIC.
std::string WordBox::WordWith(std::string_view filling) const {
  return std::string(word_).replace(hidden_place_, 1, filling);
}

void WordBox::Ask() {
  SetFill(ui::kPaper);
  SetText(WordWith(kGap));
}

void WordBox::ShowHint() {
  SetFill(ui::kHint);
  SetText(word_);
  Swell(*this);
}

bool WordBox::Answer(char letter) {
  const bool right = letter == hidden_letter();
  SetText(WordWith({&letter, 1}));
  SetFill(right ? ui::kRight : ui::kWrong);
  MarkCorner(mark_, right);
  if (right) {
    Swell(*this);
  } else {
    Shake(kShakeSeconds, kShakeStrength);
  }
  return right;
}

AlphabetKeys::AlphabetKeys(float key_height, const std::function<void(char)>& on_key)
    : Tray(Layout::Column(kRowGap, kKeysPadding)) {
  SetName("Keyboard");
  SetRadius(ui::kTileRadius);
  for (const std::string_view letters : kKeyRows) {
    // Spacers at the ends of a shorter row give all keys one width.
    const float indent = static_cast<float>(Count(kKeyRows.front()) - Count(letters)) / 2;
    Node& row = AddRow(0);
    // Rows of 10, 9 and 7 letters get indents of 0, 0.5 and 1.5 at each end, so every row adds up
    // to 10.
    if (indent > 0) row.AddSpacer(indent);
    for (const char letter : letters) {
      Node& cell = row.Add({.width = kFill, .height = key_height}, Layout::Stack({kKeyGap / 2, 0}));
      auto& key = cell.Add<ui::Tile>({.name = KeyName(letter), .width = kFill, .height = kFill},
                                     std::string(1, letter));
      key.SetSound("");
      // The action holds a copy of on_key, because the parameter is a reference that may end with
      // the constructor call.
      if (on_key) key.SetAction([on_key, letter] { on_key(letter); });
      keys_.push_back(&key);
    }
    if (indent > 0) row.AddSpacer(indent);
  }
}

// The letter must be a capital from A to Z, as only those have a key to find.
Node& AlphabetKeys::key(char letter) const { return *Find(KeyName(letter)); }

}  // namespace nook::words
