#pragma once

#include "core/words/lexicon.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/letter_row.h"
#include "playtest/driver.h"

namespace nook::playtest {

/// The moves that the bots and the tests of the plain word puzzles are made of.
class PlainPlayer {
 public:
  using WordTest = std::function<bool(const std::string&)>;

  explicit PlainPlayer(Driver& driver) : driver_(driver) {}

  template <class Level>
  const Level& level() const {
    return driver_.Get<words::PlainPuzzle<Level>>().level();
  }
  Lexicon& lexicon() const { return driver_.engine().Service<Lexicon>(); }
  /// The first `count` words of the common list that pass, the most used first, in capitals.
  Texts CommonWords(int count, const WordTest& test) const;
  std::string CommonWord(const WordTest& test) const { return CommonWords(1, test).front(); }

  void PassInstruction();
  /// Waits until that question takes input and its pieces have come to rest.
  void AwaitQuestion(int question = 0);
  /// Both of the above.
  void Begin();
  void AwaitWin();

  std::vector<words::AnswerField*> fields(std::string_view name = {}) const;
  std::vector<words::LetterRow*> rows() const;
  /// Types into a field and presses Enter.
  void Enter(const words::AnswerField& field, std::string_view text);
  /// The same in the field that was added last.
  void Enter(std::string_view text) { Enter(*fields().back(), text); }
  /// Taps the row's first field and types the letters that `word` has at its fields.
  void Spell(const words::LetterRow& row, std::string_view word);
  /// Slides across the boxes of the ring, which hold `boxes`, that spell `word`.
  void Trace(std::string_view word, const Texts& boxes);

 private:
  Driver& driver_;
};

}  // namespace nook::playtest
