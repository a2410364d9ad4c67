/*
 * Writes three variants of a reaction test, in which the signal is heard, seen or either. Each
 * variant repeats one question kStimuli times, and its instruction and help text are built around
 * the same signal phrase.
 */
#include "assessment/reaction/level.h"
#include "makers/assessment/write_checked.h"

namespace nook::makers {
namespace {

using assessment::ReactionType;

constexpr int kStimuli = 10;

// The phrase in `signal` must read well after "as soon as", since both texts place it there.
Json MakeVariant(ReactionType type, std::string_view signal) {
  // True for Sound and for Both. It decides on the sound in the question as well as the reminder
  // to turn the sound on, so the two stay in step.
  const bool is_heard = type != ReactionType::Image;
  Json question = Json::Object({{"reactionType", static_cast<int>(type)}});
  if (is_heard) question.Set("sound", "Beep");
  return Json::Object(
      {{"instructionMessage",
        fmt::format("{}Tap the big button as soon as {}. You have two seconds each time.\n\nThere "
                    "are {} signals. The button appears with the first one.",
                    is_heard ? "Make sure that your sound is on.\n\n" : "", signal, kStimuli)},
       {"helpMessage", fmt::format("Tap as soon as {}.", signal)},
       {"questions", std::vector<Json>(kStimuli, question)}});
}

void MakeReaction(Workshop& workshop) {
  const std::vector<Json> variants = {
      MakeVariant(ReactionType::Sound, "you hear the beep"),
      MakeVariant(ReactionType::Image, "you see the triangle"),
      MakeVariant(ReactionType::Both, "you hear the beep or see the triangle")};
  WriteChecked<assessment::ReactionModuleDataContainer>(workshop, assessment::kReactionFile,
                                                        Json::Object({{"reactionData", variants}}));
}

const Maker kMaker("assessment_reaction", MakeReaction);

}  // namespace
}  // namespace nook::makers
