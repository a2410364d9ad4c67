/*
 * Builds two rows of icon, translated label and slider. A slider starts at the stored volume and
 * is handed the Volumes function that stores and applies a new one.
 */
#include "core/settings/volume_sliders.h"

#include "core/settings/static_datas.h"
#include "core/settings/volumes.h"
#include "ui/controls.h"
#include "ui/ui.h"

namespace nook {

VolumeSliders::VolumeSliders() : Node(Layout::Column(8)) {
  const auto add = [this](const std::string& name, const char* icon, float volume,
                          void (*set)(float)) {
    Node& row = AddRow(ui::kGap);
    row.Add<Icon>(icon, 64, ui::kBrand);
    row.Add<Label>({.width = 190}, Tr(name), ui::Left(ui::OnPaper(ui::kBody)).OneLine());
    // The node name is made from the untranslated word, so it is the same in every language.
    row.Add<ui::Slider>({.name = name + "Slider", .width = kFill}, volume, set);
  };
  add("Sound", "volume_up", StaticDatas::GetSoundVolume(), Volumes::SetVolumeSFX);
  add("Music", "music_note", StaticDatas::GetMusicVolume(), Volumes::SetVolumeMusic);
}

}  // namespace nook
