/*
 * Turns lines of text into calls on a Driver. Run splits a line into Arguments and offers its
 * first word to RunSetUp, RunPlay and RunReport in turn; the one that knows it takes the remaining
 * words from left to right and returns true. Malformed input surfaces as a DataError, which Run
 * passes to the driver as a failure. Frames reach the meter through the driver's tick hook, and
 * the draws_ flag that Preview raises tells it whether to draw them.
 */
#include "playtest/script.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>

#include "engine/base/strings.h"
#include "engine/services/user_files.h"
#include "playtest/games.h"
#include "playtest/monkey.h"

namespace nook::playtest {
namespace {

// Splits at blanks outside quotes, and keeps the quotes.
std::deque<std::string> SplitArguments(std::string_view line) {
  // A run of blanks leaves empty words, which are erased at the end. A quoted empty string
  // survives, because its two quotes are still there.
  std::deque<std::string> words(1);
  bool quoted = false;
  bool escaped = false;
  for (const char letter : line) {
    if (!quoted && std::isspace(static_cast<unsigned char>(letter))) {
      words.emplace_back();
      continue;
    }
    words.back() += letter;
    if (letter == '"' && !escaped) quoted = !quoted;
    // A backslash that is itself escaped does not escape the next letter, so a quote after two
    // backslashes still closes the string.
    escaped = letter == '\\' && !escaped;
  }
  std::erase(words, "");
  return words;
}

// The JSON kind picks the stored type: 5 is kept as an integer, "5" in quotes as a string.
void SetStored(Store& store, const std::string& key, const Json& value) {
  if (value.kind() == Json::Kind::kInteger) {
    store.SetInt(key, value.As<int>());
  } else if (value.kind() == Json::Kind::kReal) {
    store.SetFloat(key, value.As<float>());
  } else {
    store.SetString(key, value.As<std::string>());
  }
}

Json GetStored(const Store& store, const std::string& key) {
  const Store::Value* value = store.Find(key);
  return value == nullptr ? Json()
                          : std::visit([](const auto& held) { return Json(held); }, *value);
}

// While the program is not running, its settings are only a file: no start-up code may read them
// too early or write them.
void UseStore(Driver& driver, const std::function<void(Store&)>& use) {
  if (driver.running()) return use(driver.store());
  driver.Quit();
  UserFiles files(driver.user_folder(), Durability::kFast);
  // Built on files, so it must be declared after it and is destroyed before it.
  Store store(files);
  use(store);
}

}  // namespace

// The words of a command, read from left to right. A wrong one throws a DataError.
class Script::Arguments {
 public:
  explicit Arguments(std::string_view line) : words_(SplitArguments(line)) {}

  bool empty() const { return words_.empty(); }

  // Takes JSON as it stands, so a string needs its quotes here, unlike in Text.
  Json Value() { return Json::Parse(Next()); }

  // A single word needs no quotes.
  std::string Text() {
    const std::string word = Next();
    return word.starts_with('"') ? Json::Parse(word).As<std::string>() : word;
  }

  template <class Number>
  Number Amount() {
    const auto number = Value().As<Number>();
    Require(number >= 0, "{} is negative", number);
    return number;
  }

  template <class T>
  T OneOf(const std::map<std::string, T>& choices) {
    const std::string word = Text();
    Require(choices.contains(word), "\"{}\" is not one of its words", word);
    return choices.at(word);
  }

  Target NextTarget() {
    // Only looks at the first word, since Text must still find it if it is no point. 12,40 becomes
    // a position, while "12,40" in quotes stays a text, because its halves begin or end with a
    // quote. With no words left, Text reports the missing argument.
    const std::vector<std::string> halves = Split(empty() ? "" : words_.front(), ',');
    if (halves.size() != 2 || !ParseFloat(halves[0]) || !ParseFloat(halves[1])) return Text();
    Next();
    return Vec2{*ParseFloat(halves[0]), *ParseFloat(halves[1])};
  }

 private:
  std::string Next() {
    Require(!empty(), "an argument is missing");
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
  }

