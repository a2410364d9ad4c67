/*
 * Provides the darkening layer and the dialog card that stands on it. The constructor builds all
 * parts in their order on the card and leaves the dialog inactive; the body and the button row
 * appear once they are asked for. Open() and Close() share one flag and one running motion, so a
 * repeated call does no harm and a change of direction replaces the motion under way.
 */
#include "ui/dialog.h"

#include "engine/engine.h"
#include "engine/graphics/canvas.h"

namespace nook::ui {
namespace {

constexpr float kCardWidth = 920;
constexpr float kClosedScale = 0.85f;

void ShowText(Label& label, std::string text) {
  label.SetActive(!text.empty());
  label.SetText(std::move(text));
}

}  // namespace

Scrim::Scrim(Color color) {
  SetColor(color);
  SetSize(kFill, kFill);
  SetOverlay();
  SetModal();
}

void Scrim::Draw(Canvas& canvas) const {
  // Beyond its own box, so that no edge shows while it or its parent slides.
  canvas.FillRect(bounds().Inset(-2 * kMaxCanvasHeight), color());
  // The canvas opacity is multiplied in by hand, so that the margins fade in step with the scrim.
  engine().TintMargins(color().WithAlpha(color().a * canvas.opacity()));
}

Dialog::Dialog(std::string emoji, std::string title, std::string message)
    : card_(Add<Card>({.name = "Card", .width = kCardWidth, .margin = {0, kMargin}},
                      Layout::Column(kWideGap, {56, 60, 56, 56}))),
      picture_(card_.Add<Emoji>({.align = Align::kCentre}, "", 180)),
      title_(card_.Add<Label>({.name = "Title"}, "", OnPaper(kTitle))),
      message_(card_.Add<Label>({.name = "Message"}, "", Soft(kBody))),
      body_(card_.AddColumn(kGap)),
      buttons_(card_.AddRow(kGap, {.margin = {0, 8, 0, 0}})) {
  SetPicture(std::move(emoji));
  SetTitle(std::move(title));
  SetMessage(std::move(message));
  body_.SetActive(false);
  buttons_.SetActive(false);
  SetActive(false);
}

void Dialog::SetPicture(std::string emoji) {
  picture_.SetActive(!emoji.empty());
  picture_.SetEmoji(std::move(emoji));
}

void Dialog::SetTitle(std::string title) { ShowText(title_, std::move(title)); }

void Dialog::SetMessage(std::string message) { ShowText(message_, std::move(message)); }

// Asking for it also shows it, so call this only to put something in.
Node& Dialog::body() const {
  body_.SetActive(true);
  return body_;
}

Node& Dialog::buttons() const {
  buttons_.SetActive(true);
  return buttons_;
}

// The action runs as the closing motion starts, not after it. To wait until the dialog has gone,
// pass the action to Close() itself.
Action Dialog::Closing(Action action) {
  return [this, action = std::move(action)] {
    Close();
    Call(action);
  };
}

Button& Dialog::AddButton(std::string text, Action action, Color fill, std::string icon) {
  return buttons().Add<Button>({.width = kFill}, std::move(text), Closing(std::move(action)), fill,
                               std::move(icon));
}

IconButton& Dialog::AddIconButton(std::string icon, Action action) {
  return buttons().Add<IconButton>(std::move(icon), Closing(std::move(action)), kMist);
}

IconButton& Dialog::AddCloseButton(Action action) {
  // Passes a copy, since the back key below needs the action too.
  IconButton& button = AddIconButton("close", action);
  button.SetName("Close");
  button.OnBack(Closing(std::move(action)));
  button.SendToBack();
  return button;
}

void Dialog::Open() {
  if (std::exchange(open_, true)) return;
  // Stops a closing motion, which would otherwise end by switching the reopened dialog off.
  moving_.Kill();
  BringToFront();
  SetActive(true);
  // Undoes what Close() did; without it a dialog opened again would take no taps on its card.
  card_.SetInteractable(true);
  PlaySound("DialogAppear");
  // Not from nothing: what cannot be seen blocks no taps.
  moving_ = card_.NewSequence()
                .Append(FadeTo(1, kMoveSeconds * 0.6f).From(0.05f))
                .Join(card_.ScaleTo(1, kMoveSeconds).From(kClosedScale).Eased(Ease::kOutBack))
                .Unscaled();
}

void Dialog::Close(Action then) {
  // With nothing to wait for, a closed dialog runs `then` at once.
  if (!std::exchange(open_, false)) return Call(std::move(then));
  moving_.Kill();
  card_.SetInteractable(false);
  moving_ = card_.NewSequence()
                .Append(FadeTo(0, kMoveSeconds * 0.7f))
                .Join(card_.ScaleTo(kClosedScale, kMoveSeconds * 0.7f).Eased(Ease::kInQuad))
                .Unscaled()
                .OnComplete([this, then = std::move(then)] {
                  // `then` comes last, so that if it opens this dialog again, the new showing is
                  // not switched off here.
                  SetActive(false);
                  if (destroy_when_closed_) Destroy();
                  Call(then);
                });
}

}  // namespace nook::ui
