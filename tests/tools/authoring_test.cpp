/*
 * Tests the tools that turn plain text into game data and keep user records. Each test gets its
 * own temporary folder, runs a tool on it, and reads the result back as raw text or through a
 * second object, which shows that the data really went through the file.
 */
#include <gmock/gmock.h>

#include "authoring/data_mover.h"
#include "authoring/user_data.h"
#include "engine/base/strings.h"
#include "playtest/temporary_folder.h"

namespace nook::authoring {
namespace {

class Authoring : public testing::Test {
 protected:
  // The leading newlines stand for the lines before DataMover::kFirstLine. Each line after them
  // holds four pairs, the first in quotes.
  static std::string PairLines(int count) {
    return std::string(DataMover::kFirstLine, '\n') +
           Join(std::vector<std::string>(count, "\"hot:cold\",up:down,big:small,wet:dry"), "\n");
  }

  // Must be declared before folder, which is built from its path.
  playtest::TemporaryFolder temporary;
  DataFolder folder{temporary.path()};
  Random random{1};
};

TEST_F(Authoring, EveryQuestionNamesThePositionOfItsAnswer) {
  DataMover(folder).MakeQuestion(PairLines(20), random);
  const std::map<std::string, std::string> opposites{
      {"Hot", "Cold"}, {"Up", "Down"}, {"Big", "Small"}, {"Wet", "Dry"}};
  const std::vector<std::string> lines = SplitLines(folder.ReadFromFile("Level10.txt"));
  ASSERT_EQ(lines.size(), 120u);
  // Twenty input lines give 20 blocks of 6 lines: the question, four choices and the answer. In
  // "Hot : Cold :: Up : ______ " the words at 0 and 4 are the two that need opposites. The answer
  // counts from 1, so adding it to the block's first line lands on the choice.
  for (size_t first = 0; first < lines.size(); first += 6) {
    const std::vector<std::string> words = SplitWords(lines[first]);
    EXPECT_EQ(lines[first],
              fmt::format("{} : {} :: {} : ______ ", words[0], opposites.at(words[0]), words[4]));
    const int position = ParseInt(ReplaceAll(lines[first + 5], "Answer: ", "")).value();
    EXPECT_EQ(lines[first + position], opposites.at(words[4]));
  }
}

TEST_F(Authoring, BadInputWritesNothing) {
  const DataMover mover(folder);
  EXPECT_THROW(mover.MakeQuestion(PairLines(19), random), DataError);
  // This makes 20 lines, so the count is right and the missing fourth pair alone is at fault. The
  // next input has four fields, but the last lacks its colon.
  EXPECT_THROW(mover.MakeQuestion(PairLines(19) + "\na:b,c:d,e:f", random), DataError);
  EXPECT_THROW(mover.MakeQuestion(PairLines(19) + "\na:b,c:d,e:f,g", random), DataError);
  // The first line is valid, so nothing may be written until the whole input has been checked.
  EXPECT_THROW(mover.ResetData("a||b\nc"), DataError);
  EXPECT_EQ(folder.ReadFromFile("Level10.txt"), "");
  EXPECT_EQ(folder.ReadFromFile("NewData.txt"), "");
}

TEST_F(Authoring, AppendsSecondFields) {
  DataMover(folder).ResetData("a||b||c\nd||e");
  // A second mover adds to the file. The first field may be empty, and the closing newline makes
  // no further record.
  DataMover(folder).ResetData("||f\n");
  EXPECT_EQ(folder.ReadFromFile("NewData.txt"), "b\ne\nf\n");
}

TEST_F(Authoring, UserDataIsReadBack) {
  UserDataContainer(folder).PopulateUserData({{"A", "B", "C"}});
  EXPECT_THAT(folder.ReadFromFile("UserData.txt"),
              testing::StartsWith(R"({"totalHints":20,"gameDataList":[{"Gamename":"A",)"
                                  R"("gameLevellist":[{"levelno":0,"totalStar":0},)"));
  UserDataContainer loaded(folder);
  loaded.Load();
  // The level comes first and the game second, both counted from zero, so this is the tenth level
  // of "C".
  EXPECT_EQ(loaded.GetGameLevel(9, 2).levelno, 9);
  EXPECT_THROW(loaded.GetGameLevel(10, 2), DataError);
}

TEST_F(Authoring, NamedRecordsAreReadBack) {
  UserDataBase records(folder);
  // Loading from a folder without saved records must work, as on a first run.
  records.Load();
  records.userCarDatas.push_back({"Red"});
  records.Save();
  UserDataBase loaded(folder);
  loaded.Load();
  EXPECT_NE(loaded.GetCarData("Red"), nullptr);
  EXPECT_EQ(loaded.GetCarData("red"), nullptr);
}

}  // namespace
}  // namespace nook::authoring
