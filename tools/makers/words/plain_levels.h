#pragma once

#include <functional>
#include <set>

#include "engine/base/strings.h"
#include "games/words/plain/level.h"
#include "makers/maker.h"
#include "makers/word_stock.h"

namespace nook::makers {

/// Writes a game's level file, after reading every record back through the game's own checks.
template <class Level>
void WriteLevels(const Workshop& shop, const std::vector<Level>& levels) {
  const Json records(levels);
  records.As<std::vector<Level>>();
  shop.WriteJson(Level::kFile.path, Json::Object({{std::string(Level::kFile.list), records}}));
}

/// A value that rises in even steps from `first` on level 0 to `last` on the last level.
int Rising(int level, int levels, int first, int last);

/// Tries until `attempt` gives a value; throws a DataError when it seems that it never will.
auto Search(std::string_view what, auto attempt) {
  constexpr int kMostTries = 1'000'000;
  for (int tries = 0; tries < kMostTries; ++tries) {
    if (auto found = attempt()) return *found;
  }
  throw DataError(fmt::format("found no {}", what));
}

/// Deals posable words at random, in capitals, and never the same one twice.
class WordDealer {
 public:
  using Test = std::function<bool(const std::string&)>;

  explicit WordDealer(Workshop& shop) : stock_(shop.assets()), random_(shop.random()) {}

  WordStock& stock() { return stock_; }
  Random& random() { return random_; }

  /// The words not yet dealt, shuffled. The commonest quarter of the reach is too easy, and is left
  /// for last.
  Texts Candidates(int length, int reach);
  /// The first candidate that passes; throws a DataError when none does.
  std::string Deal(int length, int reach, const Test& test = nullptr);
  void MarkDealt(const std::string& word) { dealt_.insert(word); }

  /// `word` with '_' for `gaps` of its letters.
  std::string WithGaps(std::string word, int gaps);
  /// Whether a screened word, of four letters or more, can be read anywhere in `text`. The eye
  /// skips gaps.
  bool ShowsScreened(const std::string& text) const;
  /// How many words within `reach` pass; the test gets them in capitals.
  int CountCommon(int reach, const Test& test) const;

 private:
  WordStock stock_;
  Random& random_;
  std::set<std::string> dealt_;
};

}  // namespace nook::makers
