#pragma once

#include <string>
#include <string_view>

#include "ui/buttons.h"
#include "ui/surfaces.h"

namespace nook::ui {

/// Rules write their examples in capitals. This gives those words a colour.
std::string WithExamplesMarked(std::string_view rules, Color color);

/// The card that introduces a game or a test: its picture, its name and its rules.
class InstructionCard : public Card {
 public:
  struct Heading {
    std::string emoji;
    /// Picks the pastel behind the emoji, as for a Badge.
    int tint = 0;
    std::string title;
  };
  /// A compact card leaves most of the page to a demo.
  enum class Size { kFull, kCompact };

  InstructionCard(Heading heading, const std::string& rules, Size size = Size::kFull);
};

/// The main action of a page of instructions.
class StartButton : public Button {
 public:
  explicit StartButton(Action action);
};

}  // namespace nook::ui
