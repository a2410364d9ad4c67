/*
 * Checks how Fonts lays out text: caret positions, line breaks, alignment, shrinking to fit,
 * colour markup and right-to-left script, and which characters, icons and emoji it can draw.
 * Widths are measured from sample words with the same fonts, so the expected line breaks do not
 * hang on exact glyph sizes. Carets serve as probes, since a caret's index is a character's place
 * in the text and its line and x tell where that character went.
 */
#include "engine/graphics/fonts.h"

#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace nook {
namespace {

class FontsTest : public testing::Test {
 protected:
  Fonts fonts_{Assets()};
};

TEST_F(FontsTest, CaretsRunThroughEveryCharacterAndOnePast) {
  const TextLayout layout = fonts_.Layout("fiñe", {});
  // Four characters give five carets, although ñ takes two bytes in UTF-8: carets count
  // characters, not bytes.
  ASSERT_EQ(layout.carets.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(layout.carets[i + 1].top.x, layout.carets[i].top.x);
    EXPECT_EQ(layout.CaretAt(layout.carets[i].top + Vec2{2, 10}), i);
  }
  EXPECT_NEAR(layout.carets.back().top.x, layout.size.x, 0.01);
  EXPECT_EQ(layout.CaretAt({999, 999}), 4);
  EXPECT_EQ(fonts_.Layout("", {}).carets.size(), 1u);
}

TEST_F(FontsTest, BreaksLinesWhereTheScriptAllows) {
  // A line feed at the end opens an empty line, which makes four in the third case. A hyphen and
  // the gaps between Japanese characters are proper places to break, so broke_word stays false
  // there. In the last case the long word begins right after the single o; moved to a line of its
  // own it would need three lines in all.
  const struct {
    const char* text;
    const char* widest_line;
    int lines;
    bool broke_word;
  } cases[] = {
      {"one two", "one two", 1, false},      {"one two one", "one two", 2, false},
      {"one\n\ntwo\n", "one two", 4, false}, {"well-known", "known", 2, false},
      {"oooooooo", "ooooo", 2, true},        {"日本語の文章", "日本語", 2, false},
      {"o oooooooo", "oooooo", 2, true},
  };
  for (const auto& test : cases) {
    const float width = fonts_.Measure(test.widest_line, 48).x;
    const TextLayout layout = fonts_.Layout(test.text, {.size = 48, .wrap_width = width});
    EXPECT_EQ(layout.line_count, test.lines) << test.text;
    EXPECT_EQ(layout.broke_word, test.broke_word) << test.text;
    EXPECT_LE(layout.size.x, width + 0.1f) << test.text;
    EXPECT_EQ(layout.carets.back().line, test.lines - 1) << test.text;
  }
}

TEST_F(FontsTest, EvensOutCentredParagraphsButNotWhatIsTypedOrRangedLeft) {
  const float width = fonts_.Measure("one one one one one", 48).x;
  const auto line_of_fifth_word = [&](TextFormat format) {
    format.wrap_width = width;
    const TextLayout layout = fonts_.Layout("one one one one one one\none", format);
    EXPECT_EQ(layout.line_count, 3);
    return layout.carets[16].line;
  };
  EXPECT_EQ(line_of_fifth_word({}), 1);
  EXPECT_EQ(line_of_fifth_word({.alignment = 0}), 0);
  EXPECT_EQ(line_of_fifth_word({.markup = false}), 0);
}

TEST_F(FontsTest, AlignsLinesWithoutTheBlankThatEndsThem) {
  const float width = fonts_.Measure("Mindnook", 48).x;
  const TextLayout layout = fonts_.Layout("on Mindnook", {.wrap_width = width, .alignment = 1});
  // Caret 2 stands after "on" and before the blank. If the blank counted towards the line's width,
  // the word would stop short of the right edge.
  EXPECT_NEAR(layout.carets[2].top.x, width, 0.1);
}

TEST_F(FontsTest, ShrinksRatherThanSplitAWordButNotBelowTheLeastSize) {
  const TextFormat format{.size = 64, .wrap_width = 300};
  const TextLayout fitted = fonts_.LayoutToFit("Encyclopaedia", format, {300, 500}, 32);
  EXPECT_EQ(fitted.line_count, 1);
  // Nearly the full 300 is used, so the size was not cut further than the word needs.
  EXPECT_GT(fitted.size.x, 280);
  const TextLayout cramped =
      fonts_.LayoutToFit("Far too many words for this box", format, {300, 40}, 32);
  // When even the least size is too big, the layout comes back at that size and overflows, so a
  // caller has to ask Fits.
  EXPECT_EQ(cramped.font_size, 32);
  EXPECT_FALSE(Fits(cramped, {300, 40}));
}

TEST_F(FontsTest, MarkupColoursAndTakesNoRoom) {
  const TextLayout layout = fonts_.Layout("a<color=red>b<color=#00FF00>c</color>d</color>e", {});
  ASSERT_EQ(layout.glyphs.size(), 5u);
  EXPECT_FALSE(layout.glyphs[0].color || layout.glyphs[4].color);
  EXPECT_GT(layout.glyphs[1].color.value().r, 0.9f);
  EXPECT_EQ(layout.glyphs[2].color, Color::Hex(0x00FF00));
  // Closing the inner colour returns to the red around it, not to no colour.
  EXPECT_EQ(layout.glyphs[3].color, layout.glyphs[1].color);
  // A lone bracket, a colour with too few digits and an unfinished tag are not markup and stay in
  // the text.
  EXPECT_EQ(StripMarkup("1 < 2 <color=red>x</color> <color=#12> <color="),
            "1 < 2 x <color=#12> <color=");
  EXPECT_EQ(fonts_.Layout("</color>", {.markup = false}).glyphs.size(), 8u);
}

TEST_F(FontsTest, ArabicIsJoinedAndRunsRightToLeftWithItsNumbersLeftToRight) {
  const TextLayout layout = fonts_.Layout("ببب 12", {});
  EXPECT_NEAR(layout.carets[0].top.x, layout.size.x, 0.01);
  EXPECT_LT(layout.carets[1].top.x, layout.carets[0].top.x);
  // Character 4 is the digit 1. The number stands at the left end of the line but still reads
  // rightwards, so its first caret is at 0 and the next lies further right.
  EXPECT_NEAR(layout.carets[4].top.x, 0, 0.01);
  EXPECT_GT(layout.carets[5].top.x, layout.carets[4].top.x);
  // Counted from the left the glyphs are 1, 2, the blank and three letters, so 3 is the last
  // letter and 5 the first.
  EXPECT_NE(layout.glyphs[3].index, layout.glyphs[5].index) << "first and last forms differ";
}

TEST_F(FontsTest, KnowsWhatItCanDraw) {
  for (const char* text :
       {"− × ÷ ✓ →", "Привет", "中文ひらがな", "مرحبا", "a\nb\tc", "❤️ 1️⃣ 👍🏽"}) {
    EXPECT_TRUE(fonts_.HasGlyphs(text)) << text;
  }
  // One character without a glyph is enough to fail the whole text.
  EXPECT_FALSE(fonts_.HasGlyphs("a\U00013000"));
  EXPECT_TRUE(fonts_.HasIcon("lightbulb"));
  EXPECT_FALSE(fonts_.HasIcon("lightbulb_of_no_kind"));
  for (const char* emoji : {"🧩", "❤️", "☀", "🇯🇵", "👩‍🚀"})
    EXPECT_TRUE(fonts_.HasEmoji(emoji)) << emoji;
  EXPECT_FALSE(fonts_.HasEmoji("A"));
}

TEST(FontsWithoutFilesTest, LogsAndCarriesOn) {
  // Set up before the fonts, so that messages from their construction are caught too.
  LogCapture log;
  Fonts fonts{Assets("/no/such/folder")};
  EXPECT_FALSE(fonts.HasGlyphs("a"));
  EXPECT_TRUE(log.Contains("main.ttf"));
}

}  // namespace
}  // namespace nook
