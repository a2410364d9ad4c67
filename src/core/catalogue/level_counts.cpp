/*
 * Describes how a game's levels are counted, and finds the length of a JSON array without parsing
 * it. Skimmer cuts the text into tokens, and CountItems() counts the commas at the array's own
 * depth, stopping where the array closes.
 */
#include "core/catalogue/level_counts.h"

#include <utility>

#include "engine/base/assets.h"
#include "engine/base/lists.h"

namespace nook {
namespace {

/// Steps through JSON text, taking a whole string as one token and keeping track of the nesting.
class Skimmer {
 public:
  explicit Skimmer(std::string_view text) : rest_(text) {}

  int depth() const { return depth_; }

  std::string_view Next() {
    const size_t start = rest_.find_first_not_of(" \t\r\n");
    Require(start != std::string_view::npos, "the list of levels is missing or cut short");
    rest_.remove_prefix(start);
    const char first = rest_.front();
    if (first == '[' || first == '{') ++depth_;
    if (first == ']' || first == '}') --depth_;
    // Outside strings a token is one character, so 25 comes as "2" and "5"; the count needs just
    // brackets and commas.
    const std::string_view token = rest_.substr(0, first == '"' ? StringLength() : 1);
    rest_.remove_prefix(token.size());
    return token;
  }

  /// Moves past the name and the colon of a member of the outermost object.
  void SkipToMember(std::string_view key) {
    const std::string quoted = fmt::format("\"{}\"", key);
    // A string value equal to the key is passed over because no colon follows it. If the member is
    // absent, Next() throws at the end of the text.
    while (Next() != quoted || depth_ != 1 || Next() != ":") {
    }
  }

 private:
  size_t StringLength() const {
    // Starts after the opening quote. A backslash skips two characters, so an escaped quote does
    // not end the string.
    size_t end = 1;
    while (end < rest_.size() && rest_[end] != '"') end += rest_[end] == '\\' ? 2 : 1;
    return end + 1;
  }

  std::string_view rest_;
  int depth_ = 0;
};

int CountItems(Skimmer skimmer, std::string_view key) {
  if (!key.empty()) skimmer.SkipToMember(key);
  Require(skimmer.Next() == "[", "the levels are not a list");
  const int list_depth = skimmer.depth();
  if (skimmer.Next() == "]") return 0;
  // Items are one more than the commas between them: [1,[2,3],4] has two commas at its own depth
  // and gives 3.
  int count = 1;
  while (skimmer.depth() >= list_depth) {
    if (skimmer.Next() == "," && skimmer.depth() == list_depth) ++count;
  }
  return count;
}

}  // namespace

LevelCounts LevelCounts::Numbered(int total_levels, int questions_per_level) {
  return {LevelType::LEVEL_BASE, total_levels, questions_per_level, {}};
}

LevelCounts LevelCounts::Categories(std::vector<LevelDataInfo> categories) {
  // Braces evaluate from left to right, so the count is taken before the move.
  return {LevelType::CATEGORY_BASE, Count(categories), 0, std::move(categories)};
}

int LevelCounts::QuestionsOf(int level) const {
  // Numbered levels have no list and fall back to the shared length.
  return IsIndex(levelInfoDatas, level) ? levelInfoDatas[level].totalQuestions : questionPerLevel;
}

int CountJsonItems(const Assets& assets, std::string_view path, std::string_view key) {
  const std::string text = assets.ReadText(path);
  return Within(path, [&] { return CountItems(Skimmer(text), key); });
}

}  // namespace nook
