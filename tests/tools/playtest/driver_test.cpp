/*
 * Tests the driver that plays the game by touch, the script commands built on it, and the batch
 * runner. The fixture takes its driver from a Script, so a test can mix direct calls with script
 * lines on one screen. Buttons note their text in tapped and the script's output lands in printed,
 * and the tests compare both lists with what a player would have caused.
 */
#include "playtest/driver.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include "engine/input/input.h"
#include "engine/platform/png.h"
#include "engine/services/translator.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/batch.h"
#include "playtest/script.h"
#include "playtest/temporary_folder.h"

namespace nook::playtest {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Matches a callable, not a value, so the call under test has to be wrapped in a lambda.
auto FailsWith(const std::string& text) { return testing::ThrowsMessage<Failure>(HasSubstr(text)); }

class DriverTest : public testing::Test {
 protected:
  Node& AddButton(Node& parent, const std::string& text) {
    Node& button = parent.Add<Box>({.width = 300, .height = 144});
    button.Add<Label>(text);
    button.OnTap([this, text] { tapped.push_back(text); });
    return button;
  }

  void Run(std::initializer_list<const char*> lines) {
    for (const char* line : lines) script.Run(line);
  }

  // The order of these members matters: the script writes to printed, the driver belongs to the
  // script, and the page is shown by the driver.
  std::vector<std::string> tapped;
  std::vector<std::string> printed;
  Script script{{}, [this](const std::string& line) { printed.push_back(line); }};
  Driver& driver = script.driver();
  Node& page = driver.Show(Layout::Column(24));
};

TEST_F(DriverTest, TapsWhatAFingerCouldAndRefusesTheRest) {
  page.Add<Label>("Play");
  Node& play = AddButton(page, "Play");
  AddButton(page, "Secret").SetOpacity(0);
  // A plain label and a button share this text, and the tap must choose the one that responds.
  driver.Tap("Play");
  EXPECT_THAT([&] { driver.Tap("Secret"); }, FailsWith("is hidden"));
  // The message lists both visible texts and leaves out "Secret", which has no opacity.
  EXPECT_THAT([&] { driver.Tap("Quit"); }, FailsWith("on screen: Play | Play"));

  Node& dialog = page.Add({.name = "Dialog", .width = kFill, .height = kFill, .overlay = true});
  dialog.SetModal();
  EXPECT_THAT([&] { driver.Tap(play); }, FailsWith("is covered by Node Dialog"));
  // The dialog goes away by itself after three seconds, so TapWhenReady succeeds only by waiting
  // where Tap gave up at once.
  dialog.After(3, [&] { dialog.Destroy(); });
  driver.TapWhenReady(play);
  EXPECT_THAT(tapped, ElementsAre("Play", "Play"));
}

TEST_F(DriverTest, ATapHoldsOnToAButtonThatSlidesIn) {
  // Crossing 3000 pixels in 0.12 seconds means over 400 in a sixtieth of a second, more than the
  // button's height of 144. A tap aimed at one fixed point would miss.
  AddButton(page, "Next").OffsetTo({}, 0.12f).From(Vec2{0, 3000}).Eased(Ease::kLinear);
  Run({"until Next", "tap Next"});
  EXPECT_THAT(tapped, ElementsAre("Next"));
}

TEST_F(DriverTest, ScrollsATargetIntoView) {
  Node& list = page.Add<ScrollView>({.height = 600}).content();
  for (int row = 0; row < 100; ++row) AddButton(list, std::to_string(row));
  EXPECT_FALSE(driver.Sees("77"));
  // The rows need at least 14400 pixels in a window of 600. The order makes the driver scroll
  // down, on to the very end, and all the way back.
  for (const char* row : {"77", "99", "0"}) driver.Tap(row);
  EXPECT_THAT(tapped, ElementsAre("77", "99", "0"));
}

TEST_F(DriverTest, SeesWholeWordsThatNothingSolidHides) {
  // Markup is dropped and the line break matches a blank. "12" is found as a word, while "1" is
  // only part of one.
  page.Add<Label>("Level\n<color=red>12</color>");
  EXPECT_TRUE(driver.Sees("Level 12"));
  EXPECT_TRUE(driver.Sees("12"));
  EXPECT_FALSE(driver.Sees("1"));
  // A plain box is enough to hide the text, even though it is not modal.
  page.Add<Box>({.width = kFill, .height = kFill, .overlay = true});
  EXPECT_THAT([&] { driver.Until("Level 12", 1); }, FailsWith("gave up"));
}

TEST_F(DriverTest, AnUnknownSoundFailsTheRun) {
  page.After(0.5f, [] { PlaySound("Kazoo"); });
  // The error comes out of the wait during which the sound was played.
  EXPECT_THAT([&] { driver.Wait(1); }, FailsWith("unknown sound: Kazoo"));
}

TEST_F(DriverTest, ScriptsTypeDragAndReport) {
  auto& field = page.Add<InputField>({.name = "Answer", .width = 600, .height = 144});
  field.on_end_edit = [&](const std::string& text) { tapped.push_back(text); };
  // The empty handler lets the tile be dragged.
  AddButton(page, "Tile").pointer().on_drag = [](const PointerEvent&) {};
  AddButton(page, "1,2").pointer().on_drop = [&](const PointerEvent&) { tapped.push_back("drop"); };
  script.Preview("stats");
  // Backspace removes the c and enter ends the edit, leaving a "b" and a blank. The drag passes
  // through the point 10,10 and ends on the button "1,2", whose quotes mark it as a text and not a
  // point.
  Run({"# a comment", "", "tap Answer", R"(type "a \"b\" c")", "key backspace", "key enter",
       R"(drag "Tile" 10,10 "1,2")", "stats", "texts"});
  EXPECT_THAT(tapped, ElementsAre("a \"b\" ", "drop"));
  EXPECT_GT(Json::Parse(printed[0]).Get<int>("drawn"), 0);
  EXPECT_GT(Json::Parse(printed[0]).Get<double>("rss_mb"), 1);
  EXPECT_EQ(printed.back(), "1,2");

