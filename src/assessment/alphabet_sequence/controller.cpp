/*
 * Runs the letter test as one coroutine: instructions, cues, then the letters of the stream, one
 * second each. During the waits, button presses reach OnCheckButtonClicked, which scores them
 * against the letter last shown and moves sequence_ on. The loop watches that same sequence_ and
 * ends when it is complete or the stream runs out.
 */
#include "assessment/alphabet_sequence/controller.h"

#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr float kCueSeconds = 1;
constexpr float kBlankSeconds = 0.5f;
constexpr float kLetterSeconds = 1;

constexpr TextStyle kCueStyle = ui::Soft(ui::kTitle).WithSize(150).OneLine();
constexpr TextStyle kLetterStyle = ui::OnPaper(kCueStyle).WithSize(480);

}  // namespace

AlphabetSequnceController::AlphabetSequnceController()
    : TestFrame(kAttention, kAlphabetModule),
      data_(engine().assets().Read<AlphabetSequenceDataContainer>(kAlphabetFile)),
      sequence_(data_.AlphabetsData.front()),
      card_(play_area().Add<ui::Card>({.height = kFill})),
      alphabet_(card_.Add<Label>({.name = "Alphabet"}, "", kCueStyle)),
      check_button_(play_area().Add<TapPad>({.name = "TapButton"}, "Check",
                                            [this] { OnCheckButtonClicked(); })) {
  SetHelpText(sequence_.instructionMessage);
}

Step AlphabetSequnceController::StartTest() {
  co_await Instruct(data_.instructionMessage, Start::kAtOnce);
  co_await Instruct(sequence_.instructionMessage, Start::kAfterCountDown);
  ShowHelpPanel(true);
  co_await ShowCues();
  check_button_.SetShown(true);
  for (const char letter : sequence_.question) {
    ShowNextAlphabet(letter);
    co_await Wait(kLetterSeconds);
    // Checked after the wait, so the letter that completes the sequence still stays for its full
    // second.
    if (sequence_.CheckComplete()) break;
  }
  check_button_.SetShown(false);
  alphabet_.SetText("");
  Complete().ShowEntries(entries_);
  PulseVerdict();
}

Step AlphabetSequnceController::ShowCues() {
  alphabet_.SetText("Ready");
  co_await Wait(kCueSeconds);
  alphabet_.SetText("Start");
  co_await Wait(kCueSeconds);
  alphabet_.SetText("");
  alphabet_.SetStyle(kLetterStyle);
  co_await Wait(kBlankSeconds);
}

void AlphabetSequnceController::ShowNextAlphabet(char letter) {
  current_alphabet_ = letter;
  alphabet_.SetText(std::string(1, letter));
  // Clears the tint that a press left during the previous letter.
  card_.SetColor(ui::kPaper);
  stopwatch_.Start();
}

void AlphabetSequnceController::OnCheckButtonClicked() {
  // The last letter stays up after the sequence is complete; further presses on it add no entries
  // and store nothing twice.
  if (sequence_.CheckComplete()) return;
  // A right press moves the sequence on, so pressing again on the same letter counts as wrong
  // unless the sequence repeats it.
  entries_.push_back({sequence_.checkAnswer(current_alphabet_), stopwatch_.Read()});
  if (sequence_.CheckComplete()) StoreCompletion();
  // Shows which letter the press fell on, but not whether it was right.
  card_.SetColor(ui::Tile::kGiven);
  PlaySound(ui::kTapSound);
}

}  // namespace nook::assessment
