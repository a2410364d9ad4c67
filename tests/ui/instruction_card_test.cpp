/*
 * Checks that example letters are coloured without the punctuation around them: the A in "an A."
 * is marked, while the A in "A life" is an article and stays plain.
 */
#include "ui/instruction_card.h"

#include <gtest/gtest.h>

namespace nook::ui {
namespace {

TEST(InstructionCard, MarksExamplesButNotTheArticleOrThePunctuation) {
  EXPECT_EQ(WithExamplesMarked("A gap: C_T needs an A.\n\nA life is lost. A clue is free.", kHint),
            "A gap: <color=#FFC90F>C_T</color> needs an <color=#FFC90F>A</color>.\n\n"
            "A life is lost. A clue is free.");
  EXPECT_EQ(WithExamplesMarked("For \"Names with B\", (Y) or I? Not \"I\".", kHint),
            "For \"Names with <color=#FFC90F>B</color>\", (<color=#FFC90F>Y</color>) or "
            "<color=#FFC90F>I</color>? Not \"<color=#FFC90F>I</color>\".");
}

}  // namespace
}  // namespace nook::ui
