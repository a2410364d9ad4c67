/*
 * Checks that settings, raw files and the chosen language survive restarts, damage, unwritable
 * folders and a killed process. A Store keeps values in memory and writes them through UserFiles
 * after a delay, on Flush or when it is destroyed; building another Store on the same files stands
 * for a restart. Damage writes past both of them to put broken content on the disk.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/services/store.h"
#include "engine/services/translator.h"
#include "engine/services/user_files.h"
#include "playtest/temporary_folder.h"

namespace nook {
namespace {

class StorageTest : public testing::Test {
 protected:
  void Damage(const std::string& name, const std::string& text) const {
    std::ofstream(folder.path() + "/" + name) << text;
  }

  // The folder comes first because files is built from its path, and members are destroyed in
  // reverse order, so it is also the last to go.
  playtest::TemporaryFolder folder;
  UserFiles files{folder.path(), Durability::kFast};
  LogCapture log;
};

TEST_F(StorageTest, ValuesComeBackExactlyAndKeepTheirType) {
  const float floats[] = {0.1f, 1, -3e30f, 1e-30f, 16777216, std::numeric_limits<float>::max()};
  {
    Store store(files);
    for (const float value : floats) store.SetFloat(fmt::format("f{}", value), value);
    store.SetInt("lowest", std::numeric_limits<int>::min());
    store.SetString("a \"key\"", "two\nlines, ещё");
    store.SetString("broken", "\xFF");
    store.SetFloat("not a number", std::numeric_limits<float>::quiet_NaN());
    store.SetBool("gone", true);
    // The end of this block destroys the store, which writes the values for the next one to read.
    store.Delete("gone");
  }
  const Store store(files);
  for (const float value : floats) EXPECT_EQ(store.GetFloat(fmt::format("f{}", value)), value);
  EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetString("a \"key\""), "two\nlines, ещё");
  // A stored float is not converted when an int is asked for: the caller's default comes back, and
  // likewise the other way round.
  EXPECT_EQ(store.GetInt("f1", 7), 7);
  EXPECT_EQ(store.GetFloat("lowest", 7), 7);
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_FALSE(store.Has("not a number"));
}

TEST_F(StorageTest, SteadyChangesStillReachTheDiskWithinASecond) {
  Store store(files);
  store.SetInt("frame", 0);
  EXPECT_FALSE(files.Read(Store::kFileName));
  // A value changes in each of the 60 frames. If every change restarted the wait before a write,
  // nothing would reach the disk during this second.
  for (int frame = 1; frame <= 60; ++frame) {
    store.SetInt("frame", frame);
    store.Update(1.0f / 60);
  }
  EXPECT_GT(Store(files).GetInt("frame"), 0);
}

TEST_F(StorageTest, DamagedFilesAreSetAsideAndTheSpareIsUsed) {
  Store(files).SetInt("hints", 40);
  // The first text is cut off in the middle, the second is valid JSON but not an object; both
  // count as damage and get their own numbered copy.
  for (const std::string damage : {"{\"hints\": 4", "[]"}) {
    Damage("settings.json", damage);
    EXPECT_EQ(Store(files).GetInt("hints"), 40);
  }
  EXPECT_EQ(files.Read("settings.json.damaged-1"), "{\"hints\": 4");
  EXPECT_EQ(files.Read("settings.json.damaged-2"), "[]");
  EXPECT_EQ(Store(files).GetInt("hints"), 40);

  Damage("settings.json", "");
  Damage("settings.json.spare", "?");
  EXPECT_TRUE(Store(files).Keys().empty());
  EXPECT_EQ(files.Read("settings.json.spare.damaged-1"), "?");
}

TEST_F(StorageTest, WithoutAGoodSpareTheUndamagedSettingsAreKept) {
  // With no spare to turn to, complete entries are rescued one by one. The list is dropped as an
  // unsupported value, "spins" has no value, and the comma inside the quotes must not end "name"
  // early.
  Damage("settings.json", "{\n \"hints\": 4,\n \"lives\": [],\n \"name\": \"a,\",\n \"spins\":");
  EXPECT_EQ(Store(files).Keys(), (std::vector<std::string>{"hints", "name"}));

  log.Clear();
  EXPECT_EQ(Store(files).GetInt("hints"), 4);
  // The first load has already left a sound file behind, so the second has nothing to report.
  EXPECT_TRUE(log.Problems().empty());
  EXPECT_EQ(Store(files).GetInt("name", 7), 7);
  EXPECT_TRUE(log.Contains("\"name\" is of the wrong type"));
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsLoggedOnceAndTriedAgain) {
  // A plain file takes the name of the folder, so the folder can't be created until that file is
  // removed.
  Damage("blocked", "a file where the folder should be");
  UserFiles blocked(folder.path() + "/blocked", Durability::kFast);
  Store store(blocked);
  for (const int lives : {1, 2}) {
    store.SetInt("lives", lives);
    store.Flush();
  }
  EXPECT_EQ(store.GetInt("lives"), 2);
  EXPECT_EQ(log.Problems().size(), 1u);

  std::filesystem::remove(blocked.folder());
  // Nothing has changed since the failed flush, so the store must remember that its values are
  // still unsaved.
  store.Flush();
  EXPECT_EQ(Store(blocked).GetInt("lives"), 2);
}

TEST_F(StorageTest, ASyncedWriteIsReadBackAtOnceAndTheNewestReachesTheDisk) {
  {
    UserFiles synced(folder.path(), Durability::kSynced);
    for (int version = 0; version <= 200; ++version) {
      synced.Write("save", std::to_string(version));
      // The newest version must be readable at once, whether or not it has reached the disk yet.
      ASSERT_EQ(synced.Read("save"), std::to_string(version));
    }
  }
  EXPECT_EQ(files.Read("save"), "200");
}

TEST_F(StorageTest, ASyncedWriteThatFailsIsKeptAndTriedAgain) {
  Damage("blocked", "a file where the folder should be");
  UserFiles blocked(folder.path() + "/blocked", Durability::kSynced);
  Store(blocked).SetInt("lives", 2);
  blocked.Finish();
  EXPECT_EQ(Store(blocked).GetInt("lives"), 2);

  std::filesystem::remove(blocked.folder());
  blocked.Finish();
  // This reads the disk directly, since blocked could also answer from what it still holds in
  // memory.
  EXPECT_TRUE(ReadFile(blocked.folder() + "/settings.json"));
}

TEST_F(StorageTest, AWriterKilledInMidSaveLeavesAWholeFile) {
  const std::string versions[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
  ASSERT_TRUE(files.Write("save", versions[0]));
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    // A failed fork gives -1, and passing that to kill would signal every process the user may
    // reach.
    ASSERT_GE(writer, 0);
    // Only the child enters this loop, and it never leaves it, so it can't go on to run the rest
    // of the tests.
    for (int i = 0; writer == 0; ++i) files.Write("save", versions[i % 2]);
    usleep(2000 + 700 * round);
    kill(writer, SIGKILL);
    // Waiting makes sure that the writer is gone before the file is read.
    waitpid(writer, nullptr, 0);
    const auto text = files.Read("save");
    ASSERT_TRUE(text == versions[0] || text == versions[1]) << "round " << round;
  }
}

TEST_F(StorageTest, TranslationFallsBackToEnglishThenTheKeyAndRemembersTheLanguage) {
  Assets assets;
  // The backslash and n are two characters in the file and become a line break. A value starts
  // after the first equals sign, so help_2 may contain another.
  assets.Override("lang/en.txt", "# help\nhelp_1 = Tap\\nit\nhelp_2 = 1 + 1 = 2\n");
  assets.Override("lang/ru.txt", "help_1 = Нажми\n");
  Store store(files);
  Translator translator(assets, store);
  int changes = 0;
  const Connection connection = translator.changed.Connect([&] { ++changes; });
  EXPECT_EQ(translator.Translate("help_1"), "Tap\nit");

  EXPECT_TRUE(translator.SetLanguage("ru"));
  EXPECT_FALSE(translator.SetLanguage("xx"));
  EXPECT_FALSE(translator.SetLanguage("../lang/en"));
  // The two refused languages neither change the current one nor emit the signal.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(translator.Translate("help_1"), "Нажми");
  EXPECT_EQ(translator.Translate("help_2"), "1 + 1 = 2");
  EXPECT_EQ(translator.Translate("Play"), "Play");
  EXPECT_EQ(Translator(assets, store).language(), "ru");
}

}  // namespace
}  // namespace nook
