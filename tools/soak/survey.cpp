#include "soak/survey.h"

#include <filesystem>

#include "core/score/user_score_data_base.h"
#include "core/settings/static_datas.h"
#include "engine/base/lists.h"
#include "playtest/games.h"
#include "playtest/monkey.h"

namespace nook::soak {
namespace {

constexpr int kEvents = 120;
constexpr int kFramesIntoPlay = 420;
constexpr int kFewLevels = 8;
constexpr int kHints = 60;
constexpr std::string_view kReadingMark = "Reading ";

void NoteFilesRead(Driver& driver, int level, Json& files) {
  for (const LogCapture::Line& line : driver.log().lines()) {
    if (!line.message.starts_with(kReadingMark)) continue;
    const std::string path = line.message.substr(kReadingMark.size());
    if (files.Find(path) == nullptr) files.Set(path, level);
  }
}

// Wins the first level and leaves it half played again, so that both kinds of progress are stored.
void Explore(Driver& driver, Random& random, const Place& place, const std::string& folder) {
  if (place.kind != Place::Kind::kTour) {
    // Counting the levels reads the files of every game, which says nothing about this one.
    UserScoreDataBase::Instance();
    if (place.name != kMainMenuScene) driver.log().Clear();
    StaticDatas::SetHintsInfo(kHints);
  }
  place.Enter(driver, 0);
  std::string scene = driver.scene();
  place.Lead(driver, kToTheEnd);
  if (place.kind == Place::Kind::kTour) scene = driver.scene();
  Json files = Json::Object();
  NoteFilesRead(driver, 0, files);
  // In a game of a few levels, each may be a kind of puzzle with a file of its own.
  for (int level = 1; level < place.levels && place.levels <= kFewLevels; ++level) {
    place.Enter(driver, level);
    NoteFilesRead(driver, level, files);
  }
  playtest::RunMonkey(driver, kEvents, random, playtest::Temper::kStaying);
  if (place.kind == Place::Kind::kGame) {
    place.Enter(driver, 0);
    place.Lead(driver, kFramesIntoPlay);
  }
  driver.Quit();
  std::filesystem::copy(driver.user_folder(), folder);
  WriteFile(folder + ".json", Json::Object({{"scene", scene}, {"files", files}}).Dump());
}

}  // namespace

std::vector<Trace> Survey(const std::string& folder, Options options) {
  const std::vector<Place> places = AllPlaces();
  const auto folder_of = [&](int index) { return fmt::format("{}/{}", folder, index); };
  std::vector<Trial> trials;
  for (int i = 0; i < Count(places); ++i) {
    trials.push_back({"survey of " + places[i].name, [&, i](Driver& driver, Random& random) {
                        Explore(driver, random, places[i], folder_of(i));
                      }});
  }
  options.wanted.clear();
  RunTrials(trials, options);

  std::vector<Trace> traces;
  for (int i = 0; i < Count(places); ++i) {
    const std::optional<std::string> text = ReadFile(folder_of(i) + ".json");
    if (!text) continue;
    const Json notes = Json::Parse(*text);
    traces.push_back({places[i], notes.Get<std::string>("scene"), folder_of(i), {}});
    for (const auto& [path, level] : notes["files"].members()) {
      traces.back().files.emplace_back(path, level.As<int>());
    }
  }
  return traces;
}

}  // namespace nook::soak
