/*
 * Fills the main page with a title, a tilted sample board, a short text and two buttons, chosen by
 * the game id. The constructor makes sample_lines_ before it calls AddPicture, which hands that
 * solved board to the CONNECT view. The other pictures are number boards with fixed blocks. Home
 * loads the main menu scene, while Play runs the action that the caller passed in.
 */
#include "hub/pages/welcome.h"

#include "hub/board/block_board.h"
#include "hub/connect/board_view.h"
#include "hub/hub.h"
#include "hub/widgets/skin.h"
#include "ui/ui.h"

namespace nook::hub {
namespace {

struct Blurb {
  const char* title;
  const char* text;
};

/// By game id.
constexpr Blurb kBlurbs[] = {
    {"Number games", "Choose a game in the main menu."},
    {"MERGE PLUS", "Add to the blocks until three equal ones touch, and watch them merge."},
    {"FRANTIC TALLY", "Launch squares and double them before the board comes down."},
    {"CONNECT", "Join every pair of dots with lines that fill the whole board."},
};

constexpr float kPictureMargin = 72;
constexpr float kPictureTilt = -6;
constexpr int kSampleSide = 4;
constexpr Vec2 kSamplePitch{200, 200};

// The four paths cover the sixteen cells once each: 6 + 4 + 3 + 3. Within a path, each cell
// differs from the one before by 1 or 4, which is a step to a neighbour on a board with a side of
// 4.
LineBoard SampleLines() {
  LineBoard board({.rows = kSampleSide,
                   .columns = kSampleSide,
                   .solution = {{12, 8, 4, 0, 1, 2}, {3, 7, 6, 5}, {9, 13, 14}, {10, 11, 15}}});
  for (int color = 1; color <= board.colors(); ++color) board.DrawSolution(color);
  return board;
}

}  // namespace

Welcome::Welcome(Hub& hub, GameId game, Action on_play)
    : Node(Layout::Column(ui::kWideGap)), sample_lines_(SampleLines()) {
  // The id is the index, so kBlurbs needs an entry for each game, in the order of GameId.
  const Blurb& blurb = kBlurbs[static_cast<int>(game)];
  Add<Label>(blurb.title, ui::kTitle);
  // Tilted, so that nobody takes it for a board to play on.
  Node& picture = Add<FitBox>({.height = kFill, .margin = kPictureMargin})
                      .Add<ui::Tray>(Layout::Stack(ui::kGap));
  picture.SetRotation(kPictureTilt);
  AddPicture(picture, hub, game);
  Add<ui::Card>().Add<Label>(blurb.text, ui::OnPaper(ui::kBody));

  Node& buttons = AddRow(ui::kGap);
  const auto go_home = [this] { engine().scenes().Load(kMainMenuScene); };
  buttons.Add<ui::Button>({.name = "Home", .width = kFill}, "Home", go_home, ui::kPaper, "home");
  play_button_ = &buttons.Add<ui::Button>({.name = "Play", .width = Share(1.6f)}, "Play",
                                          std::move(on_play), ui::kAction, "play_arrow");
  // With no game chosen there is nothing to play, and Home is the only button left.
  play_button_->SetActive(game != GameId::kNone);
}

void Welcome::AddPicture(Node& parent, Hub& hub, GameId game) {
  using enum NumberBlock::Kind;
  if (game == GameId::kConnect) {
    auto& view = parent.Add<LineBoardView>(sample_lines_);
    view.LoadBoard();
    // FollowSkin calls RefreshBoard at once, so the board has to be loaded before this.
    FollowSkin(view, hub, [&view](const SkinLook& skin) { view.RefreshBoard(skin); });
  } else if (game == GameId::kFranticTally) {
    parent.Add<BlockBoard>(kFranticTally, kSampleSide, kSampleSide, kSamplePitch)
        .LoadBlock({0, 0, 2, 0, 4, 0, 8, 2, 16, 4, 32, 8, 128, 256, 64, 512});
  } else {
    // kNone ends up here too and gets the MERGE PLUS picture.
    parent.Add<BlockBoard>(kMergePlus, kSampleSide, kSampleSide, kSamplePitch)
        .LoadBlock({5, 7, 4, 6, 3, 2, 1, 5, 4, 1, 2, 3, 2, 3, 4, 1});
  }
}

}  // namespace nook::hub
