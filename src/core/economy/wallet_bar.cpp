/*
 * Shows wallet balances as pills that keep themselves up to date. One lookup turns a currency into
 * its name, look and balance reader; a pill takes its first value from that reader and asks it
 * again after each change of the wallet.
 */
#include "core/economy/wallet_bar.h"

#include "core/economy/wallet.h"
#include "core/settings/static_datas.h"

namespace nook {
namespace {

struct Counter {
  const char* name;
  const char* icon;
  Color color;
  // A function and not a number, so that every refresh reads the current balance.
  int (*balance)();
};

Counter CounterOf(Currency currency) {
  if (currency == Currency::kHints)
    return {"Hints", "lightbulb", ui::kHint, StaticDatas::HintsInfo};
  if (currency == Currency::kLives)
    return {"Lives", "favorite", ui::kHeart, StaticDatas::LivesInfo};
  // Reached for kSpins, the one currency not matched above.
  return {"Spins", "attractions", ui::kRight, StaticDatas::SpinsInfo};
}

}  // namespace

WalletPill::WalletPill(Currency currency)
    : CounterPill(CounterOf(currency).icon, CounterOf(currency).color,
                  CounterOf(currency).balance()) {
  SetName(CounterOf(currency).name);
  // The signal does not say which counter was set, so each pill simply reads its own again.
  Listen(Wallet::Instance().changed, [this, currency] { SetValue(CounterOf(currency).balance()); });
}

WalletBar::WalletBar(Action way_out, std::string title, std::string icon)
    : TopBar(std::move(way_out), std::move(title), std::move(icon)),
      hints_(right().Add<WalletPill>(Currency::kHints)),
      lives_(right().Add<WalletPill>(Currency::kLives)) {}

}  // namespace nook
