#pragma once

#include "engine/base/signal.h"
#include "engine/engine.h"

namespace nook {

/// Earning and spending the player's hints, lives and spins. StaticDatas reads the balances.
class Wallet : public Singleton<Wallet> {
 public:
  static void AddHints(int amount);
  static void AddLives(int amount);
  static void AddSpins(int amount);
  /// These two take nothing and return false when the player holds too little.
  static bool SpendHints(int price);
  static bool SpendLife();

  /// Brings a balance below 0, which no play could ever earn back, up to 0.
  static void ForgiveDebts();

  /// After any of the three counters was set, by whomever.
  Signal<> changed;
};

}  // namespace nook
