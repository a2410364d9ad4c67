#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace nook {
class Assets;
class Json;
class Random;
}  // namespace nook

namespace nook::hub {

/// A player level: the experience needed to leave it and the award for reaching it.
struct TPlayer {
  int ID = 0;
  int Exp = 0;
  int Item = 0;
  static TPlayer FromJson(const Json& json);
};

/// A number that a board game may deal, and its weight.
struct TLife {
  int ID = 0;
  int Number = 0;
  int Percent = 0;
  static TLife FromJson(const Json& json);
};

/// One tier of an achievement. The last two digits of its ID number its icon.
struct TAchive {
  int ID = 0;
  int Type = 0;
  int Next = 0;
  int Value = 0;
  int Item = 0;
  std::string Title;
  std::string Desc;
  static TAchive FromJson(const Json& json);
};

/// A daily task: its target and its award.
struct TTask {
  int ID = 0;
  int Value = 0;
  int Item = 0;
  static TTask FromJson(const Json& json);
};

/// A day of the sign-in chain and its award.
struct TActivity {
  int ID = 0;
  int Item = 0;
  static TActivity FromJson(const Json& json);
};

struct TSound {
  std::string ID;
  int Type = 0;
  std::string Path;
  static TSound FromJson(const Json& json);
};

/// One of the hub's messages in every language that can be chosen.
struct TLanguage {
  std::string ID;
  std::string L_ZH_CN;
  std::string L_EN;
  std::string L_ID;
  std::string L_PT;
  std::string L_JP;
  std::string L_RU;
  static TLanguage FromJson(const Json& json);
};

/// A category of CONNECT levels.
struct G3CateroryModel {
  int ID = 0;
  int Star = 0;
  int Count = 0;
  static G3CateroryModel FromJson(const Json& json);
};

/// A CONNECT level. ConnectLevel explains `Maps`.
struct LevelModel {
  int ID = 0;
  int Next = 0;
  int Level = 0;
  int G003 = 0;
  int Row = 0;
  int Col = 0;
  int Target = 0;
  std::string Maps;
  int Award = 0;
  static LevelModel FromJson(const Json& json);
  Json ToJson() const;
};

/// Records by their ID, in the order in which each ID first came.
template <class Record>
class Table {
 public:
  using Key = decltype(Record::ID);

  /// A record whose ID is already there takes the place of the earlier one.
  void Put(Record record) {
    const auto earlier = std::ranges::find(records_, record.ID, &Record::ID);
    if (earlier == records_.end()) {
      records_.push_back(std::move(record));
    } else {
      *earlier = std::move(record);
    }
  }

  /// Null when there is no such record.
  const Record* Find(const Key& id) const {
    const auto found = std::ranges::find(records_, id, &Record::ID);
    return found == records_.end() ? nullptr : &*found;
  }

  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }
  auto size() const { return records_.size(); }

 private:
  std::vector<Record> records_;
};

/// The ten tables of data/hub/Config/ that designers tune the hub with.
struct Configs {
  /// A table that is missing or malformed is logged and reads as empty.
  static Configs LoadConfig(const Assets& assets);

  Table<TPlayer> TPlayers;
  Table<TLife> TLifes;
  Table<TLife> TLifes2;
  Table<TAchive> TAchives;
  Table<TTask> TTasks;
  Table<TActivity> TActivitys;
  Table<TSound> TSounds;
  Table<TLanguage> TLanguages;
  Table<G3CateroryModel> G003;
  Table<LevelModel> TG00301;
};

/// A number of the table, drawn by weight. Never 0: a table with nothing else to give yields 1.
int RandomBlood(const Table<TLife>& table, Random& random);

}  // namespace nook::hub
