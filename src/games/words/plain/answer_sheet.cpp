/*
 * Removes one matching entry per call, so an answer listed twice has to be taken twice.
 */
#include "games/words/plain/answer_sheet.h"

#include "engine/base/lists.h"

namespace nook::words {

bool AnswerSheet::Take(std::string_view word) {
  const int index = IndexOf(open_, word);
  if (index >= 0) open_.erase(open_.begin() + index);
  return index >= 0;
}

bool AnswerSheet::IsOpen(std::string_view word) const { return Has(open_, word); }

}  // namespace nook::words
