/*
 * Builds the scene that runs a chosen test, and supplies the factories for seven tests. The scene
 * does not name a test itself: Category::Choose stores a module path beforehand, and CreateModule
 * is given this node to build in. Where several tests share a module, as the recall tests do, the
 * stored index tells them apart.
 */
#include "assessment/assessment.h"

#include "assessment/alphabet_sequence/controller.h"
#include "assessment/arithmetic/controller.h"
#include "assessment/digit_span/controller.h"
#include "assessment/object_match/controller.h"
#include "assessment/reaction/controller.h"
#include "assessment/recall/controller.h"
#include "assessment/word_list/controller.h"
#include "core/catalogue/game_creator_controller.h"
#include "core/settings/volumes.h"

namespace nook::assessment {

AssessmentScene::AssessmentScene() {
  SetName("Canvas");
  // Comes before the module is created, so the stored volumes already apply when the test starts.
  Volumes::ApplyStored();
  GameCreatorController::CreateModule(*this);
}

GameModule DigitSpanTest() { return {.create = FactoryOf<NumberForwardBackwardController>()}; }
GameModule WordListTest() { return {.create = FactoryOf<WordListController>()}; }
GameModule AlphabetSequenceTest() { return {.create = FactoryOf<AlphabetSequnceController>()}; }
GameModule RecallTest() { return {.create = FactoryOf<MemoryModuleController>()}; }
GameModule ObjectMatchTest() { return {.create = FactoryOf<ObjectMatchController>()}; }
GameModule ArithmeticTest() { return {.create = FactoryOf<MathCalculationController>()}; }
GameModule ReactionTest() { return {.create = FactoryOf<ReactionController>()}; }

}  // namespace nook::assessment
