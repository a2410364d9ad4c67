#pragma once

#include <string_view>

#include "makers/maker.h"

namespace nook::makers {

/// Writes a test's data, once the test's own reader has accepted it.
template <class Data>
void WriteChecked(const Workshop& workshop, std::string_view path, const Json& json) {
  Data::FromJson(json);
  workshop.WriteJson(path, json);
}

}  // namespace nook::makers
