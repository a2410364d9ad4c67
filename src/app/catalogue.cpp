/*
 * Builds the tables of everything a player can open: games in named groups, assessment tests, and
 * scenes by name. One helper makes each table and returns it by value, and MakeCatalogue puts them
 * together with a maker for the assessment page. A game row holds either a game made by that
 * game's own module or a route to a scene. Routes refer to scenes by string, so StandAloneGames
 * and SceneRows have to agree on the spelling.
 */
#include "app/catalogue.h"

#include "arcade/numbox/controller.h"
#include "arcade/oneline/controller.h"
#include "arcade/runner/controller.h"
#include "arcade/splash/splash.h"
#include "arcade/sudoku/controller.h"
#include "arcade/watersort/controller.h"
#include "assessment/assessment.h"
#include "assessment/chain.h"
#include "assessment/menu/assessment_page.h"
#include "core/catalogue/game_creator_controller.h"
#include "core/menu/loading_screen.h"
#include "core/menu/main_menu.h"
#include "games/puzzles/puzzle_games.h"
#include "games/words/clues/controller.h"
#include "games/words/diamond_words/controller.h"
#include "games/words/half_words/controller.h"
#include "games/words/hidden_alphabets/controller.h"
#include "games/words/letter_boxes/controller.h"
#include "games/words/letter_shuffle/controller.h"
#include "games/words/letter_swap/controller.h"
#include "games/words/love_hate/controller.h"
#include "games/words/missing_letter/controller.h"
#include "games/words/poetry/controller.h"
#include "games/words/sentence_maker/controller.h"
#include "games/words/speed_word/controller.h"
#include "games/words/squid_shapes/controller.h"
#include "games/words/syllable_words/controller.h"
#include "games/words/three_letters/controller.h"
#include "games/words/trivia/controller.h"
#include "games/words/word_creation/controller.h"
#include "games/words/word_plus_words/controller.h"
#include "games/words/word_rhyme/controller.h"
#include "games/words/word_trail/controller.h"
#include "games/words/working_it_out/controller.h"
#include "games/words_timed/alphabet_treasures/controller.h"
#include "games/words_timed/anagram_grid/controller.h"
#include "games/words_timed/continuous_words/controller.h"
#include "games/words_timed/crosswords/controller.h"
#include "games/words_timed/letter_change/controller.h"
#include "games/words_timed/name_the_child/controller.h"
#include "games/words_timed/nine_words/controller.h"
#include "games/words_timed/rhyme_time/controller.h"
#include "games/words_timed/rows_and_columns/controller.h"
#include "games/words_timed/volvograms/controller.h"
#include "games/words_timed/vowel_words/controller.h"
#include "games/words_timed/word_flow/controller.h"
#include "games/words_timed/words_in_words/controller.h"
#include "hub/main_scene.h"
#include "hub/splash.h"

// Game numbers are stored on the player's device: add entries at the end, and never reorder them.

