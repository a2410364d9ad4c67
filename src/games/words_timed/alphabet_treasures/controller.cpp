#include "games/words_timed/alphabet_treasures/controller.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "games/words_timed/alphabet_treasures/rules.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/widgets/answer_field.h"
#include "games/words_timed/widgets/prompt_card.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{
    .clear_interval = 0.1f, .wrong_delay = 0, .hint_advice = "There is no hint for this one."};
/// More would reach under a phone's keyboard.
constexpr int kMostInOneColumn = 3;

/// A question whose answers are typed one at a time, each into a new field.
class AlphabetTeasuresController : public TimedGame<AlphabetTeasuresData> {
 public:
  AlphabetTeasuresController() : TimedGame(kRules) {
    for (const auto& info : level().QuestionsData) {
      if (info.questionType == AlphabetTeasure::WORDS) Words(info.dictionary);
    }
    AddRulesReminder();
  }

 private:
  int QuestionCount() const override { return Count(level().QuestionsData); }
  const AlphabetTeasuresQuestionsInfo& asked() const { return level().QuestionsData[question()]; }
  bool is_sentence() const { return asked().questionType == AlphabetTeasure::SENTENCE; }

  void CreateQuestion() override {
    Show(board().Add<PromptCard>(asked().dictionary, asked().questions));
    previous_word_store_.clear();

    // A place waits for each answer, so that the player sees how many are wanted.
    const int columns = asked().TotalWord > kMostInOneColumn ? 2 : 1;
    Node& places = board().Add(Layout::Grid(columns, ui::kGap, {0, AnswerField::kHeight}));
    places_.clear();
    while (Count(places_) < asked().TotalWord) places_.push_back(&Show(places.Add<ui::Slot>()));
    CreateAnswerFields();
  }

  void CreateAnswerFields() {
    field_ = &places_[previous_word_store_.size()]->Add<AnswerField>({.height = kFill},
                                                                     Count(previous_word_store_));
    field_->SetPlaceholder(Tr("Type here"));
    field_->on_end_edit = [this](const std::string&) { OnEditEnded(); };
    ui::GrowIn(*field_, kGrowInterval);
  }

  void OnEditEnded() {
    if (!playing()) return;
    if (field_->answer().empty()) return SayBoxIsEmpty(*field_);
    CheckAnswer();
    // The field that is open now: the next one, or this one again for an undecided answer.
    if (playing() && !field_->locked()) KeepTyping(*field_);
  }

  Ruling Judge(const std::string& answer) const {
    if (Has(previous_word_store_, answer)) return Ruling::kWrong;
    return is_sentence() ? JudgeSentence(answer)
                         : JudgeWord(asked(), answer, Words(asked().dictionary));
  }

  void CheckAnswer() {
    const std::string answer = is_sentence() ? field_->text() : field_->answer();
    const Ruling ruling = Judge(answer);
    if (ruling == Ruling::kUndecided) {
      return ShowInfoPanel(is_sentence() ? "Take out the extra space." : "That is too short.");
    }
    field_->Close(ruling == Ruling::kAccepted);
    if (ruling == Ruling::kAccepted) return CreateNextOption(answer);
    if (Has(previous_word_store_, answer)) {
      Log::Debug("this word is already exists write another word");
    } else if (is_sentence()) {
      Log::Debug("Your sentence is not correct, please correct it");
    }
    EndQuestion(false);
  }

  /// Counts an accepted answer, and opens a field for the next if more are wanted.
  void CreateNextOption(const std::string& answer) {
    previous_word_store_.push_back(answer);
    if (Count(previous_word_store_) == asked().TotalWord) return EndQuestion(true);
    CreateAnswerFields();
  }

  /// The first hint word that is not on the board yet, or an empty one.
  std::string NextOffer() const {
    for (const std::string& offer : hints().OptionsAt(question())) {
      if (!offer.empty() && !Has(previous_word_store_, ToUpper(offer))) return offer;
    }
    return {};
  }
  bool HasHint() const override { return !NextOffer().empty(); }
  void RevealHint() override {
    field_->SetText(NextOffer());
    CheckAnswer();
  }

  std::vector<Node*> places_;
  /// The one field that is open.
  AnswerField* field_ = nullptr;
  Texts previous_word_store_;
};

}  // namespace

GameModule AlphabetTreasuresGame() { return ModuleOf<AlphabetTeasuresController>(); }

}  // namespace nook::words_timed
