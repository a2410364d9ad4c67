/*
 * Checks the catalogue of games as the running engine sees it: the numbers of some games, and the
 * names, titles and levels of all entries.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/catalogue/games_container.h"
#include "core/catalogue/level_info_container.h"
#include "engine/services/translator.h"
#include "playtest/driver.h"

namespace nook {
namespace {

TEST(Catalogue, KeepsItsStoredGameNumbers) {
  playtest::Driver driver;
  const GamesContainer& games = driver.engine().Service<GamesContainer>();
  // Written out as literals, so a change to the list that shifts one of these games fails here.
  const std::pair<const char*, int> kNumbers[] = {
      {"HALF WORDS", 0},        {"TRIVIA", 3},          {"MATH PUZZLES", 4}, {"LINE PUZZLES", 13},
      {"ROWS AND COLUMNS", 19}, {"SENTENCE MAKER", 32}, {"LETTER SWAP", 48}};
  for (const auto& [name, number] : kNumbers) EXPECT_EQ(games.NumberOf(name), number) << name;
}

TEST(Catalogue, EveryEntryHasItsOwnNameARussianTitleAndLevelsThatCanBeScored) {
  playtest::Driver driver;
  driver.engine().translator().SetLanguage("ru");
  std::set<std::string> names;
  for (const LevelInfoList& game : LevelInfoContainer::Instance().ModuleList()) {
    SCOPED_TRACE(game.moduleName);
    EXPECT_TRUE(names.insert(game.moduleName).second);
    // The Russian text must differ from its key, so a title that reads the same in both would fail
    // as well.
    EXPECT_NE(Tr(game.moduleName), game.moduleName);
    EXPECT_NE(Tr(game.heading), game.heading);
    // Such an entry has its name and titles checked but not its levels.
    if (game.levelType == LevelType::IS_SEPARATE_SCENE) continue;
    EXPECT_GT(game.totalLevel, 0);
    for (int level = 0; level < game.totalLevel; ++level) EXPECT_GT(game.QuestionsOf(level), 0);
  }
  EXPECT_THAT(driver.log().Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace nook
