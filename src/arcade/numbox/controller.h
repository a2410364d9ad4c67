#pragma once

#include <map>

#include "arcade/numbox/rules.h"
#include "ui/buttons.h"

namespace nook::arcade::numbox {

/// The scene "NumberBox": the board, the token queue under it, and the loops that keep it full.
class NumberBoxController : public Node {
 public:
  NumberBoxController();

  const Game& game() const { return game_; }
  /// The picture of the tile in a cell, which must not be empty.
  const Node& TileAt(Cell cell) const { return *tiles_.at(game_.At(cell).id).view; }

 protected:
  void OnStart() override { Run(FillAll()); }

 private:
  struct NumberObj {
    ui::Tile* view = nullptr;
    Cell cell;
    Tween slide;
  };

  void BuildQueue(Node& table);
  Step FillAll();
  void ShowBoard();
  void ShowTile(Cell cell);
  ui::Tile& CreateTile(int id, int column);
  void ShowTokens();

  void AddNumber(int tile_id);
  /// The end of a flight: spends the first token on the chosen tile.
  void OnComplete1();

  Game game_;
  Node* board_ = nullptr;
  Label* status_ = nullptr;
  /// By tile id.
  std::map<int, NumberObj> tiles_;
  std::array<ui::Tile*, kMaxTokens> tokens_{};
  /// The tile tapped last, on which every flight ends.
  int chosen_tile_ = 0;
};

}  // namespace nook::arcade::numbox
