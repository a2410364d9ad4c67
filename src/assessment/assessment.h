#pragma once

#include "core/catalogue/game_module.h"

// What the catalogue takes from this wing, besides the page in menu/assessment_page.h.
namespace nook::assessment {

/// The scene "Assisment": it runs the test whose path is stored, be it one of ours or a HUD game.
class AssessmentScene : public Node {
 public:
  AssessmentScene();
};

GameModule DigitSpanTest();
GameModule WordListTest();
GameModule AlphabetSequenceTest();
GameModule RecallTest();
GameModule ObjectMatchTest();
GameModule ArithmeticTest();
GameModule ReactionTest();

}  // namespace nook::assessment
