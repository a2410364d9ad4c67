/*
 * Turns the two standard backdrop colours round the colour wheel to make every theme, so a theme
 * is little more than an angle. A theme is known by its position in the table, which the stored
 * choice and the ownership lookup share. SetActiveTheme() goes through ActiveTheme(), which puts a
 * bad stored index right before it is used on the table.
 */
#include "core/settings/themes.h"

#include <algorithm>
#include <cmath>

#include "core/settings/static_datas.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "ui/look.h"

namespace nook {
namespace {

// Reordering entries would change which theme a stored index means. The first entry is also the
// fallback.
constexpr ThemeData kThemes[] = {
    {"Violet", 0, true}, {"Ocean", -34, true}, {"Lagoon", -60, false}, {"Forest", -92, false},
    {"Plum", 32, false}, {"Berry", 68, false}, {"Ruby", 98, false},    {"Ember", 126, false},
};

// The same colour turned round the colour wheel.
Color WithHueShifted(Color color, float degrees) {
  const float high = std::max({color.r, color.g, color.b});
  const float chroma = high - std::min({color.r, color.g, color.b});
  // Pure green gives atan2(1.73, -1), which is 120 degrees. A grey gives 0, which does no harm
  // because its chroma is 0.
  const float hue =
      Degrees(std::atan2(std::sqrt(3.0f) * (color.g - color.b), 2 * color.r - color.g - color.b));
  const auto channel = [&](float own_hue) {
    const float away = std::abs(std::remainder(hue + degrees - own_hue, 360.0f));
    // A channel stays at the highest value within 60 degrees of its own hue and falls to the
    // lowest at 120; at 90 it is halfway.
    return high - chroma * std::clamp(away / 60 - 1, 0.0f, 1.0f);
  };
  return {channel(0), channel(120), channel(240), color.a};
}

// Greens and yellows look much lighter than violet; darkened to match, they carry white text too.
Color Themed(Color color, float degrees) {
  if (degrees == 0) return color;
  const Color shifted = WithHueShifted(color, degrees);
  // A shifted lightness of 0.8 against 0.6 gives 1 - 0.75 = 0.25. A shift that came out darker
  // gives 0.
  return shifted.Darker(std::max(0.0f, 1 - color.Lightness() / shifted.Lightness()));
}

}  // namespace

Color ThemeData::top() const { return Themed(ui::kBackdropTop, HueValue); }

Color ThemeData::bottom() const { return Themed(ui::kBackdropBottom, HueValue); }

std::span<const ThemeData> ThemeDataContainer::themesDatas() { return kThemes; }

int ThemeDataContainer::ActiveTheme() {
  if (!IsIndex(kThemes, StaticDatas::ThemeInfo())) {
    Log::Warning("There is no theme {}; using the first", StaticDatas::ThemeInfo());
    StaticDatas::SetThemeInfo(0);
  }
  return StaticDatas::ThemeInfo();
}

bool ThemeDataContainer::IsOwned(int index) {
  return ItemAt(kThemes, index, "theme").isFree || StaticDatas::CheckThemeStatus(index) == 1;
}

void ThemeDataContainer::SetActiveTheme() {
  const ThemeData& theme = kThemes[ActiveTheme()];
  Engine::Current().SetBackdrop(theme.top(), theme.bottom());
}

}  // namespace nook
