/*
 * Checks how the JSON tables and the language choice are loaded. Most tests replace a table or
 * look at the shipped ones and then build the hub with Visit, which reads them. Bad data has to
 * end in logged problems and usable defaults, never in a failed start.
 */
#include <map>

#include "hub/hub_fixture.h"

namespace nook::hub {
namespace {

using ConfigsTest = HubModelTest;

TEST_F(ConfigsTest, LaterRecordWinsInTheEarlierPlaceAndMissingFieldsAreZero) {
  // The second record with ID 5 replaces the first but keeps its place. Odd is an unknown field
  // and is ignored.
  SetTable("Task", R"([{"ID":5,"Value":1},{"ID":2,"Odd":true},{"ID":5,"Value":9}])");
  const Table<TTask>& tasks = Visit().configs.TTasks;
  ASSERT_EQ(tasks.size(), 2U);
  EXPECT_EQ(tasks.begin()->Value, 9);
  EXPECT_EQ(tasks.Find(2)->Value, 0);
}

TEST_F(ConfigsTest, BadTablesReadAsEmptyAndTheHubCarriesOn) {
  // Four ways to fail: no table, broken JSON, a field of the wrong type, and an object in place of
  // a list. Each is logged once.
  SetTable("Player", std::nullopt);
  SetTable("Task", "[{");
  SetTable("Achive", R"([{"ID":"one"}])");
  SetTable("Language", "{}");
  HubState& hub = Visit();
  EXPECT_EQ(log_.Problems().size(), 4U);
  EXPECT_FALSE(hub.player.AddExp(9999));
  hub.tasks.Add(kTaskBlocksRemoved, 1);
  EXPECT_FALSE(hub.achievements.Finish(kBestScore));
  EXPECT_EQ(hub.language.GetText("TXT_NO_50001"), "ERROR NO TXT_NO_50001");
}

TEST_F(ConfigsTest, PicksFollowTheirWeightsAndAreNeverZero) {
  Table<TLife> table;
  EXPECT_EQ(RandomBlood(table, random_), 1);
  // A Number of 0 cannot be handed out and a Percent of 0 cannot be drawn, so the result is still
  // the fallback of 1.
  table.Put({.ID = 1, .Number = 0, .Percent = 50});
  table.Put({.ID = 2, .Number = 9, .Percent = 0});
  EXPECT_EQ(RandomBlood(table, random_), 1);
  table.Put({.ID = 3, .Number = -1, .Percent = 30});
  table.Put({.ID = 4, .Number = 2, .Percent = 70});
  std::map<int, int> drawn;
  for (int draw = 0; draw < 10000; ++draw) ++drawn[RandomBlood(table, random_)];
  EXPECT_EQ(drawn.size(), 2U);
  // The weights 30 and 70 share 100, so -1 is due about 3000 times. Had the 50 of the unusable
  // record counted, it would be about 2000.
  EXPECT_NEAR(drawn[-1], 3000, 200);
}

TEST_F(ConfigsTest, ShippedTablesShowTheAwardThatIsPaidAndRise) {
  const Configs& configs = Visit().configs;
  EXPECT_THAT(log_.Problems(), testing::IsEmpty());
  for (int level = 2; level <= kMaxPlayerLevel; ++level) {
    EXPECT_GT(configs.TPlayers.Find(level)->Exp, configs.TPlayers.Find(level - 1)->Exp);
  }
  for (const TAchive& tier : configs.TAchives) {
    // A Next of 0 marks the last tier of its kind.
    if (tier.Next == 0) continue;
    EXPECT_GT(configs.TAchives.Find(tier.Next)->Value, tier.Value);
  }
  // The tables only display the amount, so a record that differs from the constant would promise
  // the wrong number of gems.
  const auto pays_what_it_shows = [](const auto& record) { return record.Item == kGemsPerAward; };
  EXPECT_TRUE(std::ranges::all_of(configs.TPlayers, pays_what_it_shows));
  EXPECT_TRUE(std::ranges::all_of(configs.TAchives, pays_what_it_shows));
  EXPECT_TRUE(std::ranges::all_of(configs.TTasks, pays_what_it_shows));
  EXPECT_TRUE(std::ranges::all_of(configs.TActivitys, pays_what_it_shows));
}

TEST_F(ConfigsTest, LanguageIsTheStoredOneElseTheDevicesElseEnglish) {
  const auto quit_text = [this](const char* locale) {
    return Visit(LanguageOfLocale(locale)).language.GetText(message::kQuit);
  };
  EXPECT_EQ(quit_text("ru_RU"), "Выйти из игры?");
  // Japanese follows Russian here because a language taken from the device is not stored;
  // otherwise the first would stick.
  EXPECT_EQ(quit_text("ja_JP"), "ゲームを終了しますか？");
  EXPECT_EQ(quit_text("pt_BR"), "Do you want to quit Mindnook?");
  EXPECT_EQ(quit_text("zh_TW"), "Do you want to quit Mindnook?");
  // An explicit choice is stored and from then on outranks the device's locale.
  hub_->language.Set(LanguageId::kChinese);
  EXPECT_EQ(store_.GetInt("LocalData_LanguageId"), 6);
  EXPECT_EQ(quit_text("ru_RU"), "要退出游戏吗？");
}

}  // namespace
}  // namespace nook::hub
