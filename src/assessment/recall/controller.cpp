/*
 * Plays the stories of the chosen recall list in turn: instruction, then the text if recall is
 * immediate, then one question after another. The flow is a chain of coroutines that halts at each
 * question until gate_ closes; the button callback ends that halt through CheckAnswer, which books
 * an entry and clears the options. question_ points into the const data_, so it stays valid
 * through the waits. The entries gather in one flat list over all stories and are cut into
 * sections again only for the score panel.
 */
#include "assessment/recall/controller.h"

#include <array>
#include <climits>

#include "core/settings/static_datas.h"
#include "engine/base/strings.h"
#include "ui/ui.h"

namespace nook::assessment {
namespace {

constexpr float kPauseSeconds = 1;
constexpr float kWinkDelay = 0.1f;
constexpr float kWinkSeconds = 0.3f;
constexpr float kQuestionOutSeconds = 0.1f;
constexpr float kOptionInterval = 0.15f;
constexpr float kOptionInSeconds = 0.2f;
constexpr float kOptionOutSeconds = 0.5f;

constexpr TextStyle kAddressStyle = ui::kTitle.WithSize(92);
constexpr TextStyle kStoryStyle = ui::Left(ui::kQuestion);
constexpr float kStoryEmojiSide = 150;

/// The rows of one text on the score panel: the entries up to but without `end`.
struct Section {
  int end;
  const char* header;
};
using Sections = std::array<Section, 3>;

// The ends count questions over the whole run, so they have to fit the level file: 4 on the
// address, then 5 on story 1 for entries 4 to 8, and the rest on story 2.
constexpr Sections kImmediateSections = {{{4, " Immediate Recall NAME AND ADDRESS "},
                                          {9, " Immediate Recall Story 1"},
                                          {INT_MAX, " Immediate Recall Story 2 "}}};
constexpr Sections kDelaySections = {{{4, " Delay Recall NAME AND ADDRESS "},
                                      {11, " Delay Recall Story 1"},
                                      {INT_MAX, " Delay Recall Story 2 "}}};

void SetScores(ScorePanel& scores, const Sections& sections, std::span<const ScoreEntry> entries) {
  int start = 0;
  for (const Section& section : sections) {
    // With 12 entries the immediate sections take 0 to 3, 4 to 8 and 9 to 11. With only 3, the
    // first takes them all and the others get an empty span, as both start and end stay at 3.
    const int end = std::min(section.end, Count(entries));
    const std::span<const ScoreEntry> own = entries.subspan(start, end - start);
    scores.AddScoreRow().SetHeader(section.header);
    scores.AddEntryRows(own, start);
    scores.AddScoreRow().SetTotalScore(Totals::Of(own));
    start = end;
  }
}

}  // namespace

MemoryModuleController::MemoryModuleController()
    : TestFrame(kMemory, kRecallModule),
      is_delay_recall_(kMemory.ChosenIndex() != 0),
      data_(engine().assets().Read<MemoryModuleDataContainer>(kRecallFile)) {
  Node& room = play_area().Add({.height = kFill});
  story_box_ = &room.Add<ui::Tray>({.width = kFill, .height = kFill},
                                   Layout::Column(ui::kWideGap, {56, 72}));
  story_box_->Add<Emoji>({.align = Align::kCentre}, "📜", kStoryEmojiSide);
  story_text_ = &story_box_->Add<Label>({.name = "Story"}, "", kStoryStyle);
  story_box_->SetScale(0);

  question_panel_ = &room.AddColumn(ui::kWideGap, {.width = kFill, .height = kFill});
  question_text_ = &question_panel_->Add<ui::Card>({.height = kFill})
                        .Add<Label>({.name = "QuestionText"}, "", kQuestionStyle);
  option_parent_ = &question_panel_->Add();
  question_panel_->SetScale(0);
}

Step MemoryModuleController::StartTest() {
  const std::vector<StoryData>& stories =
      is_delay_recall_ ? data_.delayRecall : data_.immediateRecall;
  for (const StoryData& story : stories) {
    for (const StoryQuestion& set : story.storyQuestions) {
      // Counted over all stories in advance, so that reaching 0 means the end of the run and not
      // just of a story.
      questions_left_ += Count(set.storyQuestionDatas);
    }
  }
  for (const StoryData& story : stories) co_await ShowNextStory(&story);
  // ShowNextStory returns when the panel has only begun to shrink; these 0.4 seconds let it
  // finish.
  co_await Wait(kWinkDelay + kWinkSeconds);
  ShowScorePanel();
}

Step MemoryModuleController::ShowNextStory(const StoryData* story) {
  SetHelpText(story->helpMessage);
  co_await Instruct(story->instructionMessage, Start::kAfterCountDown);
  ShowHelpPanel(true);
  if (!is_delay_recall_) co_await ShowStoryText(story);

  StaticDatas::WinkOut(*question_panel_, kWinkDelay, kWinkSeconds, 1);
  for (const StoryQuestion& set : story->storyQuestions) {
    for (const StoryQuestionData& question : set.storyQuestionDatas) {
      CreateQuestionAndOptions(question);
      // There is no time limit: the question stays until CheckAnswer passes the gate.
      co_await WaitUntil([this] { return !gate_.is_open(); });
      co_await Wait(kPauseSeconds);
    }
  }
  co_await Wait(kPauseSeconds);
  StaticDatas::WinkOut(*question_panel_, kWinkDelay, kWinkSeconds, 0);
}

Step MemoryModuleController::ShowStoryText(const StoryData* story) {
  const bool is_address = Contains(story->Story, "\n");
  story_text_->SetStyle(is_address ? kAddressStyle : kStoryStyle);
  story_text_->SetText(story->Story);
  StaticDatas::TweenScale(*story_box_, *story_text_, {1, 1}, Ease::kOutBack);
  co_await Wait(story->questionDisplayTime);
  StaticDatas::TweenScale(*story_box_, *story_text_, {0, 0}, Ease::kInBack);
  co_await Wait(kPauseSeconds);
}

void MemoryModuleController::CreateQuestionAndOptions(const StoryQuestionData& question) {
  question_ = &question;
  question_text_->SetScale(0);
  question_text_->SetText(question.question);
  StaticDatas::WinkOut(*question_text_, kWinkDelay, kWinkSeconds, 1);
  CreateOptions(question);
}

void MemoryModuleController::CreateOptions(const StoryQuestionData& question) {
  options_ = &option_parent_->AddColumn(ui::kGap, {.width = kFill, .align = Align::kBottom});
  // Options follow the question text: four of them start at 0.4, 0.55, 0.7 and 0.85 seconds, which
  // leaves delay at 1.0 for the stopwatch. The gate is open from the beginning, so a tap before
  // that is accepted too.
  float delay = kWinkDelay + kWinkSeconds;
  for (int option = 0; option < Count(question.options); ++option) {
    auto& button = options_->Add<ui::Button>(
        {.name = fmt::format("Option {}", option)}, question.options[option],
        [this, option] { CheckAnswer(option); }, ui::kPaper);
    ui::GrowIn(button, delay, kOptionInSeconds);
    delay += kOptionInterval;
  }
  gate_.Open();
  gate_.stopwatch().Reset();
  options_->After(delay, [this] { gate_.stopwatch().Start(); });
}

void MemoryModuleController::CheckAnswer(int option) {
  const std::optional<float> seconds = gate_.Pass();
  if (!seconds) return;
  entries_.push_back({option == PositionOf(question_->correctChoice), *seconds});
  if (--questions_left_ == 0) StoreCompletion();
  // The colour is the same for a right and a wrong answer, so it gives nothing away. The index
  // fits because the buttons were added in the order of the options.
  options_->children()[option]->SetColor(ui::Tile::kGiven);
  ClearOptions();
}

void MemoryModuleController::ClearOptions() {
  ui::ShrinkOut(*question_text_, 0, kQuestionOutSeconds);
  options_->KillTweens();
  // They may still be shrinking when the next question opens, and must not answer it.
  options_->SetBlocksTaps(false);
  // An early tap may find buttons still growing, and that tween would work against the shrinking.
  for (Node* button : options_->children()) button->KillTweens();
  // The emptied room keeps its height, so that the question card stays where it is.
  option_parent_->SetMinHeight(options_->size().y);
  // The column is captured by value, because options_ may already point to the next question's
  // column when the shrinking ends.
  ui::ShrinkOutInTurn(options_->children(), kOptionInterval, kOptionOutSeconds)
      .OnComplete([cleared = options_] { cleared->Destroy(); });
}

void MemoryModuleController::ShowScorePanel() {
  const Totals totals = Totals::Of(entries_);
  ScorePanel& scores = Complete();
  SetScores(scores, is_delay_recall_ ? kDelaySections : kImmediateSections, entries_);
  scores.ShowTotals(totals, ScoreLevel(totals.score, kRecallBands));
  if (!is_delay_recall_) OfferBreak();
}

}  // namespace nook::assessment
