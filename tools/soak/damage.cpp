/*
 * Builds trials that spoil a save, a stored key or a data file and then play on what is left. The
 * Add functions choose what to spoil from the survey's traces, and the closures they store call
 * the PlayOn functions when a trial runs. Those start with Inherit, which copies a trace's folder
 * and returns its progress, and later pass what must survive of it to ExpectKept. The closures
 * refer to the traces without copying them, so the traces must outlive the trials.
 */
#include "soak/damage.h"

#include <sys/wait.h>

#include <filesystem>
#include <set>

#include "core/score/user_score_data_base.h"
#include "core/settings/navigation.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "playtest/monkey.h"
#include "soak/progress.h"
#include "soak/rampage.h"
#include "soak/real_program.h"
#include "soak/spoil.h"
#include "soak/way_out.h"

namespace nook::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kEvents = 60;
// With 60 events the pauses come after the 20th, 40th and 60th, which makes twelve seconds of
// waiting in all.
constexpr int kEventsBetweenPauses = 20;
// Long enough for a countdown.
constexpr float kPauseSeconds = 4;
constexpr int kMostFalsehoodsInFile = 10;
constexpr int kMostFalsehoodsInScores = 60;
// A key that many places store, such as the chosen level, is tried in this many of them.
constexpr int kPlacesForKey = 2;
constexpr int kBriefShare = 25;
// The first of the settings and the last, which stand for the progress in other games.
constexpr const char* kWitnesses[] = {"!witness", "~witness"};
// Must be the name of a place in the traces, or DamageTrials throws.
constexpr char kScoredGame[] = "TRIVIA";

// Maps numbered names to one kind: "Level3" and "Level14" both become "Level".
std::string WithoutDigits(std::string text) {
  std::erase_if(text, [](char letter) { return letter >= '0' && letter <= '9'; });
  return text;
}

// Each subject gets a generator of its own, so the draws for one file or key do not shift when
// others are added or removed.
Random RandomFor(const std::string& subject, const Options& options) {
  return Random(options.seed + std::hash<std::string>()(subject));
}

Json SettingsOf(const Trace& trace) { return Assets(trace.folder).ReadJson(Store::kFileName); }

// Gives the driver the folder of a player who has been there, and who has won a level elsewhere.
Progress Inherit(Driver& driver, const Trace& trace) {
  Reinstall(driver);
  // Without options this copies just the files directly in the folder, and throws on one that
  // exists already.
  fs::copy(trace.folder, driver.user_folder());
  for (const char* key : kWitnesses) driver.store().SetInt(key, 1);
  // The progress is read from the files and not from the running store, so the program has to quit
  // first.
  driver.Quit();
  return ReadProgress(driver.user_folder());
}

// It keeps the monkey out of the menu, where it could reset a level's score in earnest.
void Poke(Driver& driver, Random& random) {
  for (int event = 1; event <= kEvents && driver.scene() != kMainMenuScene; ++event) {
    playtest::MonkeyAround(driver, random, playtest::Temper::kStaying);
    if (event % kEventsBetweenPauses != 0) continue;
    playtest::Linger(driver, kPauseSeconds);
    Draw(driver);
  }
  WalkHome(driver, random);
}

// Passes if at least one logged problem contains the text; others beside it do no harm.
void ExpectComplaint(Driver& driver, std::string_view about) {
  const auto is_about_it = [about](const std::string& line) { return Contains(line, about); };
  if (std::ranges::none_of(driver.log().Problems(), is_about_it)) {
    driver.Fail(fmt::format("no warning or error names \"{}\"", about));
  }
}

// Checks only the keys in `kept`, so new ones are ignored. A score may rise, from 2 to 3 for
// example, but not fall; any other value must be the same text. Looking up a missing key in `now`
// yields an empty string, which counts as a change.
void ExpectKept(Driver& driver, const Progress& kept) {
  driver.Quit();
  Progress now = ReadProgress(driver.user_folder());
  for (const auto& [key, value] : kept) {
    const bool is_better =
        key.starts_with(kScorePrefix) && ParseFloat(now[key]) > ParseFloat(value);
    if (now[key] != value && !is_better) driver.Fail(fmt::format("\"{}\" was lost", key));
  }
}

