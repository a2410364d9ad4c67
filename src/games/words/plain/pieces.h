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
/// Adds a list that scrolls once it outgrows `height`, so that its newest field stays clear of a
/// keyboard. It gives the node to add the entries to.
Node& AddScrollingList(Node& parent, int columns, Length height);
/// Such a list for the words found for a word card.
Node& AddFoundWordsList(Node& parent);

}  // namespace nook::words