namespace nook {
namespace {

// Each row gives a title, a symbol and the game itself, which the call at the end of the row makes
// afresh for this list.
std::vector<GameRow> Quizzes() {
  return {
      {"HALF WORDS", "🧩", words::HalfWordsGame()},
      {"HIDDEN ALPHABETS", "🔍", words::HiddenAlphabetsGame()},
      {"LOVE - HATE", "💞", words::LoveHateGame()},
      {"TRIVIA", "🎓", words::TriviaGame()},
  };
}

// The analogy, spatial clock and spatial grid puzzles have counterparts in AssessmentTests. Those
// are made by other functions, so a change to the rows here leaves the tests as they are.
std::vector<GameRow> BrainPuzzles() {
  return {
      {"MATH PUZZLES", "🧮", puzzles::MathPuzzlesGame()},
      {"SHAPE PUZZLES", "🔷", puzzles::ShapePuzzlesGame()},
      {"CLOCK PUZZLES", "⏰", puzzles::ClockPuzzlesGame()},
      {"TIC-TOK PUZZLES", "🎲", puzzles::TicTokPuzzlesGame()},
      {"ATTENTION", "🎯", puzzles::ConcentrationGame()},
      {"ANALOGIES", "⚖️", puzzles::AnalogyGame()},
      {"PICTURE MEMORY", "🖼️", puzzles::PictureMemoryGame()},
      {"SPATIAL CLOCK", "🕰️", puzzles::SpatialClockGame()},
      {"SPATIAL GRID", "🗺️", puzzles::SpatialGridGame()},
  };
}

// These rows leave the game empty and give a route instead. The first part of a route must equal a
// name in SceneRows letter for letter: "SudukoGame" is spelled that way in both places, and
// correcting only one of them would break the link.
std::vector<GameRow> StandAloneGames() {
  // Three rows lead to the one scene "NumberHubSplash" and differ only in the number beside it:
  // FRANTIC TALLY passes 0, MERGE PLUS 1 and CONNECT 2. If two of these numbers are swapped, each
  // title leads to the other's route.
  return {
      {"LINE PUZZLES", "✏️", {}, SceneRoute{"OneLine"}},
      {"WATER SORT", "🧪", {}, SceneRoute{"WaterSort"}},
      {"SUDUKO", "🔢", {}, SceneRoute{"SudukoGame", 1}},
      {"FRANTIC TALLY", "🚀", {}, SceneRoute{"NumberHubSplash", 0}},
      {"MERGE PLUS", "💎", {}, SceneRoute{"NumberHubSplash", 1}},
      {"CONNECT", "🔗", {}, SceneRoute{"NumberHubSplash", 2}},
  };
}

// The games here come from the namespace words_timed and those of WordPuzzles from words, so a
// game that moves between the two lists also changes its place in both.
std::vector<GameRow> TimedWordGames() {
  return {
      {"ROWS AND COLUMNS", "🏛️", words_timed::RowsAndColumnsGame()},
      {"RHYME TIME", "🎤", words_timed::RhymeTimeGame()},
      {"WORD FLOW", "🌊", words_timed::WordFlowGame()},
      {"VOLVOGRAMS", "🔄", words_timed::VolvogramsGame()},
      {"NAME THE CHILD", "👶", words_timed::NameTheChildGame()},
      {"CONTINUOUS WORDS", "🚂", words_timed::ContinuousWordsGame()},
      {"WORDS IN WORDS", "🪆", words_timed::WordsInWordsGame()},
      {"ANAGRAM GRID", "🔠", words_timed::AnagramGridGame()},
      {"CROSSWORDS", "📰", words_timed::CrosswordsGame()},
      {"ALPHABET TREASURES", "👑", words_timed::AlphabetTreasuresGame()},
      {"VOWEL WORDS", "🦉", words_timed::VowelWordsGame()},
      {"NINE WORDS", "🐈", words_timed::NineWordsGame()},
      {"LETTER CHANGE", "🦎", words_timed::LetterChangeGame()},
  };
}

std::vector<GameRow> WordPuzzles() {
  return {
      {"SENTENCE MAKER", "💬", words::SentenceMakerGame()},
      {"WORD RHYME", "🎶", words::WordRhymeGame()},
      {"WORD CREATION", "🌱", words::WordCreationGame()},
      {"SPEED WORD", "⚡", words::SpeedWordGame()},
      {"WORKING IT OUT", "🤔", words::WorkingItOutGame()},
      {"WORD PLUS WORDS", "🧱", words::WordPlusWordsGame()},
      {"POETRY", "🪶", words::PoetryGame()},
      {"THREE LETTERS", "☘️", words::ThreeLettersGame()},
      {"SYLLABLE WORDS", "🥁", words::SyllableWordsGame()},
      {"WORD TRAIL", "🐾", words::WordTrailGame()},
      {"SQUID SHAPES", "🦑", words::SquidShapesGame()},
      {"CLUES", "🕵️", words::CluesGame()},
      {"LETTER BOXES", "📦", words::LetterBoxesGame()},
      {"DIAMOND WORDS", "💠", words::DiamondWordsGame()},
      {"MISSING LETTER", "❓", words::MissingLetterGame()},
      {"LETTER SHUFFLE", "🃏", words::LetterShuffleGame()},
      {"LETTER SWAP", "🔀", words::LetterSwapGame()},
  };
}

// Pairs each test with the constant of its module. The using directive stays inside the function,
// which keeps the names of the assessment namespace out of the other tables.
std::vector<TestRow> AssessmentTests() {
  using namespace assessment;
  // Two rows share each line, and the list runs across before it runs down: digit span, word list,
  // alphabet, recall and so on.
  return {
      {kDigitSpanModule, DigitSpanTest()},       {kWordListModule, WordListTest()},
      {kAlphabetModule, AlphabetSequenceTest()}, {kRecallModule, RecallTest()},
      {kAnalogyModule, puzzles::AnalogyTest()},  {kObjectMatchModule, ObjectMatchTest()},
      {kArithmeticModule, ArithmeticTest()},     {kReactionModule, ReactionTest()},
      {kGridModule, puzzles::SpatialGridTest()}, {kClockModule, puzzles::SpatialClockTest()},
  };
}

// Ties each scene name to the class that plays it. The names are keys, not text for the player, so
// their spelling must stay in step with the routes above, with "firstScene" in the settings and
// with calls that load a scene by name. The compiler cannot notice a mismatch between two strings;
// it shows only at run time.
std::vector<SceneRow> SceneRows() {
  return {
      {"Loading", FactoryOf<LoadingSceneController>()},
      {"MainMenu", FactoryOf<MainMenu>()},
      {"Games", FactoryOf<GameCreatorController>()},
      {"Assisment", FactoryOf<assessment::AssessmentScene>()},
      {"Runner", FactoryOf<arcade::runner::TimerUI>()},
      {"NumberHubSplash", FactoryOf<hub::HubSplash>()},
      {"MainScene", FactoryOf<hub::MainScene>()},
      {"SudukoGame", FactoryOf<arcade::sudoku::SudokuMainMenu>()},
      {"WaterSort", FactoryOf<arcade::watersort::UIManager>()},
      {"OneLine", FactoryOf<arcade::oneline::WindowManager>()},
      {"NumberBox", FactoryOf<arcade::numbox::NumberBoxController>()},
      {"ConsentSplash", FactoryOf<arcade::Splash>()},
  };
}

}  // namespace

// The fields are named in the order in which Catalogue declares them, as the language demands;
// reordering that struct means reordering this list too.
Catalogue MakeCatalogue() {
  return {.scenes = SceneRows(),
          .groups = {{"Word quizzes", Quizzes()},
                     {"Brain puzzles", BrainPuzzles()},
                     {"Numbers and logic", StandAloneGames()},
                     {"Against the clock", TimedWordGames()},
                     {"Word puzzles", WordPuzzles()}},
          .tests = AssessmentTests(),
          .assessment_page = [](Action go_back, Action show_loading_screen) {
            // The page is made when this is called, not with the catalogue. The lambda captures
            // nothing, so it can be called repeatedly, and each call hands its caller a new page
            // that the caller owns.
            return std::make_unique<assessment::AssessmentPage>(go_back, show_loading_screen);
          }};
}

}  // namespace nook
