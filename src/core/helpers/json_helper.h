#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace nook {

/// Writes and reads a list of records as the JSON object {"Items": [...]}.
struct JsonHelper {
  /// Empty when the text has no "Items"; malformed text throws a DataError.
  template <class T>
  static std::vector<T> FromJson(std::string_view json) {
    return Json::Parse(json).Get<std::vector<T>>("Items", {});
  }

  template <class T>
  static std::string ToJson(const std::vector<T>& items, bool pretty_print = false) {
    const Json wrapper = Json::Object({{"Items", items}});
    return pretty_print ? wrapper.DumpIndented() : wrapper.Dump();
  }
};

}  // namespace nook
