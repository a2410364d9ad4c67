/*
 * Turns the hub's JSON tables into typed records and draws weighted random numbers from one kind
 * of them. LoadConfig calls LoadTable for each table, which files the records by ID. A field that
 * is absent falls back to 0 or an empty text, and a table that cannot be read stays empty, so
 * loading goes on with the others.
 */
#include "hub/model/configs.h"

#include <cstdint>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace nook::hub {
namespace {

int Number(const Json& json, std::string_view field) { return json.Get<int>(field, 0); }
std::string Text(const Json& json, std::string_view field) {
  return json.Get<std::string>(field, "");
}

template <class Record>
Table<Record> LoadTable(const Assets& assets, std::string_view name) {
  Table<Record> table;
  // The whole list is read before the first Put, so a DataError from reading leaves the table
  // empty, not half filled.
  try {
    for (Record& record : assets.Read<std::vector<Record>>(fmt::format("hub/{}.json", name))) {
      table.Put(std::move(record));
    }
  } catch (const DataError& error) {
    Log::Warning("The table {} reads as empty: {}", name, error.what());
  }
  return table;
}

// A record whose number is 0 or whose percent is negative weighs nothing and is never drawn. The
// 64-bit type keeps the sum of the weights from overflowing.
uint64_t WeightOf(const TLife& life) { return life.Number == 0 ? 0 : std::max(life.Percent, 0); }

}  // namespace

// Values go to fields by position, here and in the readers below, so their order has to follow the
// struct's declaration.
TPlayer TPlayer::FromJson(const Json& json) {
  return {Number(json, "ID"), Number(json, "Exp"), Number(json, "Item")};
}

TLife TLife::FromJson(const Json& json) {
  // Inside TLife the plain name Number means the data member, so the helper needs its namespace.
  return {hub::Number(json, "ID"), hub::Number(json, "Number"), hub::Number(json, "Percent")};
}

TAchive TAchive::FromJson(const Json& json) {
  return {Number(json, "ID"),   Number(json, "Type"), Number(json, "Next"), Number(json, "Value"),
          Number(json, "Item"), Text(json, "Title"),  Text(json, "Desc")};
}

TTask TTask::FromJson(const Json& json) {
  return {Number(json, "ID"), Number(json, "Value"), Number(json, "Item")};
}

TActivity TActivity::FromJson(const Json& json) {
  return {Number(json, "ID"), Number(json, "Item")};
}

TSound TSound::FromJson(const Json& json) {
  return {Text(json, "ID"), Number(json, "Type"), Text(json, "Path")};
}

TLanguage TLanguage::FromJson(const Json& json) {
  return {Text(json, "ID"),   Text(json, "L_ZH_CN"), Text(json, "L_EN"), Text(json, "L_ID"),
          Text(json, "L_PT"), Text(json, "L_JP"),    Text(json, "L_RU")};
}

G3CateroryModel G3CateroryModel::FromJson(const Json& json) {
  return {Number(json, "ID"), Number(json, "Star"), Number(json, "Count")};
}

LevelModel LevelModel::FromJson(const Json& json) {
  return {Number(json, "ID"),     Number(json, "Next"), Number(json, "Level"),
          Number(json, "G003"),   Number(json, "Row"),  Number(json, "Col"),
          Number(json, "Target"), Text(json, "Maps"),   Number(json, "Award")};
}

Json LevelModel::ToJson() const {
  return Json::Object({{"ID", ID},
                       {"Next", Next},
                       {"Level", Level},
                       {"G003", G003},
                       {"Row", Row},
                       {"Col", Col},
                       {"Target", Target},
                       {"Maps", Maps},
                       {"Award", Award}});
}

Configs Configs::LoadConfig(const Assets& assets) {
  return {
      .TPlayers = LoadTable<TPlayer>(assets, "Config/Player"),
      .TLifes = LoadTable<TLife>(assets, "Config/Life"),
      .TLifes2 = LoadTable<TLife>(assets, "Config/Life2"),
      .TAchives = LoadTable<TAchive>(assets, "Config/Achive"),
      .TTasks = LoadTable<TTask>(assets, "Config/Task"),
      .TActivitys = LoadTable<TActivity>(assets, "Config/Activity"),
      .TSounds = LoadTable<TSound>(assets, "Config/Sound"),
      .TLanguages = LoadTable<TLanguage>(assets, "Config/Language"),
      .G003 = LoadTable<G3CateroryModel>(assets, "Config/G003"),
      .TG00301 = LoadTable<LevelModel>(assets, "Config/G00301"),
  };
}

// Takes each weight off the draw until the draw falls inside one. With weights 50, 30 and 20, a
// draw of 60 passes the first, becomes 10 and picks the second.
int RandomBlood(const Table<TLife>& table, Random& random) {
  uint64_t total = 0;
  for (const TLife& life : table) total += WeightOf(life);
  // A total of 0 must not reach the modulo. No weight exceeds the draw then, and the loop falls
  // through to the 1.
  uint64_t draw = total == 0 ? 0 : random.Next() % total;
  for (const TLife& life : table) {
    if (draw < WeightOf(life)) return life.Number;
    draw -= WeightOf(life);
  }
  return 1;
}

}  // namespace nook::hub
