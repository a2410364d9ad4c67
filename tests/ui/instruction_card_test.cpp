#include "ui/instruction_card.h"

#include <gtest/gtest.h>

namespace nook::ui {
namespace {

TEST(InstructionCard, MarksExamplesButNotTheArticleOrThePunctuation) {
  EXPECT_EQ(WithExamplesMarked("A gap: C_T needs an A.\n\nA life is lost. A clue is free.", kHint),
            "A gap: <color=#FFC90F>C_T</color> needs an <color=#FFC90F>A</color>.\n\n"
            "A life is lost. A clue is free.");
}

}  // namespace
}  // namespace nook::ui
