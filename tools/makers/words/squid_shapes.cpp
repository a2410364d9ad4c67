/*
 * Makes boards of four or five words with shaped pieces cut out, for the player to put back. Make
 * deals the words of a level once, then searches over orders of those rows, and TryBoard cuts
 * random pieces from each. A board is kept when its columns show no screened word, it has all its
 * pieces and the solver finds exactly one solution in the general word list.
 */
#include <algorithm>

#include "engine/base/strings.h"
#include "games/words/squid_shapes/rules.h"
#include "makers/words/plain_levels.h"
#include "solvers/word_solvers.h"

namespace nook::makers {
namespace {

using words::SquidQuestions;
using words::SquidShapeData;
using words::SquidSlotShapeType;

constexpr int kLevels = 30;
constexpr int kSmallLevels = 12;
constexpr auto kInstruction =
    "Drag the pieces onto the empty cells so that every row spells a word: a piece with "
    "O and R turns W__D into WORD.\n\n"
    "You hold a piece by its yellow box. It turns green in its right place; anywhere else it waits "
    "to be moved again.";

// Cuts a piece of a random shape out of the table; false when there was no room for it.
bool CutPiece(SquidQuestions& board, Random& random) {
  const int width = board.width();
  SquidShapeData piece;
  piece.ShapeType = static_cast<SquidSlotShapeType>(
      random.Range(0, static_cast<int>(SquidSlotShapeType::Seven_Shape) + 1));
  piece.CorrectDropSlotIndex = random.Range(0, width * width);
  // The cuts are made in a copy, so a refused piece leaves the board as it was.
  StringTable rest = board.table;
  for (const int cell : words::CellsUnder(piece.ShapeType, piece.CorrectDropSlotIndex, width)) {
    // Moves the letter into the piece and leaves the cell empty. A cell that an earlier piece took
    // gives an empty string, which the test below refuses, so pieces never overlap.
    piece.squidBoxDatas.push_back(std::exchange(rest.At(cell % width, cell / width), ""));
  }
  // Two pieces of a shape make the player read; more would be monotonous.
  const auto alike =
      std::ranges::count(board.dragShapes, piece.ShapeType, &SquidShapeData::ShapeType);
  const bool is_single = piece.ShapeType == SquidSlotShapeType::Single_Box;
  if (piece.squidBoxDatas.empty() || Has(piece.squidBoxDatas, "") || alike >= (is_single ? 1 : 2)) {
    return false;
  }
  board.table = rest;
  board.dragShapes.push_back(piece);
  return true;
}

std::optional<SquidQuestions> TryBoard(const Texts& rows, int pieces, WordDealer& dealer) {
  constexpr int kCutsToTry = 200;
  SquidQuestions board;
  board.table = StringTable::FromLetters(rows);
  board.squidSizeType =
      Count(rows) == 4 ? words::SquidSizeType::FOUR_BY_FOUR : words::SquidSizeType::FIVE_BY_FIVE;
  // The rows are dealt words, but what the columns read depends on the order of the rows, so
  // another shuffle may pass where this one fails.
  for (const Texts& column : board.table.wordTable) {
    if (dealer.ShowsScreened(Join(column, ""))) return std::nullopt;
  }
  // A cut can fail for lack of room or because its shape is used up, so the loop limits the tries;
  // a board still short of pieces is refused below.
  for (int cut = 0; cut < kCutsToTry && Count(board.dragShapes) < pieces; ++cut) {
    CutPiece(board, dealer.random());
  }
  // The solver runs only when the board has all its pieces.
  const bool is_fair = Count(board.dragShapes) == pieces &&
                       solvers::CountSolutions(board, dealer.stock().general()) == 1;
  return is_fair ? std::optional(board) : std::nullopt;
}

void Make(Workshop& shop) {
  WordDealer dealer(shop);
  std::vector<words::SquidLevelData> levels;
  for (int index = 0; index < kLevels; ++index) {
    const bool small = index < kSmallLevels;
    const int width = small ? 4 : 5;
    // Small boards go from 3 to 6 pieces, with three levels at each number; the larger boards
    // start again at 5.
    const int pieces = small ? Rising(index, kSmallLevels, 3, 6)
                             : Rising(index - kSmallLevels, kLevels - kSmallLevels, 5,
                                      SquidQuestions::kMostPieces);
    // Dealt outside the search, because Deal uses up its words and each failed try would cost a
    // whole set.
    Texts rows;
    while (Count(rows) < width) rows.push_back(dealer.Deal(width, ReachAt(index, kLevels)));
    const SquidQuestions board = Search("board with one solution", [&] {
      return TryBoard(shop.random().Shuffled(rows), pieces, dealer);
    });
    levels.push_back({{kInstruction, "Make every row spell a word."}, board});
  }
  WriteLevels(shop, levels);
}

const Maker kMaker("squid_shapes", Make);

}  // namespace
}  // namespace nook::makers