  // Fill replaces the text that the script typed before.
  driver.Fill(field, "new");
  EXPECT_EQ(field.text(), "new");
  const TemporaryFolder folder;
  const std::string picture = folder.path() + "/shot.png";
  driver.Shot(picture);
  EXPECT_EQ(LoadPng(picture).value().height, 960);
}

TEST_F(DriverTest, SettingsAndTheClockOutlastALaunch) {
  // Values keep their type: 3, 1.0 and "3" come back as an integer, a float and a text, and an
  // unknown key as null. The clock starts a second before midnight and runs 2.5 seconds, so it
  // stands 1.5 seconds into the next month, shown in whole seconds.
  Run({R"(set "an int" 3)", R"(set "a float" 1.0)", R"(set "a text" "3")",
       R"(clock "2027-01-31T23:59:59")", "wait 2.5", "quit", R"(get "an int")", R"(get "a float")",
       R"(get "a text")", R"(get "nothing")"});
  EXPECT_THAT(printed, ElementsAre("3", "1.0", "\"3\"", "null"));
  EXPECT_EQ(driver.engine().calendar().Now().ToString(), "2027-02-01T00:00:01");
}

TEST_F(DriverTest, ALaunchReadsWhatWasSetBeforeItAndLookingChangesNothing) {
  Run({"quit", "games", R"(set "IsDailyRewardOpen" 1)", "quit", R"(get "IsDailyRewardOpen")"});
  EXPECT_EQ(printed.back(), "1");
  // Set while no game is running, so that the following start has to read it.
  script.Run(fmt::format(R"(set "{}" "ru")", Translator::kLanguageKey));
  script.Run("start");
  EXPECT_EQ(driver.engine().translator().language(), "ru");
}

TEST_F(DriverTest, StopsPlayRightAfterTheFrameOfAnInputOrBeforeTheNextOne) {
  AddButton(page, "Play");
  // A tap is two inputs, press and release. With true the play stops after the release has had its
  // frame, so the button has already answered.
  driver.StopAtInput(driver.inputs() + 2, true);
  EXPECT_THROW(driver.Tap("Play"), Stopped);
  EXPECT_THAT(tapped, ElementsAre("Play"));

  // With false the first tap completes and the second is stopped before its press, which leaves no
  // finger down.
  driver.StopAtInput(driver.inputs() + 2, false);
  driver.Tap("Play");
  EXPECT_THROW(driver.Tap("Play"), Stopped);
  EXPECT_THAT(tapped, ElementsAre("Play", "Play"));
  EXPECT_FALSE(driver.engine().input().held());
}

TEST_F(DriverTest, BadCommandsFail) {
  for (const char* line : {"dance", "wait", "wait -1", "wait 1 2", "key home", "clock \"noon\"",
                           "expect \"open", "expect \"absent\"", "open \"CHESS\" 0", "drag 1,1"}) {
    EXPECT_THROW(script.Run(line), Failure) << line;
  }
}

TEST(BatchTest, AFailureOrACrashCostsOnlyItsOwnRun) {
  const auto run = [](const char* title, void (*play)(Driver&)) {
    return playtest::Run{.name = title, .title = title, .options = {}, .play = play};
  };
  // The first run kills its own process, so the others can finish only if runs are kept in
  // separate processes.
  const std::vector runs = {run("crash", [](Driver&) { raise(SIGKILL); }),
                            run("fail", [](Driver& driver) { driver.Fail("lost"); }),
                            run("pass", [](Driver&) {})};
  testing::internal::CaptureStdout();
  const bool passed = PlayRuns(runs, 2, [](const auto& one, Driver& driver) { one.play(driver); });
  // Pushes out what stdio still buffers before the captured text is read.
  std::fflush(stdout);
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              AllOf(HasSubstr("FAILED crash: Killed"), HasSubstr("FAILED fail: lost"),
                    HasSubstr("1 passed, 2 failed")));
  EXPECT_FALSE(passed);
}

}  // namespace
}  // namespace nook::playtest
