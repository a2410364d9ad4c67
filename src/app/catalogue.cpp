#include "app/catalogue.h"

#include "arcade/numbox/controller.h"
#include "arcade/oneline/controller.h"
#include "arcade/runner/controller.h"
#include "arcade/splash/splash.h"
#include "arcade/sudoku/controller.h"
#include "arcade/watersort/controller.h"
#include "core/catalogue/game_creator_controller.h"
#include "games/words/trivia/controller.h"
#include "hub/main_scene.h"
#include "hub/splash.h"

// Game numbers are stored on the player's device: add entries at the end, and never reorder them.

namespace nook {
namespace {

std::vector<GameRow> Quizzes() {
  return {
      {"HALF WORDS", "🧩"},

      {"HIDDEN ALPHABETS", "🔍"},

      {"LOVE - HATE", "💞"},

      {"TRIVIA", "🎓", words::TriviaGame()},
  };
}

std::vector<GameRow> BrainPuzzles() {
  return {
      {"MATH PUZZLES", "🧮"},

      {"SHAPE PUZZLES", "🔷"},

      {"CLOCK PUZZLES", "⏰"},

      {"TIC-TOK PUZZLES", "🎲"},

      {"ATTENTION", "🎯"},

      {"ANALOGIES", "⚖️"},

      {"PICTURE MEMORY", "🖼️"},

      {"SPATIAL CLOCK", "🕰️"},

      {"SPATIAL GRID", "🗺️"},
  };
}

std::vector<GameRow> StandAloneGames() {
  return {
      {"LINE PUZZLES", "✏️", {}, SceneRoute{"OneLine"}},
      {"WATER SORT", "🧪", {}, SceneRoute{"WaterSort"}},
      {"SUDUKO", "🔢", {}, SceneRoute{"SudukoGame", 1}},
      {"FRANTIC TALLY", "🚀", {}, SceneRoute{"NumberHubSplash", 0}},
      {"MERGE PLUS", "💎", {}, SceneRoute{"NumberHubSplash", 1}},
      {"CONNECT", "🔗", {}, SceneRoute{"NumberHubSplash", 2}},
  };
}

std::vector<GameRow> TimedWordGames() {
  return {
      {"ROWS AND COLUMNS", "🏛️"},

      {"RHYME TIME", "🎤"},

      {"WORD FLOW", "🌊"},

      {"VOLVOGRAMS", "🔄"},

      {"NAME THE CHILD", "👶"},

      {"CONTINUOUS WORDS", "🚂"},

      {"WORDS IN WORDS", "🪆"},

      {"ANAGRAM GRID", "🔠"},

      {"CROSSWORDS", "📰"},

      {"ALPHABET TREASURES", "👑"},

      {"VOWEL WORDS", "🦉"},

      {"NINE WORDS", "🐈"},

      {"LETTER CHANGE", "🦎"},
  };
}

std::vector<GameRow> WordPuzzles() {
  return {
      {"SENTENCE MAKER", "💬"},

      {"WORD RHYME", "🎶"},

      {"WORD CREATION", "🌱"},

      {"SPEED WORD", "⚡"},

      {"WORKING IT OUT", "🤔"},

      {"WORD PLUS WORDS", "🧱"},

      {"POETRY", "🪶"},

      {"THREE LETTERS", "☘️"},

      {"SYLLABLE WORDS", "🥁"},

      {"WORD TRAIL", "🐾"},

      {"SQUID SHAPES", "🦑"},

      {"CLUES", "🕵️"},

      {"LETTER BOXES", "📦"},

      {"DIAMOND WORDS", "💠"},

      {"MISSING LETTER", "❓"},

      {"LETTER SHUFFLE", "🃏"},

      {"LETTER SWAP", "🔀"},
  };
}

std::vector<TestRow> AssessmentTests() {
  return {
      {"UI/Assisment/AttentionMentalControl/NumberForwardBackward"},

      {"UI/Assisment/AttentionMentalControl/WordList"},

      {"UI/Assisment/AttentionMentalControl/AlphabetSequnce"},

      {"UI/Assisment/Memory/MemoryModule"},

      {"UI/Assisment/ReasoningAndCalculation/ReasoningAnalogy"},

      {"UI/Assisment/ReasoningAndCalculation/ReasoningObjectMatch"},

      {"UI/Assisment/ReasoningAndCalculation/ReasoningMathCalculation"},

      {"UI/Assisment/Reaction/ReactionTime"},

      {"UI/Assisment/SPATIALPROCESSING/SpatialTicTac"},

      {"UI/Assisment/SPATIALPROCESSING/SpatialClock"},
  };
}

std::vector<SceneRow> SceneRows() {
  return {
      {"Loading"},

      {"MainMenu"},

      {"Games", FactoryOf<GameCreatorController>()},

      {"Assisment"},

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

Catalogue MakeCatalogue() {
  return {.scenes = SceneRows(),
          .groups = {{"Word quizzes", Quizzes()},
                     {"Brain puzzles", BrainPuzzles()},
                     {"Numbers and logic", StandAloneGames()},
                     {"Against the clock", TimedWordGames()},
                     {"Word puzzles", WordPuzzles()}},
          .tests = AssessmentTests()};
}

}  // namespace nook
