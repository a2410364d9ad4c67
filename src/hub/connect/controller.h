#pragma once

#include "hub/connect/board_generator.h"
#include "hub/connect/win_dialog.h"
#include "hub/game_screen.h"
#include "hub/hub.h"

namespace nook {
class Label;
namespace ui {
class PricedButton;
}
}  // namespace nook

namespace nook::hub {

class GuideFinger;
class LineBoardView;

/// The screen of CONNECT: it hands touches to the model, and shows the guide's hand, the victory
/// wave and the win dialog.
class G3BoardManager final : public GameScreen {
 public:
  explicit G3BoardManager(Hub& hub);

  void StartNewGame(int level) override;
  void OnClickReturn() override;
  bool HasBoard() const override { return model_.record() != nullptr; }

  const G3BoardGenerator& model() const { return model_; }
  /// False, and nothing changes, when there is no such level.
  bool StartLevel(int level);
  /// Takes the level down and forgets it as the saved game.
  void DestroyMap();

 private:
  /// Builds the view of the level that has just been started.
  void ReloadMaps();
  bool IsCanClick() const;
  void CheckMouseClick(Vec2 world);
  void CheckMouseDrop(Vec2 world);
  void CheckMouseUp(Vec2 world);
  void OnClickPrompted();
  void OnLineChanged(int color, LineChange change);
  void RefreshBoard();
  void OfferHint();
  void PlayHandAnimation();
  Step ShowVictory(G3WinDialog::Award award);

  Hub& hub_;
  G3BoardGenerator model_;
  Label* title_ = nullptr;
  Label* advice_ = nullptr;
  LineBoardView* view_ = nullptr;
  GuideFinger* finger_ = nullptr;
  ui::PricedButton* hint_ = nullptr;
  Task victory_;
  bool is_victory_ = false;
};

}  // namespace nook::hub
