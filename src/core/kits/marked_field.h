#pragma once

#include "engine/widgets/input_field.h"
#include "ui/surfaces.h"

namespace nook {

/// A one-line field for a typed word, in capitals, that can say whether its answer is right.
class MarkedField : public InputField {
 protected:
  explicit MarkedField(float font_size = kDefaultStyle.size);

  /// Green with a tick, or red with a cross.
  void MarkAs(bool right);

 private:
  ui::Mark& mark_;
};

}  // namespace nook
