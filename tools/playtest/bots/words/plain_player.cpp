/*
 * Carries out the moves of a player of the plain word puzzles through the driver. Words are
 * handled in capitals and typed in small letters. Waits for a question or a win allow for the
 * longest clock, since play may pause that long.
 */
#include "playtest/bots/words/plain_player.h"

#include "engine/base/strings.h"
#include "games/words/plain/trace_ring.h"
#include "games/words/plain/trace_rules.h"
#include "playtest/bots/instruction_step.h"

namespace nook::playtest {
namespace {

constexpr float kLongestClock = 310;

}  // namespace

Texts PlainPlayer::CommonWords(int count, const WordTest& test) const {
  Texts found;
  for (const auto& word :
       SplitLines(ToUpper(driver_.engine().assets().ReadText(dictionary::kCommon)))) {
    if (test(word)) found.push_back(word);
    if (Count(found) == count) return found;
  }
  // Fail() must not return, as there is no list to give back here.
  driver_.Fail("too few common words fit");
}

void PlainPlayer::PassInstruction() { LeaveInstruction(driver_, "Btn_OK"); }

void PlainPlayer::AwaitQuestion(int question) {
  const auto& frame = driver_.Get<words::PlainFrame>();
  driver_.Until([&] { return frame.is_playing() && frame.question() == question; }, "the question",
                kLongestClock);
  // A question can count as open while its pieces still move, and taps or drags need their final
  // places.
  driver_.Settle();
}

void PlainPlayer::Begin() {
  PassInstruction();
  AwaitQuestion();
}

void PlainPlayer::AwaitWin() {
  driver_.Await("CompletePanel", kLongestClock);
  driver_.Checkpoint("end");
}

std::vector<words::AnswerField*> PlainPlayer::fields(std::string_view name) const {
  return driver_.FindAll<words::AnswerField>(name);
}

std::vector<words::LetterRow*> PlainPlayer::rows() const {
  return driver_.FindAll<words::LetterRow>();
}

void PlainPlayer::Enter(const words::AnswerField& field, std::string_view text) {
  driver_.Fill(field, ToLower(text));
  driver_.Key(Key::kEnter);
}

void PlainPlayer::Spell(const words::LetterRow& row, std::string_view word) {
  std::string letters;
  // A field's place among the row's boxes gives its letter. With STONE and fields at boxes 1 and
  // 3, only "tn" is typed.
  for (const Node* field : row.fields()) letters += word[IndexOf(row.boxes(), field)];
  // One tap is enough, as the row itself has to move on from field to field during typing.
  driver_.TapWhenReady(row.fields().front());
  driver_.Type(ToLower(letters));
}

void PlainPlayer::Trace(std::string_view word, const Texts& boxes) {
  const auto trace = words::FindTrace(word, boxes);
  if (!trace) driver_.Fail(fmt::format("{} cannot be traced", word));
  // Collects the points first, so that the whole word is drawn in a single stroke.
  std::vector<Target> path;
  for (const int box : *trace) {
    path.emplace_back(driver_.Get<words::TraceRing>().boxes()[box]->WorldPosition());
  }
  driver_.Drag(path);
}

}  // namespace nook::playtest
