#pragma once

#include <string>

#include "engine/scene/node.h"
#include "hub/hub.h"

namespace nook::hub {

/// A column between the hub's top bar and its bottom bar. The top bar's return button and the back
/// key belong to the page that is showing.
class HubPage : public Node {
 public:
  /// An empty title is left out.
  HubPage(Hub& hub, std::string title, std::string subtitle = {});

  /// By default, goes to the main page.
  virtual void OnClickReturn();
  virtual void OnBackKey() { OnClickReturn(); }

 protected:
  Hub& hub_;
};

}  // namespace nook::hub
