#pragma once

#include <functional>

#include "core/settings/static_datas.h"
#include "engine/base/strings.h"
#include "games/words_timed/frame/timed_level.h"
#include "playtest/driver.h"

namespace nook::playtest {

/// The moves that the timed word games have in common, for their bots and tests.
class TimedPlayer {
 public:
  explicit TimedPlayer(Driver& driver) : driver_(driver) {}

  /// The level that is open.
  template <class Data>
  words_timed::TimedLevel<Data> Level() const {
    return words_timed::TimedLevel<Data>::Load(driver_.engine().assets(),
                                               StaticDatas::GetGameLevel());
  }

  /// Passes the instruction and the countdown, and waits for the first question.
  void Begin() const;
  void AwaitQuestion(int question) const;

  /// Drags a tile with that text, from the palette or a tray, into a slot.
  void Place(const std::string& text, int slot) const;
  /// One for each slot, from the first.
  void PlaceAll(const Texts& texts) const;
  /// Replaces what a field holds, and presses Enter.
  void Enter(int field, const std::string& text) const;
  /// One for each field, from the first.
  void EnterAll(const Texts& texts) const;
  /// Taps a field, and types on the keyboard on the screen.
  void TypeOnKeys(int field, const std::string& text) const;
  void Submit() const { driver_.TapWhenReady("SubmitButton"); }

  /// Waits for the end screen and its buttons, and tells whether it is that of a win.
  bool AwaitEnd() const;
  /// The same, but fails after a loss.
  void AwaitWin() const;

 private:
  Node& OpenField(int field) const;

  Driver& driver_;
};

}  // namespace nook::playtest
