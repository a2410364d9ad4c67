/*
 * Dialog that trades a watched video for hints and then reports the outcome in its own title and
 * message.
 */
#include "games/words_timed/frame/hint_store.h"

#include "core/economy/video_reward.h"

namespace nook::words_timed {

HintStore::HintStore(Action on_closed)
    : Dialog("💡", Tr("Out of hints"), Tr("Watch a video to get 25 more.")) {
  SetName("StorePanel");
  DestroyWhenClosed();
  AddCloseButton(std::move(on_closed)).SetName("CloseBtn");
  const auto watch = [this] {
    WatchVideoFor(*this, VideoRewardType::HINTS, [this](int hints) { OnVideoAnswered(hints); });
  };
  buttons().Add<ui::Button>({.name = "WatchVideo", .width = kFill}, Tr("Watch video"), watch,
                            ui::kAction, "smart_display");
}

// Only reports the result and adds nothing to the wallet itself. Zero changes the message alone,
// without the sound or the new title.
void HintStore::OnVideoAnswered(int hints) {
  if (hints == 0) return SetMessage(Tr("The video did not play to its end, so it gave no hints."));
  PlayRewardSound();
  SetTitle(Tr("More hints"));
  SetMessage(Tr("SuccessRewardAdsHints"));
}

}  // namespace nook::words_timed
