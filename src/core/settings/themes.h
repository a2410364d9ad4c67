#pragma once

#include <span>

#include "engine/base/color.h"

namespace nook {

/// A look of the backdrop: the standard one with its hue shifted.
struct ThemeData {
  const char* name;  ///< A translation key.
  float HueValue;    ///< In degrees.
  bool isFree;

  Color top() const;
  Color bottom() const;
};

struct ThemeDataContainer {
  static constexpr int kPrice = 100;

  static std::span<const ThemeData> themesDatas();
  /// The stored theme; a stored index that names none is logged and gives way to the first.
  static int ActiveTheme();
  static bool IsOwned(int index);
  /// Colours the backdrop with the stored theme.
  static void SetActiveTheme();
};

}  // namespace nook
