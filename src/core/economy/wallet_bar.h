#pragma once

#include <string>

#include "ui/page.h"

namespace nook {

enum class Currency { kHints, kLives, kSpins };

/// A pill that always shows one of the wallet's balances. It is named "Hints", "Lives" or "Spins".
class WalletPill : public ui::CounterPill {
 public:
  explicit WalletPill(Currency currency);
};

/// The top bar with the player's hints and lives.
class WalletBar : public ui::TopBar {
 public:
  explicit WalletBar(Action way_out = {}, std::string title = {}, std::string icon = "arrow_back");

  WalletPill& hints() const { return hints_; }
  WalletPill& lives() const { return lives_; }

 private:
  WalletPill& hints_;
  WalletPill& lives_;
};

}  // namespace nook
