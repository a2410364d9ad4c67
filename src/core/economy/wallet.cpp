/*
 * Changes the stored hints, lives and spins by reading a balance, adding to it and writing it
 * back. Spending checks the balance first and then adds a negative amount, so a refused purchase
 * changes nothing.
 */
#include "core/economy/wallet.h"

#include "core/helpers/numbers.h"
#include "core/settings/static_datas.h"

namespace nook {

void Wallet::AddHints(int amount) {
  StaticDatas::SetHintsInfo(SaturatedSum(StaticDatas::HintsInfo(), amount));
}
void Wallet::AddLives(int amount) {
  StaticDatas::SetLivesInfo(SaturatedSum(StaticDatas::LivesInfo(), amount));
}
void Wallet::AddSpins(int amount) {
  StaticDatas::SetSpinsInfo(SaturatedSum(StaticDatas::SpinsInfo(), amount));
}

void Wallet::ForgiveDebts() {
  const auto forgive = [](const char* name, int balance, void (*set)(int)) {
    // A balance of 0 or more is not written again.
    if (balance >= 0) return;
    Log::Warning("{} {} are stored; using 0", balance, name);
    set(0);
  };
  forgive("hints", StaticDatas::HintsInfo(), StaticDatas::SetHintsInfo);
  forgive("lives", StaticDatas::LivesInfo(), StaticDatas::SetLivesInfo);
  forgive("spins", StaticDatas::SpinsInfo(), StaticDatas::SetSpinsInfo);
}

bool Wallet::SpendHints(int price) {
  // The whole balance may be spent: holding 10, a price of 10 passes and leaves 0.
  if (StaticDatas::HintsInfo() < price) return false;
  AddHints(-price);
  return true;
}

bool Wallet::SpendLife() {
  if (StaticDatas::LivesInfo() < 1) return false;
  AddLives(-1);
  return true;
}

}  // namespace nook
