#pragma once

#include <gtest/gtest.h>

#include "core/settings/static_datas.h"
#include "playtest/driver.h"

namespace nook {

/// Plays the real menus by touch.
class MenuTest : public testing::Test {
 protected:
  /// The engine is made now, so that a test can store its settings first.
  MenuTest() { driver_.engine(); }

  /// Launches into the main menu, without the offer that would cover it.
  void StartMenu() {
    if (driver_.running()) driver_.Quit();
    driver_.engine();
    StaticDatas::isShowedOffer() = true;
    driver_.Start(kMainMenuScene);
  }

  /// Taps each target in turn, as soon as it can be tapped.
  void Tap(std::initializer_list<const char*> targets) {
    for (const char* target : targets) driver_.TapWhenReady(target, 10);
  }

  bool Has(const char* name) { return driver_.Find(name) != nullptr; }

  playtest::Driver driver_;
};

}  // namespace nook
