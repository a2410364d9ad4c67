/*
 * Plays the typed word games on their real screens: a test opens a game with Begin, types, taps or
 * drags through the driver and the player, then asks AwaitEnd whether the level was won. Right
 * answers are often taken from the level's own hints, so they follow the level data. Hint returns
 * what one press cost, and 0 means that nothing was charged. Where a level has several questions,
 * AwaitQuestion must come before the next input, or that input could reach the old question.
 */
#include "engine/base/strings.h"
#include "games/words_timed/alphabet_treasures/level.h"
#include "games/words_timed/continuous_words/level.h"
#include "games/words_timed/letter_change/level.h"
#include "games/words_timed/timed_test.h"
#include "games/words_timed/volvograms/level.h"
#include "games/words_timed/vowel_words/level.h"

namespace nook::words_timed {
namespace {

constexpr char kEmptyBox[] = "Enter value in Empty Box";

using TypedGames = TimedTest;

// Field 0 is given the answer listed for field 1, so answers may come in any order. Once accepted
// it can no longer be edited, and entering it again elsewhere ends the level.
TEST_F(TypedGames, AnAcceptedVolvogramIsLockedButItsRepeatLoses) {
  Begin("VOLVOGRAMS");
  const std::string answer = player.Level<VolvogramData>().hints.OptionAt(0, 1);
  // A blank alone counts as an empty box: the player gets the message and the level goes on.
  player.Enter(0, " ");
  driver.Until(kEmptyBox, 1);
  player.Enter(0, ToLower(answer));
  driver.Tap(Field(0));
  driver.Type("X");
  driver.Key(Key::kEnter);
  EXPECT_EQ(Field(0).text(), answer);
  EXPECT_TRUE(frame().playing());
  player.Enter(1, answer);
  EXPECT_FALSE(player.AwaitEnd());
}

// Field 1 already holds the first answer and field 0 a half-typed one, so a hint has to replace
// the fragment without repeating the given word. The next press is free, and a charge follows only
// after the field is tapped again.
TEST_F(TypedGames, TheVolvogramHintEntersOnlyWhatIsMissing) {
  Begin("VOLVOGRAMS");
  const HintLevelData hints = player.Level<VolvogramData>().hints;
  player.Enter(1, hints.OptionAt(0, 0));
  driver.Fill(Field(0), "HAL");
  EXPECT_EQ(Hint(), 1);
  EXPECT_EQ(Hint(), 0);
  driver.TapWhenReady(Field(0));
  EXPECT_EQ(Hint(), 1);

  player.AwaitQuestion(1);
  Texts letters = hints.OptionsAt(VolvogramData::kGridHints);
  // The selected slot decides where the first of the two hints goes, which is why slot 2 shows its
  // own letter and not slot 0.
  driver.TapWhenReady(Slot(2));
  EXPECT_EQ(Hint() + Hint(), 2);
  EXPECT_EQ(Slot(2).hint(), letters[2]);

  // A wrong grid stays in play.
  const std::string first = std::exchange(letters[0], "Q");
  // The exchange put Q in place of the first letter and kept the right one in `first`, so the full
  // grid is wrong in slot 0 alone. Changing that one tile then wins.
  player.PlaceAll(letters);
  Lift(0);
  player.Place(first, 0);
  EXPECT_TRUE(player.AwaitEnd());
}

// Each Begin opens the level afresh. Submitting an untouched field loses, and so does submitting
// one that held the answer but was emptied afterwards; an earlier right entry is not remembered.
TEST_F(TypedGames, ContinuousWordsSubmitsWhatTheFieldHoldsThen) {
  Begin("CONTINUOUS WORDS");
  player.Submit();
  EXPECT_FALSE(player.AwaitEnd());

  Begin("CONTINUOUS WORDS");
  player.Enter(0, player.Level<ContinuousWordsData>().data.answerOption);
  player.Enter(0, "");
  player.Submit();
  EXPECT_FALSE(player.AwaitEnd());

  Begin("CONTINUOUS WORDS");
  EXPECT_EQ(Hint(), 1);
  EXPECT_EQ(Hint(), 0);
  player.Submit();
  EXPECT_TRUE(player.AwaitEnd());
}

TEST_F(TypedGames, AlphabetTreasuresLosesOnAWrongOrRepeatedWord) {
  // In turn: a repeat, a real word that misses the question, and letters that form no word.
  for (const char* second : {"bear", "cat", "bzzq"}) {
    Begin("ALPHABET TREASURES");
    // The blank after the word is dropped, and the accepted word passes the focus on to the next
    // field.
    player.Enter(0, "bear ");
    EXPECT_TRUE(Field(1).focused());
    player.Enter(1, second);
    EXPECT_FALSE(player.AwaitEnd()) << second;
  }
}

TEST_F(TypedGames, AfterEnterInAnEmptyBoxTheNextLettersGoIntoIt) {
  for (const char* game : {"ALPHABET TREASURES", "VOLVOGRAMS", "NINE WORDS", "VOWEL WORDS"}) {
    Begin(game);
    driver.Tap(Field(0));
    driver.Key(Key::kEnter);
    driver.Type("b");
    EXPECT_EQ(ToUpper(Field(0).text()), "B") << game;
  }
}

// The word entered first takes one answer, and "bu" is left half typed in the next field. Eight
// paid hints must finish the level, seven in the loop and the winning one after it; a hint wasted
// on either word would upset that count.
TEST_F(TypedGames, AlphabetTreasuresHintsPassOverGivenAndHalfTypedWords) {
  Begin("ALPHABET TREASURES");
  player.Enter(0, player.Level<AlphabetTeasuresData>().hints.OptionAt(0, 0));
  driver.Type("bu");
  for (int answer = 1; answer < 8; ++answer) EXPECT_EQ(Hint(), 1);
  // The last hint wins the level, and its bonus of five is paid with it.
  EXPECT_EQ(Hint(), 1 - 5);
  EXPECT_TRUE(player.AwaitEnd());
}

TEST_F(TypedGames, ASentenceWithAStrayBlankStaysOpenAndThePlayerIsToldWhy) {
  Begin("ALPHABET TREASURES", 4);
  // Six hints answer everything before question 2, the sentence. Its trailing blank leads to a
  // message instead of a loss, so the same words can be entered again.
  for (int answer = 0; answer < 6; ++answer) Hint();
  player.AwaitQuestion(2);
  player.Enter(0, "tim talks ");
  driver.Until("Take out the extra space.", 1);
  player.Enter(0, "tim talks");
  EXPECT_TRUE(player.AwaitEnd());
}

// Submit opens once all three fields are filled, and "cat" in two of them still passes the
// question. On the next question Submit is open from the start, so pressing it with empty fields
// loses.
TEST_F(TypedGames, VowelWordsKeepsSubmitOpenAndItsLastHintAcrossQuestions) {
  Begin("VOWEL WORDS");
  EXPECT_EQ(Hint(), 1);
  player.Enter(1, "cat");
  EXPECT_FALSE(driver.CanTap("SubmitButton"));
  player.Enter(2, "cat");
  // The place is kept so that the second tap lands there whatever the button is doing by then.
  // That tap must not submit question 1 as well, which the two seconds of waiting would reveal.
  const Vec2 submit = driver.Get("SubmitButton").WorldPosition();
  driver.Tap(submit);
  driver.Tap(submit);

  player.AwaitQuestion(1);
  driver.Wait(2);
  EXPECT_EQ(frame().question(), 1);
  EXPECT_EQ(Hint(), 0);
  player.Submit();
  EXPECT_FALSE(player.AwaitEnd());
}

TEST_F(TypedGames, VowelWordsLosesOnOneWordWithoutTheVowel) {
  Begin("VOWEL WORDS");
  player.EnterAll({"cat", "dog", "hat"});
  player.Submit();
  EXPECT_FALSE(player.AwaitEnd());
}

TEST_F(TypedGames, NineWordsLosesOnAFieldThatWasEmptiedOrBreaksTheRule) {
  for (const char* last : {"", "jam"}) {
    Begin("NINE WORDS");
    EXPECT_FALSE(driver.Shows("HintButton"));
    // Eight words leave Submit closed and the ninth opens it. Emptying or changing the last field
    // does not close it again, so the check at submission has to catch the change.
    player.EnterAll(SplitWords("ant bee cat dog eel fox gnu hen"));
    EXPECT_FALSE(driver.CanTap("SubmitButton"));
    player.Enter(8, "ibis");
    player.Enter(8, last);
    player.Submit();
    EXPECT_FALSE(player.AwaitEnd());
  }
}

// Opens the level in the constructor, which works because the driver and player of the base class
// exist by then. The hints are copied, so they can be used on later questions too.
class LetterChange : public TimedTest {
 protected:
  LetterChange() {
    Begin("LETTER CHANGE");
    hints = player.Level<LetterChangeLevelData>().hints;
  }
  // Types the first question's answers on the screen keys, in the order given, so a test can
  // choose which field is completed last.
  void TypeRight(std::initializer_list<int> fields) {
    for (const int field : fields) player.TypeOnKeys(field, hints.OptionAt(0, field));
  }

