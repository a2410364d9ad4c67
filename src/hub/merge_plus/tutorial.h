#pragma once

#include <array>

#include "hub/board/block_board.h"
#include "hub/hub.h"
#include "ui/page.h"

namespace nook::hub {

class GuideFinger;
class LifeBar;

/// The tutorial of MERGE PLUS: six scripted moves on one row of three blocks.
class G1BoardManager final : public ui::Page {
 public:
  static constexpr int kCells = 3;
  using Row = std::array<int, kCells>;

  explicit G1BoardManager(Hub& hub);

  /// The cell that the player is to play now; kNoCell while something moves.
  int wanted_cell() const;

 private:
  void OnStart() override;
  void OnClick();
  void OnEndDragLife(Vec2 world);
  void StartGame();
  void BackToHome();
  void Leave(const char* page_name);

  Step SlideIn();
  Step MoveBloodToMap();
  Step Delete(int kept);
  Step Drop(Row row);
  void BeginLesson();
  void ShowFinger();

  Hub& hub_;
  Label* hint_ = nullptr;
  Node* stage_ = nullptr;
  Node* tray_ = nullptr;
  BlockBoard* row_ = nullptr;
  LifeBar* life_bar_ = nullptr;
  GuideFinger* finger_ = nullptr;
  int lesson_ = 0;
  bool paused_ = true;
};

}  // namespace nook::hub
