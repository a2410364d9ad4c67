// The pictures of picture memory, composed from themed things, and the questions about them.

#include <array>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "games/puzzles/picture_memory/level.h"
#include "games/puzzles/shared/draws.h"
#include "makers/maker.h"
#include "makers/puzzles/options.h"

namespace nook::makers {
namespace {

using namespace puzzles;

// Composes the picture memory levels and writes them as JSON. ReadThemes turns the material into
// lists of things; for each level a Scene shuffles one theme, fills its circles with the first
// things and a random count of each, and asks five questions about them. A thing and its circle
// share one index, by which the question methods find names, counts and places.
constexpr int kStageLevels = 4;

struct Stage {
  int circles;
  int most_things;
};
// A stage needs at least four circles, since Questions draws that many different ones.
constexpr Stage kStages[]{{4, 2}, {4, 3}, {4, 5}, {6, 2}, {6, 4}};

struct Thing {
  std::string picture;
  std::string name;
  std::string plural;
};
using Theme = std::vector<Thing>;

std::vector<Theme> ReadThemes(const Workshop& shop) {
  std::vector<Theme> themes;
  for (const std::string& line : shop.ReadMaterialLines("puzzles/material/picture_themes.txt")) {
    // A line that starts with [ opens a theme. Others hold the picture, a blank, the name, a comma
    // and the plural, as in "PIC red cup, red cups"; the name may contain blanks.
    if (line.front() == '[') {
      themes.emplace_back();
      continue;
    }
    const size_t blank = line.find(' ');
    const std::vector<std::string> names = Split(line.substr(blank + 1), ',');
    Require(names.size() == 2 && !themes.empty(), "\"{}\" is not a thing of a theme", line);
    themes.back().push_back({line.substr(0, blank), names[0], Trim(names[1])});
  }
  return themes;
}

/// A picture of the first things of a shuffled theme; the others serve as wrong options.
class Scene {
 public:
  // The theme needs at least three more things than the stage has circles, because WhichWasThere
  // takes its wrong options from those left out. The initialisers draw from the parameter, as
  // random_ is declared last and not yet set.
  Scene(const Theme& theme, Stage stage, Random& random)
      : things_(random.Shuffled(theme)),
        most_offered_(std::max(stage.most_things, kUsualOptions)),
        random_(random) {
    for (int i = 0; i < stage.circles; ++i) {
      circles_.push_back({things_[i].picture, random.Range(1, stage.most_things + 1)});
    }
  }

  const std::vector<PictureCircle>& circles() const { return circles_; }

  /// Ordered so that no question gives away the answer of a later one.
  std::vector<MemoryQuestionData> Questions() {
    const std::vector<int> order = DrawDistinct(Count(circles_), kUsualOptions, random_);
    std::vector<MemoryQuestionData> questions;
    // HowMany names its thing, so the one about the first circle waits until WhichWasThere has
    // been asked. The braces make the calls run from left to right.
    for (WrittenQuestion& written :
         std::array{WhichWasThere(order[0]), HowMany(order[1]), Where(order[2]),
                    WhatWasAt(order[3]), HowMany(order[0])}) {
      questions.push_back({written.question, written.options, written.correctChoice});
    }
    return questions;
  }

 private:
  std::string NameOf(int thing) const { return Capitalised(things_[thing].name); }

  std::vector<std::string> NamesFrom(int first, int end) {
    std::vector<std::string> names;
    for (int thing = first; thing < end; ++thing) names.push_back(NameOf(thing));
    return random_.Shuffled(names);
  }

  // Circles fill the rows from left to right. With two columns, circle 3 is bottom right among
  // four circles but middle right among six.
  std::string PlaceOf(int circle) const {
    const int row = circle / kPictureColumns;
    const bool is_last_row = row == (Count(circles_) - 1) / kPictureColumns;
    const std::string_view below_top = is_last_row ? "bottom" : "middle";
    return fmt::format("{} {}", row == 0 ? "top" : below_top,
                       circle % kPictureColumns == 0 ? "left" : "right");
  }

  WrittenQuestion WhichWasThere(int circle) {
    return WithOptions("Which of these was in the picture?", NameOf(circle),
                       NamesFrom(Count(circles_), Count(things_)), random_);
  }

  WrittenQuestion HowMany(int circle) {
    WrittenQuestion written{fmt::format("How many {} were there?", things_[circle].plural),
                            {},
                            circles_[circle].count - 1};
    // Counts are offered in rising order from 1, so the answer is at index count - 1.
    for (int count = 1; count <= most_offered_; ++count) {
      written.options.push_back(std::to_string(count));
    }
    return written;
  }

  WrittenQuestion Where(int circle) {
    const Thing& thing = things_[circle];
    WrittenQuestion written{circles_[circle].count == 1 ? "Where was the " + thing.name + "?"
                                                        : "Where were the " + thing.plural + "?",
                            {},
                            circle};
    // The places are listed in circle order, which makes the circle's own number the right choice.
    for (int i = 0; i < Count(circles_); ++i) written.options.push_back(Capitalised(PlaceOf(i)));
    return written;
  }

  WrittenQuestion WhatWasAt(int circle) {
    // The range takes in one thing that was not in the picture. It also holds the right name,
    // which WithOptions skips as a repeat.
    return WithOptions(fmt::format("What was in the {} circle?", PlaceOf(circle)), NameOf(circle),
                       NamesFrom(0, Count(circles_) + 1), random_);
  }

  Theme things_;
  int most_offered_;
  std::vector<PictureCircle> circles_;
  Random& random_;
};

void MakePictureMemory(Workshop& shop) {
  const std::vector<Theme> themes = ReadThemes(shop);
  MemoryCircleDataContainer container;
  for (int level = 0; level < kStageLevels * Count(kStages); ++level) {
    // The theme changes from level to level, while a stage lasts for four: level 9 gets stage 2.
    Scene scene(themes[level % themes.size()], kStages[level / kStageLevels], shop.random());
    container.memoryCircleDatas.push_back(
        {scene.circles(), scene.Questions(),
         "You see a picture for five seconds. Note what is in each circle, how many there are and "
         "where. Then answer five questions from memory. A wrong answer costs no life.",
         "Remember what, how many and where."});
  }
  shop.WriteJson(kPictureMemoryFile, container);
}

const Maker kMaker("picture_memory", MakePictureMemory);

}  // namespace
}  // namespace nook::makers
