/*
 * Builds groups of four figures in which two attributes each single out a different figure, and
 * asks about each group twice with the same options. One fixed group comes first, then one for
 * each plan. For a plan, a usual figure and its opposite are made, and single attributes are
 * copied from the opposite onto some of the four. AddPair then checks the finished group
 * independently of how it was made, so a mistake in a plan shows up there.
 */
#include <array>
#include <cmath>

#include "assessment/object_match/rules.h"
#include "assessment/object_match/shapes.h"
#include "engine/base/lists.h"
#include "makers/assessment/write_checked.h"

namespace nook::makers {
namespace {

using assessment::Attribute;
using assessment::ObjectMatchSprite;
using enum Attribute;
using Figures = std::vector<ObjectMatchSprite>;

constexpr Color kNavy = Color::Hex(0x24308F);
constexpr Color kAmber = Color::Hex(0xF5A800);
constexpr std::array kColors = {
    kNavy, Color::Hex(0x7A1F5C), Color::Hex(0xD62F3F), Color::Hex(0x14894F), Color::Hex(0x4FB6F2),
    kAmber};
/// So that two colours can be told apart without colour vision.
constexpr float kLeastLightnessGap = 0.22f;

/// One group of figures, which is asked twice: once for each way in which a figure is odd.
struct Plan {
  Attribute first;
  Attribute second;
  /// Ways in which the figures split two and two, which singles none out but draws the eye.
  std::vector<Attribute> decoys{};
};

// The first three plans have no decoy, the next three have one and the last four have two. A decoy
// must not repeat one of its plan's asked attributes, or that attribute would no longer single out
// one figure.
const Plan kPlans[] = {
    {kShape, kColor},
    {kSize, kShape},
    {kColor, kFill},
    {kFill, kSize, {kColor}},
    {kShape, kFill, {kSize}},
    {kColor, kSize, {kShape}},
    {kSize, kFill, {kColor, kShape}},
    {kShape, kColor, {kFill, kSize}},
    {kFill, kShape, {kColor, kSize}},
    {kSize, kColor, {kShape, kFill}},
};

const char* NameOf(Attribute attribute) {
  // Indexed by the enumerator's value, so the order must follow that of Attribute. The words also
  // appear in the questions.
  constexpr std::array kNames = {"color", "shape", "fill", "size"};
  return kNames[static_cast<int>(attribute)];
}

void Copy(Attribute attribute, const ObjectMatchSprite& from, ObjectMatchSprite& to) {
  if (attribute == kColor) to.spriteColor = from.spriteColor;
  if (attribute == kShape) to.sprite = from.sprite;
  if (attribute == kFill) to.hollow = from.hollow;
  if (attribute == kSize) to.small = from.small;
}

/// A figure that differs from `usual` in every way.
ObjectMatchSprite Opposite(Random& random, const ObjectMatchSprite& usual) {
  // Fill and size have two values each, so they are flipped. Shape and colour start out equal to
  // the usual ones, which makes both loops below draw at least once.
  ObjectMatchSprite other{usual.sprite, usual.spriteColor, !usual.hollow, !usual.small};
  while (other.sprite == usual.sprite) other.sprite = random.Pick(assessment::ShapeNames());
  // This ends only if each colour in kColors has a partner there that is at least
  // kLeastLightnessGap lighter or darker. Check that when changing the palette.
  while (std::abs(other.spriteColor.Lightness() - usual.spriteColor.Lightness()) <
         kLeastLightnessGap) {
    other.spriteColor = random.Pick(kColors);
  }
  return other;
}

Figures MakeFigures(Random& random, const Plan& plan, const ObjectMatchSprite& usual) {
  const ObjectMatchSprite other = Opposite(random, usual);
  Figures figures(assessment::ObjectData::kFigures, usual);
  // The two asked attributes go to different figures, so neither figure answers both questions.
  // For {kFill, kSize, {kColor}}, figure 0 gets the other fill, figure 1 the other size, and then
  // two random figures get the other colour.
  Copy(plan.first, other, figures[0]);
  Copy(plan.second, other, figures[1]);
  for (const Attribute decoy : plan.decoys) {
    // Without this shuffle, a decoy would always mark the same two figures that are odd, and so
    // give them away.
    random.Shuffle(figures);
    Copy(decoy, other, figures[0]);
    Copy(decoy, other, figures[1]);
  }
  // The last decoy went to the first two places, or, without decoys, the odd figures still stand
  // there, so the order is mixed once more.
  return random.Shuffled(figures);
}

/// Adds the two items of a group, which must have two odd figures and no more.
void AddPair(Json& items, const Figures& figures, const Plan& plan) {
  for (const Attribute attribute : assessment::kAttributes) {
    // An attribute that is not asked about must single out no figure, or the group would hold a
    // third odd one. For those asked, the check also makes sure that there is a value to
    // dereference further down.
    const bool asked = attribute == plan.first || attribute == plan.second;
    Require(OddFigure(figures, attribute).has_value() == asked, "a group is unclear in {}",
            NameOf(attribute));
  }
  Require(OddFigure(figures, plan.first) != OddFigure(figures, plan.second),
          "one figure is odd in both ways");
  for (const Attribute attribute : {plan.first, plan.second}) {
    items.Push(Json::Object(
        {{"question", fmt::format("Which figure has a different <color=#5B45E0>{}</color>?",
                                  NameOf(attribute))},
         {"options", figures},
         {"Answer", *OddFigure(figures, attribute)}}));
  }
}

void MakeObjectMatch(Workshop& workshop) {
  Json items = Json::Array();
  // The explanations name figure 4 for its colour and figure 3 for its shape.
  AddPair(items, {{"circle", kNavy}, {"circle", kNavy}, {"square", kNavy}, {"circle", kAmber}},
          {kColor, kShape});
  const std::vector<std::string> shapes = workshop.random().Shuffled(assessment::ShapeNames());
  const auto colors = workshop.random().Shuffled(kColors);
  for (int index = 0; index < Count(kPlans); ++index) {
    const Plan& plan = kPlans[index];
    // The remainders let the plans outnumber the shapes or colours. With six colours, plan 6
    // starts again with the colour of plan 0.
    const ObjectMatchSprite usual{shapes[index % Count(shapes)], colors[index % Count(colors)]};
    AddPair(items, MakeFigures(workshop.random(), plan, usual), plan);
  }
  const Json set = Json::Object(
      {{"instructionMessage",
        "Of four figures, tap the one that differs in the way the question names: color, shape, "
        "size, or fill (solid or hollow).\n\nFour wrong answers in a row end the test. Two "
        "practice questions come first."},
       {"helpMessage", "Tap the figure that differs from the other three."},
       {"Data", items}});
  WriteChecked<assessment::ObjectMatchDataContainer>(
      workshop, assessment::kObjectMatchFile,
      Json::Object({{"MatchingData", Json::Array().Push(set)}}));
}

const Maker kMaker("assessment_object_match", MakeObjectMatch);

}  // namespace
}  // namespace nook::makers
