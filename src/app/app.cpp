#include "app/app.h"

#include "app/catalogue.h"
#include "core/ads/ads_manager.h"
#include "core/catalogue/games_container.h"
#include "core/settings/volumes.h"
#include "engine/engine.h"
#include "ui/look.h"

namespace nook {

void InstallApp(Engine& engine) {
  engine.SetBackdrop(ui::kBackdropTop, ui::kBackdropBottom);
  engine.Service<GamesContainer>().Install(MakeCatalogue());
  Volumes::ApplyStored();
  engine.Service<AdsManager>();
}

void LaunchApp(Engine& engine) { engine.scenes().Load(engine.ConfigText("firstScene")); }

}  // namespace nook
