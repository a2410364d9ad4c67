#include "games/words/sentence_maker/controller.h"

#include "core/helpers/translate.h"
#include "games/words/plain/answer_field.h"
#include "games/words/plain/frame.h"
#include "games/words/sentence_maker/level.h"

namespace nook::words {
namespace {

constexpr Ending kEnding{.stagger = 0.05f};

/// A field beside each pattern. The level is solved when all are green at once.
class SentenceMakerController : public PlainPuzzle<SentenceMakerData> {
  struct Row {
    AnswerField* field;
    bool isCorrect = false;
  };

  void CreateQuestion() override {
    for (const std::string& pattern : level().patternDatas) {
      Node& row = board().AddRow(ui::kGap);
      Appear(row.Add<ui::Tile>({.width = kFill, .height = AnswerField::kHeight}, pattern,
                               ui::Tile::kGiven))
          .SetFontSize(AnswerField::kDefaultStyle.size);
      auto& field = Appear(row.Add<AnswerField>(
          {.width = kFill}, [this, index = Count(rows_)](AnswerField&) { CheckAnswer(index); }));
      field.SetCharacterLimit(Count(pattern));
      field.SetPlaceholder(Tr("{} letters", pattern.size()));
      rows_.push_back({&field});
    }
    rows_.front().field->Offer();
  }

  void CheckAnswer(int index) {
    Row& row = rows_[index];
    row.isCorrect = FollowsPattern(row.field->text(), level().patternDatas[index]);
    row.field->ShowVerdict(row.isCorrect);
    if (row.isCorrect) CheckAllDataStatus();
  }

  // Solves the level, or leads the player to the first field that is not green.
  void CheckAllDataStatus() {
    const auto open = std::ranges::find(rows_, false, &Row::isCorrect);
    if (open == rows_.end()) return FinishQuestion(kEnding);
    open->field->Offer();
  }

  std::vector<Row> rows_;
};

}  // namespace

GameModule SentenceMakerGame() { return PlainModule<SentenceMakerController>(); }

}  // namespace nook::words
