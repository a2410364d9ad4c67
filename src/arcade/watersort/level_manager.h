#pragma once

#include "arcade/watersort/holder.h"
#include "arcade/watersort/resource_manager.h"
#include "engine/widgets/fit_box.h"

namespace nook::arcade::watersort {

enum class State { None, Playing, Over };

/// The board: it lays out a level's tubes, turns taps into lifts and pours, and reports the win.
class LevelManager : public FitBox {
 public:
  LevelManager();

  /// Replaces whatever is on the board.
  void LoadDataAndLoadLevel(LoadGameData data);
  /// Ends every pour, cork and sound with the tubes.
  void RemoveAllHolder();

  GameMode mode() const { return data_.mode; }
  const Level& level() const { return data_.level; }
  State CurrentState() const { return state_; }
  const std::vector<Holder*>& holders() const { return holders_; }
  /// What each tube holds now.
  std::vector<Tube> Contents() const;

  /// At the tap that starts the pour which sorts the board: the win is decided, and taps end.
  Signal<> LevelWon;
  /// When that pour, and any other still running, has landed.
  Signal<> LevelCompleted;

 protected:
  void OnDestroy() override;

 private:
  void AddHolder(Node& rack, Vec2 position, const Tube& units);
  void OnClickHolder(Holder& tapped);
  void CheckAndGameOver(Holder& target);
  /// What the tubes will hold once every running pour has landed.
  std::vector<Tube> ContentsAfterPours() const;
  void OverTheGame();

  struct RunningPour {
    const Holder* from;
    const Holder* to;
  };

  LoadGameData data_;
  State state_ = State::None;
  std::vector<Holder*> holders_;
  /// Pours whose liquid has not yet moved. Taps never reach a tube in a pour, so no two share one.
  std::vector<RunningPour> pours_;
};

/// Where the middles of `count` tubes stand, and the size of the board round them.
struct HolderLayout {
  std::vector<Vec2> positions;
  Vec2 size;
};

/// Up to six tubes stand in one row; more stand in two, with the longer row on top.
HolderLayout PositionsForHolders(int count);

}  // namespace nook::arcade::watersort
