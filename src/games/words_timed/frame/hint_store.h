#pragma once

#include "ui/dialog.h"

namespace nook::words_timed {

/// Offers hints for a video to a player who has none left. It is made for one showing.
class HintStore : public ui::Dialog {
 public:
  explicit HintStore(Action on_closed);

 private:
  void OnVideoAnswered(int hints);
};

}  // namespace nook::words_timed
