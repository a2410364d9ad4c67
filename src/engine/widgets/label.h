#pragma once

#include <optional>
#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/graphics/text_style.h"
#include "engine/scene/node.h"

namespace nook {

/// A text in the node's colour. It wraps, shrinks to fit its box and is centred in its height.
/// It may hold emoji and <color=red>...</color> or <color=#RRGGBB> markup.
class Label : public Node {
 public:
  explicit Label(std::string text = {}, TextStyle style = {});

  void SetText(std::string text);
  const std::string& text() const { return text_; }
  /// The text as it is read, without markup.
  std::string PlainText() const;
  /// Sets the text and uncovers it letter by letter.
  Tween TypeText(std::string text, float seconds);

  void SetStyle(TextStyle style);
  TextStyle style() const { return style_.WithColor(color()); }
  void SetFontSize(float size) { SetStyle(style().WithSize(size)); }
  /// Turn it off for text that the player typed.
  void SetMarkup(bool markup);

  /// The text as it is set in the label's present box.
  const TextLayout& text_layout() const;
  /// The size that it is drawn at, after shrinking.
  float fitted_size() const { return text_layout().font_size; }
  /// The box around the lines, in the label's own.
  virtual Rect TextRect() const;
  /// The box of one character, one line high. One past the last gives a box without width.
  Rect CharacterRect(int index) const;
  /// Whether it sticks out of its box or splits a word, even at its least size.
  virtual bool IsCut() const;
  bool LacksGlyphs() const { return text_layout().missing_glyphs; }

 protected:
  void Draw(Canvas& canvas) const override;
  Vec2 MeasureContent(float max_width) const override;
  bool CanShrink() const override { return true; }

 private:
  TextLayout SetIn(Vec2 room) const;
  void Invalidate();

  std::string text_;
  TextStyle style_;
  bool markup_ = true;
  Tween typing_;
  float uncovered_ = 1;
  mutable TextLayout text_layout_;
  mutable std::optional<Vec2> set_in_;
};

/// A picture that asks for a square of a given side, and fills whatever box it gets.
class Symbol : public Node {
 public:
  void SetSide(float side);

 protected:
  explicit Symbol(float side) : side_(side) {}

  Vec2 MeasureContent(float /*max_width*/) const override { return {side_, side_}; }

 private:
  float side_;
};

/// An icon of the icon font by its name ("lightbulb"), in the node's colour.
class Icon : public Symbol {
 public:
  explicit Icon(std::string icon = {}, float size = 64, Color color = kWhite);

  void SetIcon(std::string icon);
  const std::string& icon() const { return icon_; }
  bool LacksGlyphs() const;

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  std::string icon_;
};

/// An emoji as a picture. The node's colour tints it: black gives its shadow.
class Emoji : public Symbol {
 public:
  explicit Emoji(std::string emoji = {}, float size = 128);

  void SetEmoji(std::string emoji);
  const std::string& emoji() const { return emoji_; }
  bool LacksGlyphs() const;

 protected:
  void Draw(Canvas& canvas) const override;

 private:
  std::string emoji_;
};

}  // namespace nook
