/*
 * Carries out the moves shared by the timed games, finding slots, fields and keys by names built
 * from their index or letter. Slots, tiles and fields are waited for before they are touched, and
 * a move that cannot be made ends in Driver::Fail, which throws.
 */
#include "playtest/bots/words_timed/timed_player.h"

#include "core/kits/drag_and_drop.h"
#include "engine/base/lists.h"
#include "engine/widgets/input_field.h"
#include "games/words_timed/frame/timed_frame.h"
#include "playtest/bots/instruction_step.h"

namespace nook::playtest {

void TimedPlayer::Begin() const {
  LeaveInstruction(driver_, "Btn_OK");
  AwaitQuestion(0);
}

void TimedPlayer::AwaitQuestion(int question) const {
  const auto& frame = driver_.Get<words_timed::TimedFrame>();
  driver_.Until([&] { return frame.playing() && frame.question() == question; },
                fmt::format("question {}", question));
}

void TimedPlayer::Place(const std::string& text, int slot) const {
  const std::string target = fmt::format("Slot {}", slot);
  driver_.UntilReady(target);
  for (DragItemController* tile : driver_.FindAll<DragItemController>()) {
    // A tile that already lies in a slot does not count. With two tiles A, the second call
    // therefore takes the one still free instead of emptying the first slot.
    if (tile->text() != text || tile->dropSlot() != nullptr) continue;
    driver_.UntilReady(tile);
    return driver_.Drag(tile, target);
  }
  driver_.Fail("there is no free tile " + text);
}

void TimedPlayer::PlaceAll(const Texts& texts) const {
  for (int slot = 0; slot < Count(texts); ++slot) {
    // Half way through: of nine texts, four are placed when the picture is taken.
    if (slot == Count(texts) / 2) driver_.Checkpoint("play");
    Place(texts[slot], slot);
  }
}

Node& TimedPlayer::OpenField(int field) const {
  // Where several have the name, the newest comes first.
  auto& box = driver_.Await<InputField>(fmt::format("Field {}", field));
  driver_.UntilReady(box);
  return box;
}

void TimedPlayer::Enter(int field, const std::string& text) const {
  driver_.Fill(OpenField(field), text);
  driver_.Key(Key::kEnter);
}

void TimedPlayer::EnterAll(const Texts& texts) const {
  for (int field = 0; field < Count(texts); ++field) Enter(field, texts[field]);
}

void TimedPlayer::TypeOnKeys(int field, const std::string& text) const {
  driver_.Tap(OpenField(field));
  for (const char letter : text) driver_.Tap(fmt::format("Key {}", letter));
}

bool TimedPlayer::AwaitEnd() const {
  // The restart button comes after a win and after a loss, so only the text beside it tells them
  // apart.
  driver_.UntilReady("RestartButton");
  return driver_.Shows("CompleteText");
}

void TimedPlayer::AwaitWin() const {
  if (!AwaitEnd()) driver_.Fail("the level was lost");
  driver_.Checkpoint("end");
}

}  // namespace nook::playtest
