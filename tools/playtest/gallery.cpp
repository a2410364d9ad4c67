/*
 * Plays the first run of each planned game or tour, saves a picture at every checkpoint and lays
 * the pictures out on contact sheets. Files in the folder are the only link between the two
 * halves: the runs write them, and the sheets are made from what is then found there by name. Old
 * files must therefore go before the runs start. File names also carry the order, through a padded
 * number within each run.
 */
#include "playtest/gallery.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/fonts.h"
#include "engine/graphics/rasterizer.h"
#include "engine/platform/png.h"

namespace nook::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 6;
constexpr int kPicturesOnASheet = 2 * kColumns;
constexpr int kThumbnailWidth = 306;
constexpr int kGap = 14;
constexpr int kCaptionHeight = 30;
constexpr float kCaptionSize = 15;
constexpr Color kSheetColor = Color::Hex(0xDDDAEE);

// "HALF WORDS" becomes "half_words", and a module path its last part.
std::string Slug(const std::string& name) {
  std::string slug = ToLower(Split(name, '/').back());
  std::ranges::replace_if(
      slug, [](unsigned char letter) { return !std::isalnum(letter); }, ' ');
  return Join(SplitWords(slug), "_");
}

// Sorted, because a directory is listed in no particular order. Numbers padded to two digits make
// the order of names that of the checkpoints, up to 99 in a run.
std::vector<fs::path> FilesStartingWith(const std::string& prefix, const fs::path& folder) {
  std::vector<fs::path> files;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".png" && file.stem().string().starts_with(prefix))
      files.push_back(file);
  }
  std::ranges::sort(files);
  return files;
}

// For a shape of 540 by 960 a thumbnail is 306 * 960 / 540 = 544 high and a cell 320 by 574. Eight
// files then need (8 + 5) / 6 = 2 rows, on a sheet of 14 + 6 * 320 = 1934 by 14 + 2 * 574 = 1162.
Picture ContactSheet(std::span<const fs::path> files, Vec2 shape, Fonts& fonts) {
  const int thumbnail_height = static_cast<int>(kThumbnailWidth * shape.y / shape.x);
  const Vec2 cell{kThumbnailWidth + kGap, thumbnail_height + kCaptionHeight};
  const auto corner_of = [&](int i) {
    return Vec2{kGap, kGap} + cell * Vec2{i % kColumns, i / kColumns};
  };
  const int count = Count(files);
  const Vec2 size =
      Vec2{kGap, kGap} + cell * Vec2{std::min(count, kColumns), (count + kColumns - 1) / kColumns};

  Canvas canvas(fonts);
  canvas.Begin(static_cast<int>(size.x), static_cast<int>(size.y));
  canvas.FillRect(Rect::At({}, size), kSheetColor);
  const Vec2 caption{kThumbnailWidth / 2, thumbnail_height + kCaptionHeight / 2};
  for (int i = 0; i < count; ++i) {
    canvas.DrawText(files[i].stem().string(), corner_of(i) + caption, kCaptionSize, kBlack);
  }
  // The captions are drawn as canvas commands and the thumbnails pasted as pixels, so the canvas
  // has to be finished between the two loops.
  Picture sheet = Rasterize(canvas.Finish(), canvas.atlas());
  for (int i = 0; i < count; ++i) {
    const std::optional<Picture> picture = LoadPng(files[i]);
    if (!picture) throw Failure("cannot read " + files[i].string());
    sheet.Paste(picture->Resized(kThumbnailWidth, thumbnail_height),
                static_cast<int>(corner_of(i).x), static_cast<int>(corner_of(i).y));
  }
  return sheet;
}

// Takes up to twelve files at a time: 30 files give sheets of 12, 12 and 6, and no files give no
// sheet. The fonts are loaded once for all sheets.
void WriteContactSheets(std::span<const fs::path> files, Vec2 shape, const fs::path& folder) {
  const Assets assets;
  Fonts fonts(assets);
  for (int number = 1; !files.empty(); ++number) {
    const size_t count = std::min<size_t>(files.size(), kPicturesOnASheet);
    const fs::path path = folder / fmt::format("sheet-{:02}.png", number);
    if (!SavePng(ContactSheet(files.first(count), shape, fonts), path)) {
      throw Failure("cannot write " + path.string());
    }
    files = files.subspan(count);
  }
}

}  // namespace

bool MakeGallery(const std::string& folder, const BatchOptions& options) {
  std::vector<Run> runs = PlanRuns(options);
  std::erase_if(runs, [](const Run& run) { return !run.is_first; });
  const auto pictures_of = [&](const Run& run) {
    // A slug holds no dot, so the added one ends the name: "words." does not match the pictures of
    // "words_two".
    return FilesStartingWith(Slug(run.name) + ".", folder);
  };
  fs::create_directories(folder);
  // Only sheets and the pictures of the planned runs are removed. Pictures of other games stay in
  // the folder and are left off the new sheets.
  for (const fs::path& old : FilesStartingWith("sheet-", folder)) fs::remove(old);
  for (const Run& run : runs) {
    for (const fs::path& old : pictures_of(run)) fs::remove(old);
  }

  const bool passed = PlayRuns(runs, options.jobs, [&](const Run& run, Driver& driver) {
    int number = 0;
    // The connection is held until the play has returned, and the count belongs to this one run,
    // so each run numbers its pictures from 01.
    const Connection camera = driver.checkpoint_reached.Connect([&](const std::string& moment) {
      driver.Shot(
          fmt::format("{}/{}.{:02}-{}.png", folder, Slug(run.name), ++number, Slug(moment)));
    });
    run.play(driver);
  });

  std::vector<fs::path> pictures;
  // Gathered run by run, so the sheets follow the order of the plan rather than the alphabet. A
  // failed run does not prevent them; its pictures up to then are included.
  for (const Run& run : runs) std::ranges::copy(pictures_of(run), std::back_inserter(pictures));
  WriteContactSheets(pictures, options.driver.size, folder);
  return passed;
}

}  // namespace nook::playtest
