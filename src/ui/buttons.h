#pragma once

#include <functional>
#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"
#include "ui/look.h"

namespace nook::ui {

inline constexpr const char* kTapSound = "SquareButtonClick";

/// A box with a lip that sinks under the finger. Its children go into face(), and sink with it.
/// A see-through one has no lip and gives a little instead.
class Pressable : public Box {
 public:
  Pressable(Color fill, float radius, Layout layout = {});

  Node& face() const { return face_; }
  /// Makes it take taps. Until then it is only a picture.
  void SetAction(Action action);
  /// The sound of a tap; empty for none.
  void SetSound(std::string sound) { sound_ = std::move(sound); }
  /// Changes the colour, and the lip with it.
  virtual void SetFill(Color fill);
  /// A disabled one is dimmed and takes no taps.
  void SetEnabled(bool enabled);
  bool enabled() const { return interactable(); }

 protected:
  void SetLipHeight(float height);
  void Draw(Canvas& canvas) const override;

 private:
  void Sink(float depth, float seconds);

  Node& face_;
  std::string sound_;
  float lip_height_ = kLip;
  float depth_ = 0;
  bool dimmed_ = false;
  Tween sinking_;
};

/// A button with a text, an icon or both, in ink that suits its colour: kAction for the main
/// action, kHint for hints and rewards, kPaper on the backdrop, kMist on a card.
class Button : public Pressable {
 public:
  Button(std::string text, Action action, Color fill = kAction, std::string icon = {});

  void SetText(std::string text);
  const std::string& text() const { return label_.text(); }
  /// Empty for none.
  void SetIcon(std::string icon);
  void SetFill(Color fill) override;
  Label& label() const { return label_; }
  Icon& icon() const { return icon_; }

 private:
  Icon& icon_;
  Label& label_;
};

/// What the next press of a priced control does.
struct NextPress {
  /// When false the press would do nothing, and the control looks inactive and takes no tap.
  bool live = true;
  /// What the press takes from the player; 0 when it is free.
  int cost = 0;

  bool operator==(const NextPress&) const = default;
};

/// How a cost reads; by default, the number alone.
using PriceText = std::function<std::string(int)>;

/// "Hint · 25", or just "Hint" for a cost of 0.
std::string PricedText(const std::string& action_text, int cost, const PriceText& price_text = {});

/// A button that says what its next press costs: "Hint · 25", or just "Hint" when it is free.
/// Its owner tells it the next press whenever that can change.
class PricedButton : public Button {
 public:
  PricedButton(std::string action_text, int cost, Action action, Color fill = kHint,
               std::string icon = {}, PriceText price_text = {});

  void Offer(NextPress next);
  const NextPress& next() const { return next_; }

 private:
  std::string action_text_;
  PriceText price_text_;
  NextPress next_;
};

/// A square button with an icon: kGlass in a top bar, or solid and as high as the buttons beside
/// it.
class IconButton : public Button {
 public:
  IconButton(std::string icon, Action action, Color fill = kGlass);
};

/// What an answer, a tile or a field says about itself.
enum class Verdict { kNone, kHint, kRight, kWrong };

constexpr Verdict VerdictOf(bool right) { return right ? Verdict::kRight : Verdict::kWrong; }

constexpr Color ColorOf(Verdict verdict) {
  if (verdict == Verdict::kHint) return kHint;
  if (verdict == Verdict::kNone) return kPaper;
  return verdict == Verdict::kRight ? kRight : kWrong;
}

/// One of the answers to a question. It is silent, since the game sounds the verdict.
class OptionButton : public Button {
 public:
  OptionButton(std::string text, Action action);

  /// Colours and marks it; a right or hinted one pulses and a wrong one shakes.
  void Show(Verdict verdict);
  void ShowVerdict(bool right) { Show(right ? Verdict::kRight : Verdict::kWrong); }
  Verdict verdict() const { return verdict_; }

 private:
  Verdict verdict_ = Verdict::kNone;
};

/// A letter, a number or a short word on a rounded square: a board cell, a key, a dragged piece.
/// Its text is sized to its box.
class Tile : public Pressable {
 public:
  static constexpr float kSize = 140;
  /// Fills for cells that are not plain paper: one that is given, and one that is out of play.
  static constexpr Color kGiven = Color::Hex(0xD9D2FA);
  static constexpr Color kBlocked = Color::Hex(0x0B0730, 0.55f);

  explicit Tile(std::string text = {}, Color fill = kPaper);

  void SetText(std::string text) { label_.SetText(std::move(text)); }
  const std::string& text() const { return label_.text(); }
  Label& label() const { return label_; }
  /// Fixes the size of the text, which then no longer follows the box.
  void SetFontSize(float size);
  void SetFill(Color fill) override;
  /// Colours it; a right or hinted one pulses and a wrong one shakes.
  void Show(Verdict verdict);

 protected:
  Vec2 MeasureContent(float max_width) const override;
  bool CanShrink() const override { return true; }
  void ArrangeChildren() override;

 private:
  Label& label_;
  float fixed_font_size_ = 0;
};

}  // namespace nook::ui
