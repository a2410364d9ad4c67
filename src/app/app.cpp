/*
 * Prepares a fresh engine in one step and opens a scene in another, so a caller can install
 * without showing anything; the scene to open comes from the setting "firstScene".
 */
#include "app/app.h"

#include "app/catalogue.h"
#include "core/ads/ads_manager.h"
#include "core/catalogue/games_container.h"
#include "core/economy/wallet.h"
#include "core/services/screen_shot_manager.h"
#include "core/settings/static_datas.h"
#include "core/settings/themes.h"
#include "core/settings/volumes.h"
#include "engine/engine.h"

namespace nook {

void InstallApp(Engine& engine) {
  ThemeDataContainer::SetActiveTheme();
  // A program that was killed never came to clear this.
  StaticDatas::SetIsDailyRewardOpen(0);
  Wallet::ForgiveDebts();
  engine.Service<GamesContainer>().Install(MakeCatalogue());
  Volumes::ApplyStored();
  // The results go unused here: the request itself is the point.
  engine.Service<AdsManager>();
  engine.Service<ScreenShotManager>();
}

void LaunchApp(Engine& engine) { engine.scenes().Load(engine.ConfigText("firstScene")); }

}  // namespace nook
