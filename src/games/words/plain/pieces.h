#pragma once

#include <string>

#include "games/words/plain/answer_field.h"

namespace nook::words {

// Pieces that several of the plain puzzles put on their boards.

/// A white card with a question on it.
Node& AddQuestionCard(Node& parent, const std::string& text);
/// A white card with one word, or a few letters, in large type.
Node& AddWordCard(Node& parent, const std::string& word);
/// The one wide field of a question, offered to the keyboard.
AnswerField& AddMainField(Node& parent, AnswerField::Check check);
/// Adds a list that scrolls once it outgrows `parent`, and gives the node to add its entries to.
Node& AddScrollingList(Node& parent, int columns);

}  // namespace nook::words
