#pragma once

#include <string>

#include "ui/buttons.h"

namespace nook::ui {

/// A whole screen as a column inside the margins: a top bar, something of height kFill, and the
/// main action at the bottom. Add dialogs beside it, or to it as overlays.
class Page : public Node {
 public:
  explicit Page(float gap = kGap);
};

/// An icon and a number on a dark pill: the hints, the lives, a score.
class CounterPill : public Node {
 public:
  CounterPill(std::string icon, Color icon_color, int value = 0);

  /// Gives a little bump when the number changes on screen.
  void SetValue(int value);
  int value() const { return value_; }
  /// Makes it a button, and shows a plus to say so.
  void SetAction(Action action);
  Label& label() const { return label_; }
  Icon& icon() const { return icon_; }

 private:
  Box& pill_;
  Icon& icon_;
  Label& label_;
  int value_;
};

/// The way out on the left, a short title beside it, and counters or buttons on the right.
class TopBar : public Node {
 public:
  /// The back key does what the button does. Without an action there is no button.
  explicit TopBar(Action way_out = {}, std::string title = {}, std::string icon = "arrow_back");

  void SetTitle(std::string title) { title_.SetText(std::move(title)); }
  Label& title() const { return title_; }
  /// Named "Back".
  IconButton& way_out() const { return way_out_; }
  /// A row to add to.
  Node& right() const { return right_; }

 private:
  IconButton& way_out_;
  Label& title_;
  Node& right_;
};

}  // namespace nook::ui
