#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "games/words_timed/frame/timed_level.h"
#include "makers/maker.h"

namespace nook::makers {

using namespace words_timed;

/// Collects the levels of one timed word game with their hint records, and writes its file.
template <class Data>
class LevelBook {
 public:
  /// The level goes through the game's own reader, so that a maker cannot write a bad one.
  void Add(const Data& level, const HintLevelData& hints = {}) {
    levels_.push_back(Data::FromJson(level.ToJson()));
    hints_.push_back(hints);
  }

  void Write(const Workshop& workshop) const {
    Json json = Json::Object().Set(Data::kFile.list, levels_);
    if (Data::kFile.has_hints) json.Set(LevelFile::kHintList, hints_);
    workshop.WriteJson(Data::kFile.path, json);
  }

 private:
  std::vector<Data> levels_;
  std::vector<HintLevelData> hints_;
};

/// Hands out words so that a game poses none twice.
class FreshWords {
 public:
  explicit FreshWords(Random& random) : random_(random) {}

  bool IsUsed(const std::string& word) const;
  void Use(const std::string& word);
  /// An unused word that suits, in capitals as `suits` sees it; empty when there is none.
  std::string TryTake(const Texts& words, const std::function<bool(const std::string&)>& suits);
  /// The same, but there must be one.
  std::string Take(const Texts& words, const std::function<bool(const std::string&)>& suits);

 private:
  Random& random_;
  std::set<std::string> used_;
};

/// The letters in an order that differs from the given one, if there is such an order.
std::string Scrambled(const std::string& letters, Random& random);

}  // namespace nook::makers
