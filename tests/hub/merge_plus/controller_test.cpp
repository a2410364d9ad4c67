/*
 * Plays the five-by-five merge game on its screen, with taps, drags and real waiting. A drop
 * settles the whole chain in the model at once, while the blocks act it out over many frames. Many
 * tests therefore call AwaitTurn before comparing the two, and others quit, restart or tap in
 * between on purpose. Resume starts from a stored board and life bar, which makes the outcome of
 * the first move known.
 */
#include "hub/merge_plus/controller.h"

#include "core/economy/store_controller.h"
#include "hub/board/game_over_dialogs.h"
#include "hub/merge_plus/life_bar.h"
#include "hub/merge_plus/tutorial.h"
#include "hub/screen_fixture.h"

namespace nook::hub {
namespace {

using playtest::AwaitTurn;

class MergePlusTest : public HubScreenTest {
 protected:
  // No two neighbours are equal, so it stays still until played on. The only 9 is on cell 24,
  // where a raised number finds no partner.
  static constexpr char kQuietBoard[] = "1,2,3,4,5,3,4,5,1,2,5,1,2,3,4,2,3,4,5,1,4,5,1,2,9";
  /// A 1 on cell 0 merges three 7s, and the 8 that they make falls in with two more.
  static constexpr char kChainBoard[] = "6,7,7,9,6,8,9,6,7,9,8,6,9,6,7,9,7,6,9,6,6,9,7,6,9";

  void Resume(const char* board, const char* life) {
    SaveBoard(GameId::kMergePlus, board, life);
    Enter();
  }
  Game1Manager& screen() { return driver_.Get<Game1Manager>(); }
  int NumberAt(int cell) { return screen().game().Map().GetNumber(cell); }
  // A dragged number is carried at an offset from the pointer. Adding the offset makes the number
  // itself, not the pointer, end on the given point.
  void DropLifeAt(Vec2 world) { driver_.Drag("Life", world + Vec2{0, LifeBar::kDragLift}); }

