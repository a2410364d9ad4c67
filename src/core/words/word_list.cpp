#include "core/words/word_list.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace nook {

WordList::WordList(std::string text) : text_(std::move(text)) {
  // The large lists come in lower case, and a copy of one is not cheap.
  const auto is_capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (std::ranges::any_of(text_, is_capital)) text_ = ToLower(text_);

  words_.reserve(std::ranges::count(text_, '\n') + 1);
  for (std::string_view rest = text_; !rest.empty();) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) words_.push_back(line);
  }
  // They come sorted, too.
  if (!std::is_sorted(words_.begin(), words_.end())) std::sort(words_.begin(), words_.end());
}

bool WordList::Contains(std::string_view word) const {
  return std::binary_search(words_.begin(), words_.end(), ToLower(word));
}

}  // namespace nook