  HintLevelData hints;
};

// A right word is not locked here. The level is judged when the last field is filled, by what the
// fields hold at that moment.
TEST_F(LetterChange, ARightWordEditedIntoAWrongOneLoses) {
  TypeRight({0});
  driver.Tap("Backspace");
  driver.Tap("Key Q");
  TypeRight({1, 2, 3});
  EXPECT_FALSE(player.AwaitEnd());
}

TEST_F(LetterChange, AnErasedWrongWordIsForgottenAndHintsFollowTheSet) {
  // The field takes three letters and drops the fourth Q, so three backspaces empty it. Filling
  // field 0 last shows that the erased word left no mark against the player.
  player.TypeOnKeys(0, "QQQQ");
  EXPECT_EQ(Field(0).text(), "QQQ");
  for (int letter = 0; letter < 3; ++letter) driver.Tap("Backspace");
  driver.Until(kEmptyBox, 1);
  TypeRight({1, 2, 3, 0});

  player.AwaitQuestion(1);
  // Leaves a stray letter in the field, which the hint must replace with the whole word.
  driver.Tap("Key A");
  EXPECT_EQ(Hint() + Hint(), 2);
  EXPECT_EQ(Field(0).text(), hints.OptionAt(1, 0));
}

}  // namespace
}  // namespace nook::words_timed