  std::deque<std::string> words_;
};

Script::Script(const DriverOptions& options, Printer print)
    : driver_(options), print_(std::move(print)), monkey_random_(options.seed) {
  // The hook reads draws_ anew at each tick, so a later Preview takes effect at once. It holds
  // this, so a Script must stay where it was built.
  driver_.tick = [this](Engine& engine, float seconds) { meter_.Tick(engine, seconds, draws_); };
}

void Script::Preview(std::string_view lines) {
  // Once raised, the flag stays up. Only a line with nothing but the bare word counts.
  for (const std::string& line : SplitLines(lines)) draws_ = draws_ || Trim(line) == "stats";
}

void Script::Run(std::string_view line) {
  Arguments arguments(line);
  if (arguments.empty() || Trim(line).starts_with('#')) return;
  // Covers callers that never preview: the line's own stats is sighted before the command runs.
  Preview(line);
  try {
    const std::string command = arguments.Text();
    // A group that does not know the command must return false without taking an argument, or the
    // next group would miss it.
    Require(RunSetUp(command, arguments) || RunPlay(command, arguments) ||
                RunReport(command, arguments),
            "there is no command \"{}\"", command);
    // Checked after the command has run, so its effects remain even when the line fails for a
    // surplus word.
    Require(arguments.empty(), "there are too many arguments");
  } catch (const DataError& error) {
    driver_.Fail(error.what());
  }
  // A quit that the program asked for is carried out between commands, so that none loses the
  // program halfway.
  if (driver_.quit_requested()) driver_.Quit();
}

bool Script::RunSetUp(const std::string& command, Arguments& arguments) {
  if (command == "set") {
    const std::string key = arguments.Text();
    UseStore(driver_, [&](Store& store) { SetStored(store, key, arguments.Value()); });
  } else if (command == "config") {
    const std::string name = arguments.Text();
    // So that the coming launch reads it from its first moment.
    if (!driver_.running()) driver_.Quit();
    driver_.Configure(name, arguments.Value());
  } else if (command == "clock") {
    const auto now = DateTime::Parse(arguments.Text());
    Require(now.has_value(), "the time must read like \"2027-01-31T10:00:00\"");
    if (!driver_.running()) driver_.Quit();
    driver_.SetClock(*now);
  } else if (command == "video") {
    driver_.SetVideo(arguments.OneOf<VideoOutcome>({{"earned", VideoOutcome::kEarned},
                                                    {"closed", VideoOutcome::kClosed},
                                                    {"failed", VideoOutcome::kFailed}}));
  } else if (command == "start") {
    arguments.empty() ? driver_.Start() : driver_.Start(arguments.Text());
  } else if (command == "quit") {
    driver_.Quit();
  } else if (command == "open") {
    // Read in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated, and the name must leave the queue before the level.
    const std::string name = arguments.Text();
    driver_.Open(name, arguments.Amount<int>());
  } else {
    return false;
  }
  return true;
}

bool Script::RunPlay(const std::string& command, Arguments& arguments) {
  if (command == "wait") {
    driver_.Wait(arguments.Amount<float>());
  } else if (command == "until") {
    driver_.Until(arguments.Text());
  } else if (command == "tap") {
    driver_.Tap(arguments.NextTarget());
  } else if (command == "drag") {
    std::vector<Target> path;
    while (!arguments.empty()) path.push_back(arguments.NextTarget());
    driver_.Drag(path);
  } else if (command == "type") {
    driver_.Type(arguments.Text());
  } else if (command == "key") {
    driver_.Key(arguments.OneOf<Key>(
        {{"enter", Key::kEnter}, {"backspace", Key::kBackspace}, {"back", Key::kBack}}));
  } else if (command == "solve") {
    driver_.Solve();
  } else if (command == "monkey") {
    // The generator lives as long as the script, so a second monkey command goes on with new
    // actions instead of repeating the first. An amount of 0 merely makes sure that the program
    // runs.
    RunMonkey(driver_, arguments.Amount<int>(), monkey_random_);
  } else {
    return false;
  }
  return true;
}

bool Script::RunReport(const std::string& command, Arguments& arguments) {
  if (command == "get") {
    UseStore(driver_, [&](Store& store) { print_(GetStored(store, arguments.Text()).Dump()); });
  } else if (command == "games") {
    for (const auto& [name, levels] : ListGames(driver_))
      print_(fmt::format("{}\t{}", name, levels));
  } else if (command == "expect") {
    driver_.Expect(arguments.Text());
  } else if (command == "texts") {
    std::ranges::for_each(driver_.Texts(), print_);
  } else if (command == "tree") {
    std::ranges::for_each(SplitLines(driver_.Tree()), print_);
  } else if (command == "shot") {
    driver_.Shot(arguments.Text());
  } else if (command == "audit") {
    driver_.Audit();
  } else if (command == "stats") {
    print_(meter_.Report().Dump());
  } else {
    return false;
  }
  return true;
}

}  // namespace nook::playtest
