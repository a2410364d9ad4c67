/*
 * Searches for a way to spell a word from box texts, and rejects levels with an answer that has
 * none.
 */
#include "games/words/plain/trace_rules.h"

namespace nook::words {
namespace {

// Tries boxes in order and takes back a choice that leads nowhere. For "ABC" from "A", "AB" and
// "C", it drops "A", as no box begins "BC", then finds "AB", "C".
bool Extend(std::vector<int>& trace, std::string_view rest, const Texts& boxes) {
  for (int box = 0; box < Count(boxes) && !rest.empty(); ++box) {
    if (Has(trace, box) || !rest.starts_with(boxes[box])) continue;
    trace.push_back(box);
    if (Extend(trace, rest.substr(boxes[box].size()), boxes)) return true;
    trace.pop_back();
  }
  return rest.empty();
}

}  // namespace

std::optional<std::vector<int>> FindTrace(std::string_view word, const Texts& boxes) {
  std::vector<int> trace;
  if (!Extend(trace, word, boxes)) return std::nullopt;
  return trace;
}

void RequireTraceable(const Texts& answers, const Texts& boxes) {
  for (const std::string& answer : answers) {
    Require(FindTrace(answer, boxes).has_value(), "{} cannot be traced", answer);
  }
}

}  // namespace nook::words
