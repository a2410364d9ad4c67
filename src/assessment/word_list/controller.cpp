/*
 * Shows the words of each list one by one in random order and takes taps on those that fit the
 * prompt. StartQuestion sets the pace, while the pad's callback, OnAnswerSubmit, hands timed taps
 * to sheet_, which judges them by the word begun last. The gate stays open from one word to the
 * next unless a tap passes it, so a late tap still belongs to the word just gone. After the last
 * list the sheet is summed up by category and by block.
 */
#include "assessment/word_list/controller.h"

#include "assessment/frame/tap_pad.h"
#include "ui/fades.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr float kLeadInSeconds = 1;
constexpr float kGapSeconds = 0.15f;
constexpr float kWordOutSeconds = 0.1f;
constexpr float kClosingSeconds = 1;

constexpr float kPromptHeight = 180;
constexpr float kCardHeight = 380;
constexpr TextStyle kWordStyle = ui::OnPaper(ui::kTitle).WithSize(140).OneLine();

ui::Card& AddWordCard(Node& parent) {
  auto& tray = parent.Add<ui::Tray>({.height = kFill}, Layout::Stack(ui::kMargin));
  return tray.Add<ui::Card>({.width = kFill, .height = kCardHeight});
}

/// A row for each category.
void ShowScoreWordList(ScorePanel& scores, const WordListSheet& sheet) {
  for (int list = 0; list < Count(kWordCategories); ++list) {
    // The index serves as both list and category, so the first lists must come in the order of
    // kWordCategories.
    scores.AddScoreRow().Init(0, kWordCategories[list],
                              sheet.GetCategoryTotalScore(list, list + 1).correct,
                              kTargetsPerCategory);
  }
}

void SetScoreList(Node& box, const char* label, const WordListScore& sums) {
  constexpr TextStyle kStyle = ui::OnPaper(ui::kNote);
  box.Add<Label>({.name = "LevelText"}, label, kStyle.WithColor(ui::kBrand));
  box.Add<Label>({.name = "TotalCorrectText"}, fmt::format("Total Correct:{}", sums.correct.score),
                 kStyle);
  box.Add<Label>({.name = "TotalWrongText"}, fmt::format("False Positive:{}", sums.totalWrong),
                 kStyle);
  box.Add<Label>({.name = "AverageTimeText"},
                 "cumulative time:" + SecondsText(sums.correct.responseTime), kStyle)
      .SetActive(false);
  box.Add<Label>({.name = "TotalScoreText"}, fmt::format("Total Score:{}", sums.correct.score),
                 kStyle)
      .SetActive(false);
}

}  // namespace

WordListController::WordListController()
    : TestFrame(kAttention, kWordListModule),
      data_(engine().assets().Read<WordListContainer>(kWordListFile)),
      prompt_(play_area().Add<Label>({.name = "Prompt", .height = kPromptHeight}, "",
                                     ui::kQuestion.WithColor(ui::kHint))),
      word_card_(AddWordCard(play_area())),
      word_(word_card_.Add<Label>({.name = "QuestionText"}, "", kWordStyle)) {
  prompt_.SetOpacity(0);
  word_card_.SetOpacity(0);
  play_area()
      .Add<TapPad>({.name = "TapButton"}, "Tap", [this] { OnAnswerSubmit(); })
      .SetShown(true);
}

Step WordListController::StartTest() {
  co_await Instruct(data_.instructionMessage, Start::kAtOnce);
  for (int index = 0; index < Count(data_.wordListQuestion); ++index) co_await StartQuestion(index);
  ShowScorePanel();
}

Step WordListController::StartQuestion(int index) {
  const WordList& list = data_.wordListQuestion[index];
  SetHelpText(list.instructionMessage);
  co_await Instruct(list.instructionMessage, Start::kAfterCountDown);

  // Needed before any word, as the sheet records into its newest list.
  sheet_.BeginList();
  gate_.stopwatch().Reset();
  ShowHelpPanel(true);
  prompt_.SetText(list.question);
  ui::Fade(prompt_, 1, ui::kQuickFade);
  co_await Wait(kLeadInSeconds);

  const std::vector<std::string> words = engine().random().Shuffled(list.Words());
  const bool last_list = index + 1 == Count(data_.wordListQuestion);
  // Searched from the back: if the second and fourth of five words are targets, this is the
  // fourth, after which no tap is called for.
  const auto last_target = std::ranges::find_if(
      words.rbegin(), words.rend(), [&](const std::string& w) { return list.IsTarget(w); });
  for (const std::string& word : words) {
    co_await Wait(kGapSeconds);
    // Changed only after the gap and together with the word, so a late tap in the gap is still
    // judged as one on the word before. Comparing addresses picks out this one element even if the
    // same word occurs twice.
    deciding_word_ = last_list && last_target != words.rend() && &word == &*last_target;
    ShowWord(word, list.IsTarget(word));
    co_await Wait(data_.questionDisplayTime);
    ui::Fade(word_card_, 0, kWordOutSeconds, Ease::kOutBounce);
    sheet_.CheckMissAnswer();
  }
  deciding_word_ = false;
  // Covers a last target that was missed; a tap on it has stored the completion already.
  if (last_list) StoreCompletion();
  ShowHelpPanel(false);
  co_await Wait(kClosingSeconds);
  // Closed only after the wait, which gives the last word its share of late taps as well.
  gate_.Close();
}

void WordListController::ShowWord(const std::string& word, bool is_target) {
  target_shown_ = is_target;
  sheet_.BeginWord(is_target);
  gate_.Open();
  word_.SetText(word);
  // Takes back the colour left by a tap on the word before.
  word_card_.SetColor(ui::kPaper);
  // The stopwatch starts at full opacity, so the fade is not part of the response time.
  ui::Fade(word_card_, 1, ui::kQuickFade).OnComplete([this] { gate_.stopwatch().Start(); });
}

void WordListController::OnAnswerSubmit() {
  const std::optional<float> seconds = gate_.Pass();
  if (!seconds) return;
  sheet_.Tap(*seconds);
  if (deciding_word_) StoreCompletion();
  // Says that the tap counted, but not whether it was right.
  word_card_.SetColor(ui::kHint);
  PlaySound(ui::kTapSound);
}

void WordListController::ShowScorePanel() {
  constexpr int kFirstBlock = Count(kWordCategories);
  ScorePanel& scores = Complete();
  ShowScoreWordList(scores, sheet_);
  SetScoreList(scores.AddAnalysisBox("DataAnalysis_1"),
               "Word List 1 :", sheet_.GetCategoryTotalScore(0, kFirstBlock));
  SetScoreList(scores.AddAnalysisBox("DataAnalysis_2"), "Word List 2:",
               sheet_.GetCategoryTotalScore(kFirstBlock, Count(data_.wordListQuestion)));
}

}  // namespace nook::assessment
