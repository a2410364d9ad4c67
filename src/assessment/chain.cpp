/*
 * Defines the test categories and derives from stored completion flags what is open, what still
 * waits and what was chosen. A flag is a category and a position in its test list; it can open
 * another category or, through Awaited, release a single test. Choose stores the selection, and
 * ChosenIndex and ChosenTest read it back while the test runs.
 */
#include "assessment/chain.h"

#include "core/settings/navigation.h"
#include "core/settings/static_datas.h"
#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/services/store.h"

namespace nook::assessment {
namespace {

// Positions in these lists serve as flag and stored indices, so moving a test would attach saved
// progress to another one.
constexpr Test kAttentionTests[] = {
    {"Digits forward", "🔢", kDigitSpanModule},
    {"Digits backward", "🔁", kDigitSpanModule},
    {"Word lists", "📋", kWordListModule},
    {"Alphabet sequence", "🔤", kAlphabetModule},
};

// The final recall waits for delayed recall, as the test before it, and for mental arithmetic,
// which is entry 2 of kReasoning.
constexpr Test kMemoryTests[] = {
    {"Immediate recall", "📖", kRecallModule},
    {"Delayed recall", "⏳", kRecallModule},
    {.name = "Final recall",
     .emoji = "🐘",
     .module = kRecallModule,
     .also_needs = Flag{&kReasoning, 2}},
};

constexpr Test kReasoningTests[] = {
    {"Analogies", "⚖️", kAnalogyModule},
    {"Odd figure out", "🔶", kObjectMatchModule},
    {"Mental arithmetic", "🧮", kArithmeticModule},
};

constexpr Test kReactionTests[] = {
    {"React to sound", "🔔", kReactionModule},
    {"React to sight", "👀", kReactionModule},
    {"Sound or sight", "⚡", kReactionModule},
};

constexpr Test kSpatialTests[] = {
    {"Grid patterns 1", "🧭", kGridModule},
    {"Grid patterns 2", "🗺️", kGridModule},
    {.name = "Clock faces", .emoji = "🕰️", .module = kClockModule, .stores_index = false},
};

}  // namespace

// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not, and let the lists above take their addresses.
constexpr Category kAttention{.title = "Attention and mental control",
                              .flag_prefix = "AttentionMentalControl",
                              .index_key = "AttentionMentalControlLevel",
                              .tests = kAttentionTests};

constexpr Category kMemory{.title = "Memory",
                           .flag_prefix = "AssismentMemory",
                           .index_key = "MemoryStory",
                           .tests = kMemoryTests,
                           .opened_by = Flag{&kAttention, 3}};

// Immediate recall opens this panel, whose last test is in turn needed for the final recall.
constexpr Category kReasoning{.title = "Reasoning and calculation",
                              .flag_prefix = "ReasonCal",
                              .index_key = "ReasonCalLevel",
                              .tests = kReasoningTests,
                              .opened_by = Flag{&kMemory, 0},
                              .unlocks_by_hand = true};

constexpr Category kReaction{.title = "Reaction time",
                             .flag_prefix = "ReactionTime",
                             .index_key = "ReactionTimeLevel",
                             .tests = kReactionTests,
                             .opened_by = Flag{&kMemory, 1}};

constexpr Category kSpatial{.title = "Spatial processing",
                            .flag_prefix = "SpatialProcess",
                            .index_key = "SpatialGridLevel",
                            .tests = kSpatialTests,
                            .opened_by = Flag{&kReaction, 2},
                            .unlocks_by_hand = true};

bool Flag::IsDone() const { return StaticDatas::CheckCompleteLevel(category->flag_prefix, index); }

void Flag::SetDone() const { StaticDatas::UnLockedLevel(category->flag_prefix, index); }

const char* Flag::name() const { return category->tests[index].name; }

bool Category::IsOpen() const { return !opened_by || opened_by->IsDone(); }

// The test before comes first: for the final recall this gives delayed recall until that is done,
// then mental arithmetic, then nothing. Whether the category is open is not looked at.
std::optional<Flag> Category::Awaited(int index) const {
  if (index > 0 && !flag(index - 1).IsDone()) return flag(index - 1);
  const std::optional<Flag>& other = tests[index].also_needs;
  return other && !other->IsDone() ? other : std::nullopt;
}

std::optional<int> Category::FirstNotDone() const {
  for (int index = 0; index < Count(tests); ++index) {
    if (!flag(index).IsDone()) return index;
  }
  return std::nullopt;
}

int Category::CountDone() const {
  int done = 0;
  for (int index = 0; index < Count(tests); ++index) {
    if (flag(index).IsDone()) ++done;
  }
  return done;
}

bool Category::OffersNewTest() const {
  const std::optional<int> next = FirstNotDone();
  // With every test done, next is empty, and the order of the checks keeps it from being
  // dereferenced.
  return IsOpen() && next && !Awaited(*next);
}

bool Category::Uses(std::string_view module) const {
  return std::ranges::find(tests, module, &Test::module) != tests.end();
}

void Category::Choose(int index) const {
  // Clock faces skips this, so the index of the last chosen grid stays stored.
  if (tests[index].stores_index) Engine::Current().store().SetInt(index_key, index);
  Navigation::SetLoadSceneName(kAssessmentScene);
  Navigation::SetLoadModuleName(tests[index].module);
}

int Category::ChosenIndex() const { return Engine::Current().store().GetInt(index_key, 0); }

const Test& Category::ChosenTest(std::string_view module) const {
  const int chosen = ChosenIndex();
  // The stored index may belong to another module: with 1 left by the second grid test, a clock
  // test does not match, and the search finds Clock faces. The module must be one of this
  // category's for the search to have a test to return.
  if (IsIndex(tests, chosen) && tests[chosen].module == module) return tests[chosen];
  return *std::ranges::find(tests, module, &Test::module);
}

}  // namespace nook::assessment
