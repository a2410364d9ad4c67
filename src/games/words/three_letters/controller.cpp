/*
 * Lets the player pick a mode and then takes words for sets of letters until the clock runs out.
 * ChooseMode starts the first question, CreateQuestion lays out one set or all of them, and each
 * AnswerField reports to CheckAnswer, which accepts the word and adds the next field. The words
 * used so far are shared by all the fields of a question.
 */
#include "games/words/three_letters/controller.h"

#include "core/words/letters.h"
#include "core/words/lexicon.h"
#include "engine/base/strings.h"
#include "games/words/plain/frame.h"
#include "games/words/plain/pieces.h"
#include "games/words/three_letters/level.h"

namespace nook::words {
namespace {

constexpr float kSecondsForOneSet = 60;
constexpr float kSecondsForAllSets = 300;
constexpr int kWordsPerSetOfAll = 5;
constexpr float kModeFadeSeconds = 0.5f;
constexpr Ending kEnding{.stagger = 0};
/// Two, so that a long word keeps clear of the mark on its box.
constexpr int kColumns = 2;

constexpr Vec2 kSetLabel{168, 104};
constexpr float kSmallGap = 14;

/// The player chooses to meet the sets one by one or all at once. Only the clock ends them.
class ThreeLettersController : public PlainPuzzle<ThreeLettersData> {
 public:
  ThreeLettersController() {
    AddTimer().OnTimerEnd = [this] { FinishQuestion(kEnding); };
    modes_ = &board().Add<ui::Card>({.name = "ButtonsParent", .margin = {0, 2 * ui::kMargin}});
    modes_->Add<Label>(Tr("How would you like to play?"), ui::OnPaper(ui::kButtonText));
    modes_->Add<ui::Button>({.name = "OneSetButton"}, Tr("One set at a time, 1 min each"),
                            [this] { ChooseMode(false); });
    modes_->Add<ui::Button>(
        {.name = "AllSetsButton"}, Tr("All sets at once, 5 min"), [this] { ChooseMode(true); },
        ui::kBrand);
  }

 private:
  // Left empty so that the question waits for ChooseMode, which begins it once a button is
  // pressed.
  void OnBoardShown() override {}
  // All sets together make a single question; one by one, six sets make six. The answer depends on
  // the mode, so ChooseMode sets it before BeginQuestion.
  int CountQuestions() const override { return showAllSets_ ? 1 : Count(level().Question); }

  void ChooseMode(bool all_sets) {
    showAllSets_ = all_sets;
    // Switched off before the fade, or a second press during it could change the mode and begin
    // the question twice.
    modes_->SetInteractable(false);
    modes_->FadeTo(0, kModeFadeSeconds);
    After(kModeFadeSeconds, [this] { BeginQuestion(); });
  }

  void CreateQuestion() override {
    // A word counts once in a question. One by one, it may therefore be used again for a later
    // set; with all sets at once, it serves only one of them.
    previous_used_words_.clear();
    if (showAllSets_) {
      CreateAllSets();
    } else {
      const std::string& set = level().Question[question()];
      Appear(AddWordCard(board(), Join(LettersOf(set), " ")));
      CreateNewOption(set, AddFoundWordsList(board())).Offer();
    }
    StartClock(showAllSets_ ? kSecondsForAllSets : kSecondsForOneSet);
  }

  void CreateAllSets() {
    // It may grow taller than a keyboard leaves free, because every set must be in sight.
    Node& list = AddScrollingList(board(), 1, kAuto);
    for (const std::string& set : level().Question) {
      auto& row = Appear(list.Add<ui::Tray>(Layout::Row(kSmallGap, kSmallGap)));
      row.Add<ui::Tile>({.width = kSetLabel.x, .height = kSetLabel.y, .align = Align::kTop}, set,
                        ui::Tile::kGiven)
          .SetFontSize(ui::kButtonText.size);
      CreateNewOption(set, row.Add({.width = kFill}, Layout::Grid(kColumns, kSmallGap)));
    }
  }

  AnswerField& CreateNewOption(const std::string& set, Node& holder) {
    // The set is copied into the callback, which is called long after this method has returned.
    const auto check = [this, set](AnswerField& field) { CheckAnswer(set, field); };
    const float height = showAllSets_ ? kSetLabel.y : AnswerField::kHeight;
    return Appear(holder.Add<AnswerField>({.name = set, .height = height}, check, ui::kBody.size));
  }

  void CheckAnswer(const std::string& set, AnswerField& field) {
    const std::string word = Trim(field.text());
    // A refused word is not recorded, so only accepted words block a repeat.
    if (Has(previous_used_words_, word) || !HoldsSet(word, set) || !dictionary_.Contains(word)) {
      return field.ShowVerdict(false);
    }
    previous_used_words_.push_back(word);
    field.Accept();
    Node& holder = *field.parent();
    // The holder has nothing but answer fields as children, so their count is the number of words
    // in the row. With all sets shown, accepting the fourth word adds a fifth field, and accepting
    // the fifth adds none. A single set has no such limit.
    if (!showAllSets_ || Count(holder.children()) < kWordsPerSetOfAll) {
      CreateNewOption(set, holder).Offer();
    }
  }

  const WordList& dictionary_ = engine().Service<Lexicon>().General();
  Node* modes_ = nullptr;
  bool showAllSets_ = false;
  Texts previous_used_words_;
};

}  // namespace

GameModule ThreeLettersGame() { return PlainModule<ThreeLettersController>(); }

}  // namespace nook::words
