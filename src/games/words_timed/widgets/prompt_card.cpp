/*
 * Builds the card of a question as a row: a badge with the picture for the kind of word, then the
 * question text, which fills the width that is left.
 */
#include "games/words_timed/widgets/prompt_card.h"

namespace nook::words_timed {
namespace {

constexpr float kLeastHeight = 240;

const char* PictureOf(DictionaryType kind) {
  switch (kind) {
    case DictionaryType::BoysNames:
      return "👦";
    case DictionaryType::GirlsNames:
      return "👧";
    case DictionaryType::PlacesNames:
      return "🌍";
    case DictionaryType::CreatureDic:
      return "🦊";
    case DictionaryType::FruitsAndVegetableDic:
      return "🥕";
    case DictionaryType::None:
      return "💬";
    // GeneralDic ends here, and so does a kind without a case of its own, so a kind added later
    // still gets a picture.
    default:
      return "📖";
  }
}

}  // namespace

PromptCard::PromptCard(DictionaryType kind, std::string question)
    : Card(Layout::Row(ui::kWideGap, ui::kWideGap)) {
  SetMinHeight(kLeastHeight);
  Add<ui::Badge>(PictureOf(kind), static_cast<int>(kind));
  Add<Label>({.name = "QuestionText", .width = kFill}, std::move(question),
             ui::Left(ui::OnPaper(ui::kButtonText)));
}

}  // namespace nook::words_timed
