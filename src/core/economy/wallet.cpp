#include "core/economy/wallet.h"

#include <algorithm>
#include <climits>

#include "core/settings/static_datas.h"

namespace nook {
namespace {

/// A damaged store may hold any number, and a reward must not wrap it round.
int Sum(int balance, int amount) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + amount, INT_MIN, INT_MAX));
}

}  // namespace

void Wallet::AddHints(int amount) {
  StaticDatas::SetHintsInfo(Sum(StaticDatas::HintsInfo(), amount));
}
void Wallet::AddLives(int amount) {
  StaticDatas::SetLivesInfo(Sum(StaticDatas::LivesInfo(), amount));
}
void Wallet::AddSpins(int amount) {
  StaticDatas::SetSpinsInfo(Sum(StaticDatas::SpinsInfo(), amount));
}

bool Wallet::SpendHints(int price) {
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