  // Call this only when the turn is over. During a chain the model is ahead and a cell may have no
  // block.
  void ExpectBlocksToShowTheModel() {
    for (int cell = 0; cell < 25; ++cell) {
      const NumberBlock* block = screen().board().BlockAt(cell);
      ASSERT_NE(block, nullptr) << "cell " << cell;
      EXPECT_EQ(block->Number(), NumberAt(cell)) << "cell " << cell;
      EXPECT_EQ(block->position(), screen().board().CentreOf(cell)) << "cell " << cell;
    }
    const std::vector<int>& lives = screen().game().BloodList();
    // A 0 is an empty place in the life bar and has no number on screen.
    EXPECT_EQ(driver_.Get<LifeBar>().count(), Count(lives) - std::ranges::count(lives, 0));
  }
};

TEST_F(MergePlusTest, TheTutorialRefusesAWrongDropAndCountsOnlyWhenFinishedOrSkipped) {
  driver_.Open("MERGE PLUS");
  const auto& tutorial = driver_.Await<G1BoardManager>();
  EXPECT_FALSE(driver_.Shows(page::kTasks));
  driver_.Until([&] { return tutorial.wanted_cell() == 1; });
  const auto& row = driver_.Get<BlockBoard>();
  // The tutorial waits for cell 1, so a drop on cell 0 has to return to the bar and leave all five
  // numbers.
  DropLifeAt(row.ToWorld(row.CentreOf(0)));
  driver_.Wait(1);
  EXPECT_EQ(driver_.Get<LifeBar>().count(), 5);
  driver_.Tap("Cell1");
  driver_.Until("Continue, watch the numbers when composing");
  EXPECT_EQ(driver_.TextOf(row), "2 1 1");

  driver_.Key(Key::kBack);
  // Pausing halfway must not mark the tutorial as done; Skip below does.
  EXPECT_FALSE(driver_.store().Has(kMergePlusTutorialKey));
  driver_.TapWhenReady("Play");
  driver_.Until("This is the life bar");
  driver_.Tap("Skip");
  driver_.Await<Game1Manager>();
  EXPECT_TRUE(driver_.store().GetBool(kMergePlusTutorialKey));
}

TEST_F(MergePlusTest, TheGuideSendsBackADropOffTheCentreAndSurvivesARestart) {
  Choose(GameId::kMergePlus);
  // The fixture's other boards run without the guide; deleting its key brings it back.
  driver_.store().Delete(kMergePlusGuideKey);
  Enter();
  driver_.Tap("Back");
  driver_.TapWhenReady("Restart");
  // Only cell 12, the centre, is accepted. Neither this drop next to it nor the tap on cell 0 may
  // use up a number.
  DropLifeAt(driver_.Get("Cell11").WorldPosition());
  driver_.Tap("Cell0");
  driver_.Wait(1);
  EXPECT_EQ(Stored("OldLife"), "1,1,1,1,1");
  EXPECT_TRUE(driver_.Shows("Finger"));
  DropLifeAt(driver_.Get("Cell12").WorldPosition());
  driver_.Until("+20");
  EXPECT_FALSE(driver_.Shows("Finger"));
}

TEST_F(MergePlusTest, ADropNearABlocksEdgePlaysThatBlock) {
  Resume(kQuietBoard, "2,1,0,0,0");
  const Rect corner = driver_.Get("Cell24").WorldRect();
  // Two units inside the corner of the block, far from its centre, still counts as cell 24: 9 + 2
  // = 11.
  DropLifeAt({corner.x + 2, corner.bottom() - 2});
  AwaitTurn(driver_, screen());
  EXPECT_EQ(NumberAt(24), 11);
}

TEST_F(MergePlusTest, AChainShowsItsComboAndTakesNoInputMeanwhile) {
  Resume(kChainBoard, "1,1,0,0,0");
  driver_.Tap("Cell0");
  // Both taps come while the chain runs. The count of one number played and the absence of a
  // dialog show that they were ignored.
  driver_.Tap("Cell24");
  driver_.Tap("Back");
  driver_.Until("New highest number!");
  driver_.Until([&] { return driver_.Shows("Combo"); });
  // The three 7s make an 8 on cell 0, which then merges with the 8s from cells 5 and 10: two
  // merges.
  EXPECT_EQ(driver_.TextOf("Combo"), "COMBO 2");
  AwaitTurn(driver_, screen());
  EXPECT_EQ(open_dialogs(), 0);
  EXPECT_EQ(hub().tasks.Get(kTaskNumbersPlayed)->value, 1);
  ExpectBlocksToShowTheModel();
}

// The drop carries out its whole chain in the model: closing the program in the frame after it
// keeps what the chain earns, as when the chain has been seen through.
TEST_F(MergePlusTest, AChainsScoreAndRewardsAreStoredByTheDropThatStartsIt) {
  const auto play = [&](bool see_it_through) {
    // Both plays must start from the same store, or the first one's record and experience would
    // leak into the second.
    driver_.store().DeleteAll();
    Resume(kChainBoard, "1,1,0,0,0");
    // Set after entering, because the hub must exist. The same seed gives both plays the same
    // refills and rewards.
    hub().random = Random(7);
    driver_.Tap("Cell0");
    if (see_it_through) AwaitTurn(driver_, screen());
    driver_.Quit();
    // Reading after a restart makes sure that only what was really stored is compared.
    driver_.Start();
    std::map<std::string, std::string> stored;
    for (const char* key : {"OldScore", "Record_Score", "OldGame", "OldLife", "Task_100102"}) {
      stored[key] = Stored(key);
    }
    stored["Exp"] = std::to_string(driver_.store().GetInt("LocalData_Exp"));
    return stored;
  };
  const auto seen = play(true);
  // Guards the comparison: two plays that earned nothing would also be equal.
  EXPECT_NE(seen.at("Record_Score"), "0,0,0");
  EXPECT_EQ(play(false), seen);
}

TEST_F(MergePlusTest, QuittingAtAnyFrameOfAChainLeavesABoardToPlayOn) {
  for (int frame = 0; frame < 100; ++frame) {
    SCOPED_TRACE(frame);
    // The only life number is spent by the drop, so there is a next turn only if the number earned
    // by the merge was stored too.
    Resume(kChainBoard, "1,0,0,0,0");
    driver_.Tap("Cell0");
    driver_.Step(frame);
    // Enters again at this exact frame of the chain. The stored board must already be settled,
    // with no merge left to carry out.
    Enter();
    ASSERT_TRUE(AwaitTurn(driver_, screen())) << "the merge earned a life number";
    ASSERT_FALSE(screen().game().IsUnsettled());
    ExpectBlocksToShowTheModel();
    driver_.Quit();
  }
}

TEST_F(MergePlusTest, AHeartRaisesTheLowestNumber) {
  // Tries seeds until a chain leaves a heart. The test for seed 0 keeps Shows from being asked
  // before the first board is on screen.
  for (int seed = 0; seed == 0 || !driver_.Shows("Heart"); ++seed) {
    ASSERT_LT(seed, 500) << "three merges in a hundred leave a heart";
    Resume(kChainBoard, "1,0,0,0,0");
    hub().random = Random(seed);
    driver_.Tap("Cell0");
    // Stops at the heart or at the end of the turn, whichever comes first, so that a seed without
    // a heart costs only one chain.
    driver_.Until([&] { return driver_.Shows("Heart") || !screen().IsPlaying(); });
  }
  // The model has used the heart already, while the screen still shows it.
  EXPECT_EQ(screen().game().HeartIndex(), kNoCell) << "spent by the move that left it";
  const auto shown = [&] {
    std::vector<int> numbers;
    for (int cell = 0; cell < 25; ++cell) {
      const NumberBlock* block = screen().board().BlockAt(cell);
      numbers.push_back(block != nullptr ? block->Number() : 0);
    }
    return numbers;
  };
  std::vector<int> before;
  // Keeps a copy from each frame with the heart on screen. When it vanishes, the copy holds the
  // numbers of the frame just before.
  driver_.Until([&] {
    if (!driver_.Shows("Heart")) return true;
    before = shown();
    return false;
  });
  // min_element yields the first of equal numbers, so with a tie the lowest cell index is the one
  // raised.
  ++*std::ranges::min_element(before);
  EXPECT_EQ(shown(), before);
  AwaitTurn(driver_, screen());
  EXPECT_FALSE(driver_.Shows("Heart"));
  ExpectBlocksToShowTheModel();
}

TEST_F(MergePlusTest, APropLandsOnItsCellAndIsPaidOnlyThen) {
  driver_.store().SetInt("Hints", 60);
  Resume(kQuietBoard, "1,1,0,0,0");
  driver_.Tap("Bomb");
  // A second tap on the chosen prop puts it away again.
  driver_.Tap("Bomb");
  EXPECT_EQ(screen().CurPropId(), Prop::kNone);
  driver_.Tap("Bomb");
  const Vec2 target = driver_.Get("Cell24").WorldPosition();
  driver_.Tap("Cell24");
  // The bomb is nearly there and all 60 gems are still in place; the price of 50 is taken on
  // landing.
  driver_.Until([&] { return Distance(driver_.Get("Prop").WorldPosition(), target) < 20; });
  EXPECT_EQ(gems(), 60);
  AwaitTurn(driver_, screen());
  EXPECT_EQ(gems(), 10);
  EXPECT_NE(NumberAt(24), 9);

  // The 10 gems left do not cover the hammer, so the store opens. The pack adds 25, which makes
  // 35.
  driver_.Tap("Hammer");
  driver_.TapWhenReady("HintsPack");
  driver_.Until("Thank you!");
  driver_.Key(Key::kBack);
  driver_.TapWhenReady("Close");
  driver_.Until([&] { return driver_.TextOf("GemCount") == "35"; });
  EXPECT_EQ(driver_.Find<StoreController>(), nullptr);
}

TEST_F(MergePlusTest, ANewGameDropsTheOldOnesPropAndAnimations) {
  Resume(kChainBoard, "1,1,0,0,0");
  driver_.UntilReady(page::kMain);
  driver_.Tap("Cell0");
  driver_.Wait(0.3f);
  // Starts a new game 0.3 s into the chain. Three seconds later nothing from the old animation may
  // have changed the stored board.
  driver_.Tap(page::kMain);
  const std::string fresh = Stored("OldGame");
  EXPECT_EQ(Stored("OldLife"), "1,1,1,1,1");
  driver_.Wait(3);
  EXPECT_EQ(Stored("OldGame"), fresh);
  ExpectBlocksToShowTheModel();

  driver_.Tap("Star");
  driver_.Key(Key::kBack);
  driver_.TapWhenReady("Restart");
  // With the star forgotten by the restart, this tap plays an ordinary number and no prop is
  // counted.
  driver_.Tap("Cell0");
  AwaitTurn(driver_, screen());
  EXPECT_EQ(hub().achievements.Get(kPropsUsed)->value, 0);
}

TEST_F(MergePlusTest, AnEmptyLifeBarEndsTheRunAndEachContinueCostsDouble) {
  Resume(kQuietBoard, "0,0,0,0,0");
  driver_.Until("Continue · 💎 100");
  // A finished run must not be offered again after a restart; paying to continue makes it a saved
  // game once more.
  EXPECT_FALSE(hub().player.isSavedGame());
  EXPECT_FALSE(driver_.Shows("Share"));
  driver_.Key(Key::kBack);
  driver_.TapWhenReady("Continue");
  EXPECT_EQ(gems(), 150);
  EXPECT_EQ(Stored("OldGame"), kQuietBoard);
  EXPECT_TRUE(hub().player.isSavedGame());
  ExpectBlocksToShowTheModel();

  screen().ShowGameOver();
  // The price has doubled to 200 and only 150 gems are left. A new game sets it back to 100.
  driver_.TapWhenReady("Continue · 💎 200");
  driver_.Expect("You need more gems");
  driver_.Tap("Play again");
  EXPECT_EQ(screen().game().ContinuePrice(), 100);
}

TEST_F(MergePlusTest, SharingPaysOnce) {
  driver_.Configure("storePageUrl", "https://store.example/mindnook");
  Resume(kQuietBoard, "0,0,0,0,0");
  driver_.TapWhenReady("Share");
  // The page opens on both taps, but only the first pays 5 gems.
  driver_.TapWhenReady("Share");
  EXPECT_EQ(driver_.opened_urls().size(), 2U);
  EXPECT_EQ(gems(), 255);
}

TEST_F(MergePlusTest, TheTipComesAfterThirtyIdleSecondsOnTheLastNumber) {
  Resume(kQuietBoard, "2,1,0,0,0");
  // With two numbers left no tip is due, however long the wait. The 30 s start with the drop that
  // leaves the last one.
  driver_.Wait(40);
  driver_.Tap("Cell24");
  driver_.Wait(29);
  EXPECT_EQ(open_dialogs(), 0);
  driver_.TapWhenReady("UseBomb", 3);
  EXPECT_EQ(screen().CurPropId(), Prop::kBomb);
}

TEST_F(MergePlusTest, ATipThatIsDueWaitsForThePropAndTheStore) {
  driver_.store().SetInt("Hints", 60);
  Resume(kQuietBoard, "1,0,0,0,0");
  driver_.Tap("Bomb");
  driver_.Wait(31);
  EXPECT_EQ(open_dialogs(), 0);
  // The star costs more than the 60 gems held, so the store opens over the game while the tip is
  // due.
  driver_.Tap("Star");
  driver_.Until("You need more gems");
  driver_.TapWhenReady("Close");
  driver_.TapWhenReady("Bomb");
  // One second is enough, so the 30 s do not start again once the bomb is put away.
  driver_.Until("Stuck?", 1);
}

TEST_F(MergePlusTest, TheContinueCountdownEndsInGameOverUnlessAVideoIsWatched) {
  Resume(kQuietBoard, "1,0,0,0,0");
  const auto offer = [&] {
    hub().dialogs.show<Finish>(DialogManager::BackKey::kIgnored, hub(), screen(), 9);
  };
  offer();
  driver_.Wait(8);
  driver_.Tap("Video");
  // 8 + 6 s exceed the countdown of 9, so choosing the video has to stop it. The reward is a full
  // life bar at no cost in gems.
  driver_.Wait(6);
  EXPECT_EQ(open_dialogs(), 0);
  EXPECT_EQ(driver_.Get<LifeBar>().count(), 5);
  EXPECT_EQ(gems(), 250);

  // A video closed early earns nothing, and the offer still ends in game over.
  driver_.SetVideo(playtest::VideoOutcome::kClosed);
  offer();
  driver_.TapWhenReady("Video");
  driver_.Await<GameOverDialog>("", 10);
}

}  // namespace
}  // namespace nook::hub
