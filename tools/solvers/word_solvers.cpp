/*
 * Two exhaustive depth-first searches over word puzzles. CompleteChain extends a copy of the chain
 * at each step and stops at the first success, while CountFrom places the pieces in order on one
 * shared board, takes each back after trying it, and adds up all the solutions.
 */
#include "solvers/word_solvers.h"

#include "engine/base/strings.h"
#include "games/words/squid_shapes/rules.h"

namespace nook::solvers {
namespace {

bool FullRowsAreWords(const Texts& letters, int width, const WordList& list) {
  for (auto row = letters.begin(); row != letters.end(); row += width) {
    const std::string word = Join(Texts(row, row + width), "");
    // Empty cells add nothing to the word, so a row with gaps comes out shorter than the width and
    // passes for now: "c", "a", "", "t" gives 3 letters of 4.
    if (Count(word) == width && !list.Contains(word)) return false;
  }
  return true;
}

int CountFrom(int piece, words::SquidBoard& board, const words::SquidQuestions& question,
              const WordList& list) {
  const Texts letters = board.Letters();
  if (!FullRowsAreWords(letters, question.width(), list)) return 0;
  if (piece == Count(question.dragShapes)) return Has(letters, "") ? 0 : 1;

  int solutions = 0;
  for (int cell = 0; cell < Count(letters); ++cell) {
    if (!letters[cell].empty() || !board.Place(piece, cell)) continue;
    solutions += CountFrom(piece + 1, board, question, list);
    // Undoing the placement keeps `letters`, read before the loop, true for the next cell.
    board.ReturnToTray(piece);
  }
  return solutions;
}

}  // namespace

std::optional<words::WordChain> CompleteChain(const words::WordChain& chain, const Texts& stock) {
  if (chain.is_complete()) return chain;
  for (const std::string& word : stock) {
    if (!chain.Accepts(word)) continue;
    words::WordChain longer = chain;
    longer.Add(word);
    if (auto complete = CompleteChain(longer, stock)) return complete;
  }
  return std::nullopt;
}

int CountSolutions(const words::SquidQuestions& question, const WordList& list) {
  words::SquidBoard board(question);
  return CountFrom(0, board, question, list);
}

}  // namespace nook::solvers
