// playtest: plays the real program without a display. README.md in this folder describes it.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <thread>

#include "engine/base/strings.h"
#include "playtest/gallery.h"
#include "playtest/script.h"
#include "playtest/sweep.h"

namespace nook::playtest {
namespace {

constexpr char kUsage[] =
    R"(usage: playtest [--data DIR] [--seed N] [--size WxH] [SCRIPT]
       playtest --sweep [--jobs N] [--level N] [--audit-all] [NAME...]
       playtest --sweep --quit-after-win [--jobs N] [--level N] [NAME...]
       playtest --gallery DIR [--jobs N] [--level N] [NAME...]

A script has one command a line and comes from SCRIPT or standard input:
  set "KEY" VALUE    get "KEY"    config "NAME" VALUE    clock "2027-01-31T10:00:00"
  video earned|closed|failed      start ["SCENE"]    quit    games    open "NAME" LEVEL
  wait SECONDS    until "TEXT"    expect "TEXT"    texts    tree    shot "FILE.png"
  tap TARGET    drag TARGET TARGET...    type "TEXT"    key enter|backspace|back
  solve    monkey N    audit    stats
A TARGET is a visible text, a node's name, or X,Y in canvas units.
)";
constexpr int kUsageStatus = 2;
constexpr int kLargestWindowSide = 8192;

struct CommandLine {
  BatchOptions batch;
  bool help = false;
  bool sweep = false;
  std::string gallery_folder;
};

// Text that is no number and a number below `least` fail with the same message.
int ParseAtLeast(int least, const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  Require(number && *number >= least, "\"{}\" is not a whole number from {} up", text, least);
  return *number;
}

// Accepts the full range of 64 bits. Comparing `stop` with the end refuses "12a", which would
// otherwise pass as 12; a minus sign, an empty text and a number that is too large fail through
// `error`.
uint64_t ParseSeed(const std::string& text) {
  uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  Require(error == std::errc() && stop == end, "\"{}\" is not a whole number from 0 up", text);
  return seed;
}

// Exactly one small "x" must part the sides, and each side must lie from 1 to
// `kLargestWindowSide`.
Vec2 ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  Require(sides.size() == 2, "\"{}\" is not a size such as 540x960", text);
  const Vec2 size{ParseAtLeast(1, sides[0]), ParseAtLeast(1, sides[1])};
  Require(std::max(size.x, size.y) <= kLargestWindowSide, "{} is too large", text);
  return size;
}

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine line;
  // `hardware_concurrency` may return 0 when the number is unknown, hence the floor of one job.
  line.batch.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Moves the loop's own index on, so that the value is not read as a word in the next round.
    // `word` still refers to the option, which the message names. Whatever follows is taken as the
    // value, even if it starts with two dashes.
    const auto value = [&] {
      Require(++i < words.size(), "{} needs a value", word);
      return words[i];
    };
    if (word == "--help") {
      line.help = true;
    } else if (word == "--data") {
      line.batch.driver.user_folder = value();
    } else if (word == "--seed") {
      line.batch.driver.seed = ParseSeed(value());
    } else if (word == "--size") {
      line.batch.driver.size = ParseSize(value());
    } else if (word == "--sweep") {
      line.sweep = true;
    } else if (word == "--gallery") {
      line.gallery_folder = value();
    } else if (word == "--jobs") {
      line.batch.jobs = ParseAtLeast(1, value());
    } else if (word == "--level") {
      line.batch.level = ParseAtLeast(0, value());
    } else if (word == "--audit-all") {
      line.batch.audit_all = true;
    } else if (word == "--quit-after-win") {
      line.batch.quit_after_win = true;
    } else {
      Require(!word.starts_with("--"), "there is no option {}", word);
      // What a plain word means is settled later: a sweep or a gallery gets it with the batch's
      // names, while otherwise it is the script's file.
      line.batch.names.push_back(word);
    }
  }
  return line;
}

// Waits for more of the script, takes all that has arrived, and gives false at its end.
bool ReadMore(int input, std::string& text) {
  // The first `read` may block, which is the wait; `poll` with a timeout of 0 then only asks
  // whether more is there. A regular file is always ready, so one call takes all of it. The result
  // can be false although text was added, so the caller must still use that text.
  pollfd waiting{.fd = input, .events = POLLIN, .revents = 0};
  do {
    char buffer[4096];
    const ssize_t count = read(input, buffer, sizeof buffer);
    if (count < 0) throw Failure(fmt::format("cannot read the script: {}", std::strerror(errno)));
    if (count == 0) return false;
    text.append(buffer, count);
  } while (poll(&waiting, 1, 0) > 0);
  return true;
}

void RunLine(Script& script, const std::string& line, int number) {
  try {
    script.Run(line);
  } catch (const std::exception& error) {
    throw Failure(fmt::format("line {}: {}: {}", number, line, error.what()));
  }
  // Problems are printed and cleared after each line, so they appear next to the command that
  // caused them. After a command that throws, this part is not reached.
  for (const std::string& problem : script.driver().log().Problems()) {
    fmt::print(stderr, "log: {}\n", problem);
  }
  script.driver().log().Clear();
  // Output to a pipe is held back in a buffer, and a program that waits for the answer before it
  // sends the next line would wait forever.
  std::fflush(stdout);
}

// Runs lines as they arrive, so that a person or another program can converse with it.
void RunScript(const DriverOptions& options, const std::vector<std::string>& files) {
  Require(files.size() <= 1, "there can be only one script");
  const int input = files.empty() ? STDIN_FILENO : open(files[0].c_str(), O_RDONLY | O_CLOEXEC);
  if (input < 0) throw Failure("cannot read " + files[0]);
  Script script(options, [](const std::string& line) { fmt::print("{}\n", line); });
  std::string pending;
  int number = 0;
  for (bool more = true; more;) {
    more = ReadMore(input, pending);
    // The script sees all that has arrived before the first of these lines runs. An unfinished
    // last line is included and is shown again with the next piece.
    script.Preview(pending);
    std::vector<std::string> lines = Split(pending, '\n');
    // The last piece may be half a command. When "games\nqu" arrives, "games" runs and "qu" waits
    // for the rest. At the end of the input nothing more can follow, so the last piece runs even
    // without a line break.
    pending = lines.back();
    if (more) lines.pop_back();
    for (const std::string& line : lines) RunLine(script, line, ++number);
  }
  script.driver().Quit();
}

// Where several modes are given, a sweep comes before a gallery, a gallery before the help, and
// the script is what remains. The status is 0 for success, 1 for a failed run or another error,
// and `kUsageStatus` for a `DataError`, which must be caught before the general case to get the
// usage text.
int Main(const std::vector<std::string>& words) {
  try {
    const CommandLine line = ParseCommandLine(words);
    if (line.sweep) return Sweep(line.batch) ? 0 : 1;
    if (!line.gallery_folder.empty()) return MakeGallery(line.gallery_folder, line.batch) ? 0 : 1;
    if (line.help) {
      fmt::print("{}", kUsage);
    } else {
      RunScript(line.batch.driver, line.batch.names);
    }
    return 0;
  } catch (const DataError& error) {
    fmt::print(stderr, "playtest: {}\n{}", error.what(), kUsage);
    return kUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "FAILED {}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace nook::playtest

int main(int argc, char** argv) { return nook::playtest::Main({argv + 1, argv + argc}); }