// Keeps the witnesses, the scores or both, as the flags ask, and drops every other entry.
Progress Only(Progress progress, bool witnesses, bool scores) {
  std::erase_if(progress, [=](const auto& entry) {
    return !(witnesses && Has(kWitnesses, entry.first)) &&
           !(scores && entry.first.starts_with(kScorePrefix));
  });
  return progress;
}

// --- The player's two files ---

void PlayOnDamagedSave(Driver& driver, Random& random, const Trace& trace, const std::string& file,
                       const std::string& how, bool spare_too) {
  const Progress before = Inherit(driver, trace);
  const std::string path = driver.user_folder() + "/" + file;
  // `how` was picked by AddSaveTrials from a wreck of "{}", so Wreck must offer the same names
  // whatever the text, or the search below finds nothing.
  const std::vector<Spoiled> wrecks = Wreck(*ReadFile(path), random);
  const std::string text = std::ranges::find(wrecks, how, &Spoiled::how)->text;
  WriteFile(path, text);
  if (spare_too) WriteFile(path + ".spare", text);
  driver.Start();
  WalkHome(driver, random);
  ExpectComplaint(driver, file);
  // With the spare intact, witnesses and scores must both survive. With both copies of the
  // settings damaged only the scores must, and with both copies of the scores only the witnesses,
  // apart from what a cut spares.
  const bool is_settings = file == Store::kFileName;
  // A cut spares the beginning of a file: the first witness, or the first game's scores.
  const bool is_cut = how == "cut";
  Progress kept = Only(before, !is_settings || !spare_too, is_settings || !spare_too || is_cut);
  // Matters when the settings and their spare are both cut, since Only has then dropped the
  // witnesses; otherwise the entry is there already and the insertion does nothing.
  if (is_cut) kept.insert(*before.find(kWitnesses[0]));
  ExpectKept(driver, kept);
  // The progress has been checked by now, so this play only has to get through without failing.
  trace.place.Enter(driver, 0);
  Poke(driver, random);
}

// Through the game's list of levels, which shows the scores, and then in the game itself.
void PlayOnFalseSave(Driver& driver, Random& random, const Trace& trace,
                     const std::function<void()>& falsify) {
  const Progress before = Inherit(driver, trace);
  falsify();
  driver.Start(trace.scene);
  Poke(driver, random);
  driver.Quit();
  // The first play may have saved over the falsehood, so it is planted again while the program is
  // down, this time for the list of levels.
  falsify();
  driver.engine();
  Navigation::SetSelectedMenu(Navigation::Menu::kSubLevelMenu);
  driver.Load(kMainMenuScene);
  playtest::Linger(driver, 1);
  Draw(driver);
  WalkHome(driver, random);
  if (trace.place.kind == Place::Kind::kGame) {
    trace.place.Enter(driver, 0);
    playtest::Linger(driver, 1);
    if (driver.scene() == kMainMenuScene) driver.Fail("the game can no longer be opened");
    trace.place.Lead(driver, kToTheEnd);
  }
  // The scores are left out because the falsehood may lie in them.
  ExpectKept(driver, Only(before, true, false));
}

void AddSaveTrials(const Trace& trace, const Options& options, std::vector<Trial>& trials) {
  Random dice = RandomFor("saves", options);
  for (const std::string file : {Store::kFileName, UserScoreDataBase::kFileName}) {
    // Only the names of the wrecks are used here; PlayOnDamagedSave wrecks the real file when the
    // trial runs.
    for (const Spoiled& wreck : Wreck("{}", dice)) {
      for (const bool spare_too : {false, true}) {
        // The closure copies the file name and the wreck, which are gone after the loop, but only
        // refers to the trace.
        trials.push_back(
            {fmt::format("damage to {}{}: {}", file, spare_too ? " and its spare" : "", wreck.how),
             [=, &trace](Driver& driver, Random& random) {
               PlayOnDamagedSave(driver, random, trace, file, wreck.how, spare_too);
             }});
      }
    }
  }
}

