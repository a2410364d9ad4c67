#pragma once

#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/random.h"

/// Ways to ruin a file or a stored value.
namespace nook::soak {

struct Spoiled {
  std::string how;
  std::string text;
  /// Whether any reader can tell that it is damaged, and so has to say so.
  bool is_plain = false;
};

/// Emptied, cut, scrambled, and with every value of the wrong type.
std::vector<Spoiled> Wreck(const std::string& text, Random& random);

/// Still well formed, but with absurd values: in JSON for one field wherever it occurs, in other
/// text for its numbers or its pieces. At most `most` of the many ways.
std::vector<Spoiled> Falsify(const std::string& text, int most, Random& random);

/// What to put in place of a stored setting, as JSON texts.
std::vector<Spoiled> AbsurdSettings(const Json& value, Random& random);

}  // namespace nook::soak
