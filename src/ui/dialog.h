#pragma once

#include <string>

#include "ui/buttons.h"
#include "ui/surfaces.h"

namespace nook::ui {

/// Darkens everything beneath it and keeps touches and the back key from it. It covers its parent,
/// so add it to a node as large as the screen.
class Scrim : public Node {
 public:
  explicit Scrim(Color color = kScrim);

 protected:
  void Draw(Canvas& canvas) const override;
};

/// A card on a scrim: one picture, a title, a sentence or two, and the main action last and widest.
/// It is made closed, comes and goes on real time, and takes no taps while it leaves.
///
///   auto& dialog = Add<Dialog>("💔", Tr("Get Free Life"), Tr("Watch a video?"));
///   dialog.AddCloseButton([this] { Decline(); });
///   dialog.AddButton(Tr("Watch video"), [this] { Watch(); }, kAction, "smart_display");
///   dialog.Open();
class Dialog : public Scrim {
 public:
  static constexpr float kMoveSeconds = 0.25f;

  /// An empty picture, title or message is left out.
  explicit Dialog(std::string emoji = {}, std::string title = {}, std::string message = {});

  void SetPicture(std::string emoji);
  void SetTitle(std::string title);
  void SetMessage(std::string message);
  Label& title() const { return title_; }
  Label& message() const { return message_; }
  Card& card() const { return card_; }
  /// A column between the message and the buttons, for anything else.
  Node& body() const;
  /// The row at the bottom.
  Node& buttons() const;

  /// Each of these buttons closes the dialog and then runs its action. For one that leaves it open,
  /// add a plain Button to buttons() or body().
  Button& AddButton(std::string text, Action action, Color fill = kAction, std::string icon = {});
  IconButton& AddIconButton(std::string icon, Action action);
  /// A cross named "Close", which the back key presses too.
  IconButton& AddCloseButton(Action action = {});

  /// Brings it in over its siblings.
  void Open();
  /// `then` runs when it has gone.
  void Close(Action then = {});
  bool is_open() const { return open_; }
  /// For a dialog that is made for one showing.
  void DestroyWhenClosed() { destroy_when_closed_ = true; }

 private:
  Action Closing(Action action);

  Card& card_;
  Emoji& picture_;
  Label& title_;
  Label& message_;
  Node& body_;
  Node& buttons_;
  Tween moving_;
  bool open_ = false;
  bool destroy_when_closed_ = false;
};

}  // namespace nook::ui
