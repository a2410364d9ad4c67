#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/json.h"
#include "engine/base/random.h"

namespace nook::makers {

/// What a maker works with. Its random numbers are seeded from its name, so that making the levels
/// again changes nothing unless the maker or its material changed.
class Workshop {
 public:
  Workshop(std::string source_folder, std::string output_folder, uint64_t seed);

  Random& random() { return random_; }
  /// The built data folder, with the word lists.
  const Assets& assets() const { return assets_; }

  /// A hand-written file under tools/makers/, such as "words/material/riddles.txt".
  std::string ReadMaterial(std::string_view path) const;
  /// The same file as trimmed lines, without empty ones and those that start with '#'.
  std::vector<std::string> ReadMaterialLines(std::string_view path) const;
  /// Those lines, each split at '|' into exactly `fields` trimmed fields.
  std::vector<std::vector<std::string>> ReadMaterialRecords(std::string_view path,
                                                            int fields) const;

  /// Write a file under data/, such as "levels/missing_letter.json".
  void WriteText(std::string_view path, std::string_view text) const;
  void WriteJson(std::string_view path, const Json& json) const;

 private:
  Assets assets_;
  Assets material_;
  std::string output_folder_;
  Random random_;
};

/// A level maker. Defining one at namespace scope adds it to `make_levels`:
///
///   const Maker kMaker("missing_letter", MakeMissingLetter);
struct Maker {
  using Function = void (*)(Workshop&);

  Maker(std::string_view maker_name, Function function);
  static std::vector<const Maker*>& All();

  std::string_view name;
  Function make;
};

}  // namespace nook::makers
