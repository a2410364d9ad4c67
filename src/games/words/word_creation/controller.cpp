#include "games/words/word_creation/controller.h"

#include "games/words/plain/frame.h"
#include "games/words/plain/pieces.h"
#include "games/words/word_creation/rules.h"

namespace nook::words {
namespace {

constexpr float kLinkHeight = 104;
constexpr float kChainHeight = 650;
constexpr Ending kEnding{.stagger = 0.1f, .wait = 2.5f};

/// A chain that grows by one field a word. Its clock only hurries the player, and ends nothing.
class WordCreationController : public PlainPuzzle<WordCreationData> {
 public:
  WordCreationController() {
    AddTimer();
    // An accepted word is locked even when nothing can follow it.
    AddStartOverButton("Restart", [this] { OnRestartButtonClicked(); });
  }

 private:
  void CreateQuestion() override {
    list_ = &AddScrollingList(board(), 1, kChainHeight);
    Appear(list_->Add<ui::Tile>({.height = kLinkHeight}, level().QuestionWord, ui::Tile::kGiven))
        .SetFontSize(AnswerField::kDefaultStyle.size);
    CreateInputOption();
    StartClock(level().maxTime);
  }

  void CreateInputOption() {
    auto& field = Appear(list_->Add<AnswerField>(
        {.height = kLinkHeight}, [this](AnswerField& edited) { CheckAnswer(edited); }));
    field.SetPlaceholder(fmt::format("{}/{}", Count(chain_.added()) + 1, level().CreateWords - 1));
    field.Offer();
  }

  void CheckAnswer(AnswerField& field) {
    if (field.text().empty()) return WarnOfEmptyBox();
    if (!chain_.Accepts(field.text())) return field.ShowVerdict(false);
    ReArrangingData(field);
  }

  // Locks an accepted word into the chain, and goes on to the next link.
  void ReArrangingData(AnswerField& field) {
    field.Accept();
    chain_.Add(field.text());
    if (chain_.is_complete()) return FinishQuestion(kEnding);
    CreateInputOption();
  }

  WordChain chain_{level(), engine().Service<Lexicon>()};
  Node* list_ = nullptr;
};

}  // namespace

GameModule WordCreationGame() { return PlainModule<WordCreationController>(); }

}  // namespace nook::words
