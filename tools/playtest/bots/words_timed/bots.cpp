// The bots of the timed word games. They play what the hints would show, so each win also proves
// that following the hints does not lose that level.

#include "core/words/lexicon.h"
#include "engine/base/strings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "games/words_timed/alphabet_treasures/level.h"
#include "games/words_timed/anagram_grid/level.h"
#include "games/words_timed/continuous_words/level.h"
#include "games/words_timed/crosswords/level.h"
#include "games/words_timed/letter_change/level.h"
#include "games/words_timed/name_the_child/level.h"
#include "games/words_timed/nine_words/rules.h"
#include "games/words_timed/rhyme_time/level.h"
#include "games/words_timed/rows_and_columns/level.h"
#include "games/words_timed/volvograms/level.h"
#include "games/words_timed/vowel_words/level.h"
#include "games/words_timed/word_flow/level.h"
#include "games/words_timed/words_in_words/level.h"
#include "playtest/bot.h"
#include "playtest/bots/words_timed/timed_player.h"

namespace nook::playtest {
namespace {

using namespace words_timed;

/// Makes a bot of the moves between the instruction and the win screen.
template <class Data>
BotInfo Playing(std::string_view name,
                void (*play)(Driver&, const TimedPlayer&, const TimedLevel<Data>&)) {
  // The function pointer is copied into the closure, which can thus run long after this call. The
  // level is loaded only when the bot plays, after Begin, so it is the one open at that moment,
  // and it lives until play returns.
  return {.name = std::string(name), .solve = [play](Driver& driver) {
            const TimedPlayer player(driver);
            player.Begin();
            play(driver, player, player.Level<Data>());
            player.AwaitWin();
          }};
}

// Hint number n belongs into slot n. Nothing is pressed afterwards, so the game has to end the
// level by itself once the last tile is in place.
template <class Data>
void FillSlots(Driver&, const TimedPlayer& player, const TimedLevel<Data>& level) {
  player.PlaceAll(level.hints.All());
}

// The same for games that judge the slots only when asked to.
template <class Data>
void FillSlotsAndSubmit(Driver&, const TimedPlayer& player, const TimedLevel<Data>& level) {
  player.PlaceAll(level.hints.All());
  player.Submit();
}

// The level has two parts. The clues are typed first, and their hints are numbered from 0 like the
// clues; the grid then comes up as question 1, and its tiles have a hint index of their own,
// kGridHints.
void Volvograms(Driver& driver, const TimedPlayer& player, const TimedLevel<VolvogramData>& level) {
  for (int clue = 0; clue < Count(level.data.questionData); ++clue) {
    if (clue + 1 == Count(level.data.questionData)) driver.Checkpoint("clues");
    // The fields are numbered from 0 again for each clue. OpenField takes the newest of a name, so
    // fields left from earlier clues do not get in the way.
    player.EnterAll(level.hints.OptionsAt(clue));
  }
  player.AwaitQuestion(1);
  player.PlaceAll(level.hints.OptionsAt(VolvogramData::kGridHints));
}

// Slots count from 0 in each question, so the wait is what keeps tiles from being dragged into the
// slots of the question before.
void NameTheChild(Driver&, const TimedPlayer& player,
                  const TimedLevel<MarriedWithChildernData>& level) {
  for (int question = 0; question < Count(level.data.marriedWithChildernQuestions); ++question) {
    player.AwaitQuestion(question);
    player.PlaceAll(level.hints.OptionsAt(question));
  }
}

/// Taps between the letters and types each blank, as a player does.
void ContinuousWords(Driver& driver, const TimedPlayer& player,
                     const TimedLevel<ContinuousWordsData>& level) {
  const auto& field = driver.Get<InputField>();
  // While the field is still moving, a rectangle read from its label would be out of date by the
  // time of the tap.
  driver.Until([&] { return !field.IsTweening(); }, "the sentence");
  const std::string answer = level.hints.AnswerAt(0);
  for (int place = 0; place < Count(answer); ++place) {
    // Blanks are put in from left to right, so the field always agrees with the answer up to
    // place, and place is the index of the letter that has to move on. For "WE GO" the field reads
    // WEGO, place 2 is the G, and a blank typed before it completes the sentence.
    if (answer[place] != ' ') continue;
    // One unit inside the left edge is nearer to the front of the letter than to its end, so the
    // cursor lands before it.
    const Rect letter = field.label().CharacterRect(place);
    driver.Tap(field.label().ToWorld({letter.x + 1, letter.centre().y}));
    driver.Type(" ");
    driver.Checkpoint("play");
  }
  player.Submit();
}

void AlphabetTreasures(Driver& driver, const TimedPlayer& player,
                       const TimedLevel<AlphabetTeasuresData>& level) {
  for (int question = 0; question < Count(level.data.QuestionsData); ++question) {
    player.AwaitQuestion(question);
    for (int field = 0; field < level.data.QuestionsData[question].TotalWord; ++field) {
      // One word is in by now, and the second is still to come.
      if (field == 1) driver.Checkpoint("play");
      player.Enter(field, level.hints.OptionAt(question, field));
    }
  }
}

void VowelWords(Driver& driver, const TimedPlayer& player,
                const TimedLevel<VowelWordsData>& level) {
  for (int question = 0; question < Count(level.data.Questions); ++question) {
    player.AwaitQuestion(question);
    player.EnterAll(level.hints.OptionsAt(question));
    // Before Submit, so that the picture shows the filled fields and not what follows them.
    driver.Checkpoint("play");
    player.Submit();
  }
}

/// This game has no hints, so its bot takes the most used words that fit.
void NineWords(Driver& driver, const TimedPlayer& player, const TimedLevel<NineWordsData>& level) {
  // The list has one word a line, and its order decides which fitting word is taken.
  const Texts common = SplitLines(driver.engine().assets().ReadText(dictionary::kCommon));
  Texts words;
  for (int field = 0; field < Count(level.data.wordsData); ++field) {
    // Each field takes the first word that fits it and that no earlier field has. A choice is not
    // taken back, so a failure means that nothing is left for this field beside the words already
    // chosen.
    const auto word = std::ranges::find_if(common, [&](const std::string& candidate) {
      return FitsField(level.data, field, candidate) && !Has(words, candidate);
    });
    // Fail throws, so the end of the list is never dereferenced below.
    if (word == common.end()) driver.Fail(fmt::format("no word fits field {}", field));
    words.push_back(*word);
  }
  // Typing starts only when a word has been found for each field.
  player.EnterAll(words);
  driver.Checkpoint("play");
  player.Submit();
}

void LetterChange(Driver& driver, const TimedPlayer& player,
                  const TimedLevel<LetterChangeLevelData>& level) {
  for (int set = 0; set < Count(level.data.letterChangeQuestionsContainer); ++set) {
    player.AwaitQuestion(set);
    for (int field = 0; field < LetterChangeQuestionsContainer::kWords; ++field) {
      // Two words of the set are in at this point.
      if (field == 2) driver.Checkpoint("play");
      // The letters go in through the keys on the screen, and no Enter follows, unlike in the
      // games that use Enter.
      player.TypeOnKeys(field, level.hints.OptionAt(set, field));
    }
  }
}

// Playing learns the type of the level data from the signature of the function. The two templates
// fit many types, so here they must name theirs.
const Bot kBots[] = {
    Bot(Playing("ROWS AND COLUMNS", FillSlotsAndSubmit<RowsAndColomnsData>)),
    Bot(Playing("RHYME TIME", FillSlots<RymeTimeData>)),
    Bot(Playing("WORD FLOW", FillSlots<WordFlowData>)),
    Bot(Playing("VOLVOGRAMS", Volvograms)),
    Bot(Playing("NAME THE CHILD", NameTheChild)),
    Bot(Playing("CONTINUOUS WORDS", ContinuousWords)),
    Bot(Playing("WORDS IN WORDS", FillSlots<WordsinWordsData>)),
    Bot(Playing("ANAGRAM GRID", FillSlotsAndSubmit<AnagramGridData>)),
    Bot(Playing("CROSSWORDS", FillSlotsAndSubmit<XWordsData>)),
    Bot(Playing("ALPHABET TREASURES", AlphabetTreasures)),
    Bot(Playing("VOWEL WORDS", VowelWords)),
    Bot(Playing("NINE WORDS", NineWords)),
    Bot(Playing("LETTER CHANGE", LetterChange)),
};

}  // namespace
}  // namespace nook::playtest