void AddScoreTrials(const Trace& trace, const Options& options, std::vector<Trial>& trials) {
  const char* file = UserScoreDataBase::kFileName;
  Random dice = RandomFor(file, options);
  // The false texts are made here in full from the trace's own scores, so a trial merely writes
  // its text over the file.
  const std::string text = Assets(trace.folder).ReadText(file);
  for (const Spoiled& lie : Falsify(text, kMostFalsehoodsInScores, dice)) {
    trials.push_back({fmt::format("damage to {}: {}", file, lie.how),
                      [=, &trace](Driver& driver, Random& random) {
                        PlayOnFalseSave(driver, random, trace, [&] {
                          WriteFile(driver.user_folder() + "/" + file, lie.text);
                        });
                      }});
  }
}

// --- Stored keys ---

void PlayOnAbsurdSetting(Driver& driver, Random& random, const Trace& trace, const std::string& key,
                         const std::string& value) {
  // Runs twice in a trial, and each time changes one key in the settings as they then stand, so
  // what the first play stored under other keys remains.
  PlayOnFalseSave(driver, random, trace, [&] {
    Json settings = Assets(driver.user_folder()).ReadJson(Store::kFileName);
    WriteFile(driver.user_folder() + "/" + Store::kFileName,
              settings.Set(key, Json::Parse(value)).Dump());
  });
}

void AddKeyTrials(const std::vector<Trace>& traces, const Options& options,
                  std::vector<Trial>& trials) {
  // Keys that differ only in a number, such as a level's, are one kind.
  std::map<std::string, std::vector<std::pair<const Trace*, Json::Member>>> kinds;
  for (const Trace& trace : traces) {
    const Json settings = SettingsOf(trace);
    for (const Json::Member& entry : settings.members()) {
      auto& holders = kinds[WithoutDigits(entry.first)];
      // Traces are visited one after another, so a look at the last holder is enough to take one
      // key of a kind from each. If a trace holds "Level3" and then "Level14", only the first is
      // taken.
      if (holders.empty() || holders.back().first != &trace) holders.emplace_back(&trace, entry);
    }
  }
  fmt::print("damage: {} kinds of stored key\n", kinds.size());
  for (auto& [kind, holders] : kinds) {
    Random dice = RandomFor(kind, options);
    dice.Shuffle(holders);
    // Taking the smaller number keeps a kind with a single holder from being padded with an empty
    // one, whose trace would be null.
    holders.resize(std::min(Count(holders), kPlacesForKey));
    for (const auto& holder : holders) {
      const Trace& trace = *holder.first;
      const std::string& key = holder.second.first;
      for (const Spoiled& absurd : AbsurdSettings(holder.second.second, dice)) {
        trials.push_back(
            {fmt::format("damage to key {} in {}: {}", key, trace.place.name, absurd.how),
             [=, &trace](Driver& driver, Random& random) {
               PlayOnAbsurdSetting(driver, random, trace, key, absurd.text);
             }});
      }
    }
  }
}

// --- Data files ---

void PlayOnDamagedData(Driver& driver, Random& random, const Trace& trace, const std::string& path,
                       int level, const Spoiled& spoiled) {
  const Progress before = Inherit(driver, trace);
  driver.OverrideAsset(path, spoiled.text);
  driver.Start(trace.scene);
  Poke(driver, random);
  // The saves themselves were left whole, so both the witnesses and the scores must still be
  // there.
  ExpectKept(driver, Only(before, true, true));

  // Again as a new player, since a game that is resumed may not read its level.
  Reinstall(driver);
  try {
    trace.place.Enter(driver, level);
  } catch (const std::runtime_error&) {
    // The level may be gone, and some bots read it in order to open it.
    driver.Load(trace.scene);
  }
  Poke(driver, random);
  // Some files were read by the bot alone.
  if (spoiled.is_plain && driver.log().Contains("Reading " + path)) {
    // The complaint need only name the file without folder and extension: "levels/words.json" is
    // looked for as "words".
    ExpectComplaint(driver, fs::path(path).stem().string());
  }
}

