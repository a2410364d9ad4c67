#pragma once

#include "engine/scene/node.h"

namespace nook {

/// Whether this build knows the address of its store page.
bool HasStorePage();
/// Opens that page.
void DisplayReviewPop();
/// Opens the store page and remembers that, so that the rate prompt stops counting.
void Rate();

/// The buttons "Rate" and "Privacy", each only if its address is set.
class WebLinks : public Node {
 public:
  explicit WebLinks(Action on_rate);
};

}  // namespace nook
