#pragma once

#include <optional>
#include <span>
#include <string_view>

// The five categories, their sixteen tests, and the stored flags through which one opens the next.
namespace nook::assessment {

// The paths under which the catalogue holds the tests. They are stored, so their spelling stays.
inline constexpr char kDigitSpanModule[] =
    "UI/Assisment/AttentionMentalControl/NumberForwardBackward";
inline constexpr char kWordListModule[] = "UI/Assisment/AttentionMentalControl/WordList";
inline constexpr char kAlphabetModule[] = "UI/Assisment/AttentionMentalControl/AlphabetSequnce";
inline constexpr char kRecallModule[] = "UI/Assisment/Memory/MemoryModule";
inline constexpr char kAnalogyModule[] = "UI/Assisment/ReasoningAndCalculation/ReasoningAnalogy";
inline constexpr char kObjectMatchModule[] =
    "UI/Assisment/ReasoningAndCalculation/ReasoningObjectMatch";
inline constexpr char kArithmeticModule[] =
    "UI/Assisment/ReasoningAndCalculation/ReasoningMathCalculation";
inline constexpr char kReactionModule[] = "UI/Assisment/Reaction/ReactionTime";
inline constexpr char kGridModule[] = "UI/Assisment/SPATIALPROCESSING/SpatialTicTac";
inline constexpr char kClockModule[] = "UI/Assisment/SPATIALPROCESSING/SpatialClock";

/// The scene of the break between two memory tests.
inline constexpr char kRunnerScene[] = "Runner";

struct Category;

/// The completion flag of one test.
struct Flag {
  const Category* category;
  int index;

  bool IsDone() const;
  void SetDone() const;
  /// The name of its test.
  const char* name() const;
};

/// One button of a category.
struct Test {
  const char* name;
  const char* emoji;
  std::string_view module;
  /// Whether choosing it stores its position under the category's index key.
  bool stores_index = true;
  /// What it waits for besides the test before it.
  std::optional<Flag> also_needs{};
};

/// A panel of the assessment page. All its state is in the store.
struct Category {
  const char* title;
  const char* flag_prefix;
  const char* index_key;
  std::span<const Test> tests;
  std::optional<Flag> opened_by{};
  /// Some of its tests are HUD games, which set no flag, so the player opens the next by hand.
  bool unlocks_by_hand = false;

  Flag flag(int index) const { return {this, index}; }
  bool IsOpen() const;
  /// The flag that a test of an open category still waits for, if any.
  std::optional<Flag> Awaited(int index) const;
  std::optional<int> FirstNotDone() const;
  int CountDone() const;
  /// Whether the first test that is not done can be played now.
  bool OffersNewTest() const;
  bool Uses(std::string_view module) const;

  /// Stores what the assessment scene needs to run that test.
  void Choose(int index) const;
  /// The variant that the running test plays, and the index of the flag that it sets.
  int ChosenIndex() const;
  /// The chosen one of the tests that `module` serves, or else the first of them.
  const Test& ChosenTest(std::string_view module) const;
};

extern const Category kAttention;
extern const Category kMemory;
extern const Category kReasoning;
extern const Category kReaction;
extern const Category kSpatial;

/// In the order of the page.
inline constexpr const Category* kCategories[] = {&kAttention, &kMemory, &kReasoning, &kReaction,
                                                  &kSpatial};

}  // namespace nook::assessment
