#pragma once

#include "hub/pages/hub_page.h"

namespace nook::hub {

/// The page on which a skin is chosen or bought. Their cards are named "Skin1" and "Skin2".
class Skin final : public HubPage {
 public:
  explicit Skin(Hub& hub);

 private:
  void OnEnable() override { InitUI(); }
  void InitUI();
  void AddSkin(int skin, SkinStatus status);
  void OnClickSkin(int skin);

  Node& cards_;
};

}  // namespace nook::hub
