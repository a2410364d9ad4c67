#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/lists.h"

namespace nook::puzzles {

inline constexpr int kMinOptions = 2;
inline constexpr int kMaxOptions = 6;

/// Throws a DataError unless the options fit a screen, differ from each other and hold the right
/// one.
void CheckOptions(const std::vector<std::string>& options, int correct_choice);

bool AllDifferent(std::vector<std::string> texts);

/// A list member that must hold something.
template <class T>
std::vector<T> GetFilledList(const Json& json, std::string_view key) {
  auto list = json.Get<std::vector<T>>(key);
  Require(!list.empty(), "{} is empty", key);
  return list;
}

/// An int member that must lie from `low` to `high`.
int GetBounded(const Json& json, std::string_view key, int low, int high);

/// A member that gives an enumerator by its number, from 0 to that of `last`.
template <class Enum>
Enum GetEnum(const Json& json, std::string_view key, Enum last) {
  return static_cast<Enum>(GetBounded(json, key, 0, static_cast<int>(last)));
}

/// A count of questions, which must not be 0.
int GetQuestionTotal(const Json& json, std::string_view key);

}  // namespace nook::puzzles