void AddFileTrials(const std::vector<Trace>& traces, const Options& options,
                   std::vector<Trial>& trials) {
  const Assets assets;
  std::set<std::string> kinds;
  for (const Trace& trace : traces) {
    for (const auto& file : trace.files) {
      const std::string& path = file.first;
      const std::optional<std::string> text = assets.TryReadText(path);
      // The text is tested first, so an unreadable file does not use up its kind and a later one
      // can still stand for it. The first readable file of a kind is the only one damaged,
      // whichever trace it comes from.
      if (!text || !kinds.insert(WithoutDigits(path)).second) continue;
      Random dice = RandomFor(path, options);
      std::vector<Spoiled> ways = Wreck(*text, dice);
      for (Spoiled& lie : Falsify(*text, kMostFalsehoodsInFile, dice)) ways.push_back(lie);
      // A way that yields the original text, bar the white space around it, is no damage and is
      // skipped below.
      for (const Spoiled& spoiled : ways) {
        // The program only warns of a sound that it does not know, but the driver stops there.
        if (spoiled.text == Trim(*text) || Contains(spoiled.how, ".sound ")) continue;
        trials.push_back(
            {fmt::format("damage to {} in {}: {}", path, trace.place.name, spoiled.how),
             [=, &trace](Driver& driver, Random& random) {
               PlayOnDamagedData(driver, random, trace, path, file.second, spoiled);
             }});
      }
    }
  }
  fmt::print("damage: {} kinds of data file\n", kinds.size());
}

// Runs a copy of the program from a folder without its data. It must exit by itself with a status
// other than 0, after a single line that contains "missing"; death by a signal fails the trial as
// well.
void StartWithoutData(Driver& driver, Random& /*random*/) {
  const std::string lone_copy = driver.user_folder() + "/mindnook";
  fs::create_directories(driver.user_folder());
  fs::copy(BuildFolder() + "/mindnook", lone_copy);
  // The option points at the user folder, which exists but holds nothing except the copied
  // program.
  RealProgram program({lone_copy, "--data", driver.user_folder()}, {});
  std::vector<std::string> lines;
  while (const std::optional<std::string> line = program.ReadLine()) lines.push_back(*line);
  const int status = program.Finish();
  if (!WIFEXITED(status) || status == 0 || lines.size() != 1 || !Contains(lines[0], "missing")) {
    throw Failure(fmt::format("status {} after:\n{}", status, Join(lines, "\n")));
  }
}

}  // namespace

// The trials for the missing folder and the damaged saves are returned in full even in a brief
// run; the rest are gathered in `many` first, so that they can be thinned out.
std::vector<Trial> DamageTrials(const std::vector<Trace>& traces, const Options& options) {
  const auto scored =
      std::ranges::find(traces, kScoredGame, [](const Trace& trace) { return trace.place.name; });
  if (scored == traces.end()) throw Failure("the survey left no scores to damage");
  std::vector<Trial> trials = {{"damage to the data folder: missing", StartWithoutData}};
  AddSaveTrials(*scored, options, trials);

  std::vector<Trial> many;
  AddScoreTrials(*scored, options, many);
  AddKeyTrials(traces, options, many);
  AddFileTrials(traces, options, many);
  // A brief run takes numbers 0, 25, 50 and so on, a sample spread over scores, keys and data
  // files in the order in which they were added.
  for (int i = 0; i < Count(many); i += options.brief ? kBriefShare : 1) trials.push_back(many[i]);
  return trials;
}

}  // namespace nook::soak
