/*
 * Runs a game in which the player puts letters into four slots to build a child's name from those
 * of the parents. Each couple in the level is one question, drawn afresh by CreateQuestion, and a
 * change in the slots leads to CheckAnswer. Once the slots are full, the name is judged against
 * the list for the child's gender and the question ends, right or wrong.
 */
#include "games/words_timed/name_the_child/controller.h"

#include "engine/base/strings.h"
#include "games/words_timed/frame/timed_game.h"
#include "games/words_timed/name_the_child/rules.h"
#include "games/words_timed/widgets/slots.h"
#include "games/words_timed/widgets/tile_trays.h"
#include "ui/ui.h"

namespace nook::words_timed {
namespace {

constexpr FrameRules kRules{.verdict_delay = 0.5f,
                            .wrong_delay = 0,
                            .stores_module_progress = true,
                            .hint_advice = "There is no hint for this one."};
constexpr float kFaceSide = 150;
constexpr const char* kParentFaces[] = {"👨", "👩"};

/// Two parents' names, and four slots for their child's.
class MarriedWithChildernController : public TimedGame<MarriedWithChildernData> {
 public:
  MarriedWithChildernController() : TimedGame(kRules) {
    // The lists returned here are dropped, and CheckAnswer asks for the same ones again by gender.
    for (const auto& couple : level().marriedWithChildernQuestions) {
      Words(NamesOf(couple.genderType));
    }
    header().Add<Label>({.name = "Text_Title"}, Tr(level().question), ui::kQuestion);
    footer().Add<LetterPalette>();
  }

 private:
  int QuestionCount() const override { return Count(level().marriedWithChildernQuestions); }
  const MarriedWithChildernQuestions& couple() const {
    return level().marriedWithChildernQuestions[question()];
  }

  void CreateQuestion() override {
    Node& parents = board().AddRow(ui::kGap);
    for (int i = 0; i < Count(couple().parentNames); ++i) {
      auto& card = parents.Add<ui::Card>({.width = kFill}, Layout::Column(12, ui::kWideGap));
      // Faces repeat when there are more names than faces: a third name has i = 2, and 2 % 2 gives
      // the first face again.
      card.Add<Emoji>({.align = Align::kCentre}, kParentFaces[i % Count(kParentFaces)], kFaceSide);
      card.Add<Label>(couple().parentNames[i], ui::OnPaper(ui::kTitle).OneLine());
      Show(card, i);
    }

    // The slots outlive a question. The loop below adds slots until the count is four, so any left
    // over would cut the new row short.
    slots_.Clear();
    Node& child = AddBoardZone(board(), Layout::Column(kCellGap));
    const char* face = couple().genderType == GenderType::Male ? "👦" : "👧";
    Show(child.Add<Emoji>({.align = Align::kCentre}, face, kFaceSide));
    Node& row = child.AddRow(kCellGap);
    while (slots_.count() < MarriedWithChildernData::kNameLength) Show(slots_.Add(row));
  }

  void CheckAnswer() {
    if (!slots_.full()) return;
    const WordList& names = Words(NamesOf(couple().genderType));
    EndQuestion(IsChildName(couple(), Join(slots_.letters(), ""), names));
  }

  bool HasHint() const override {
    return slots_.CanHintEach(name_slots_, hints().OptionsAt(question()));
  }
  void RevealHint() override { slots_.HintEach(name_slots_, hints().OptionsAt(question())); }

  Slots slots_{[this] { CheckAnswer(); }};
  /// A hint spells the whole name.
  const std::vector<int> name_slots_{0, 1, 2, 3};
};

}  // namespace

GameModule NameTheChildGame() { return ModuleOf<MarriedWithChildernController>(); }

}  // namespace nook::words_timed
