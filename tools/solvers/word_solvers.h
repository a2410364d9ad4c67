#pragma once

#include <optional>

#include "games/words/squid_shapes/level.h"
#include "games/words/word_creation/rules.h"

namespace nook::solvers {

/// `chain` completed with words of `stock`, if that can be done.
std::optional<words::WordChain> CompleteChain(const words::WordChain& chain, const Texts& stock);

/// In how many ways the pieces can fill the board so that every row is in `list`.
int CountSolutions(const words::SquidQuestions& question, const WordList& list);

}  // namespace nook::solvers
