/*
 * Command-line entry to the authoring tools: it reads the input file whole, then hands its text to
 * the one tool that the command names. The exit status is 0 when the command has run, 1 when
 * something threw, and 2 when the arguments or the command are unknown.
 */
#include <fmt/core.h>

#include <ctime>
#include <string>

#include "authoring/data_mover.h"
#include "authoring/user_data.h"
#include "engine/base/assets.h"
#include "engine/services/user_files.h"

namespace nook::authoring {
namespace {

constexpr char kUsage[] = R"(usage: authoring COMMAND INPUT [FOLDER]

  questions  appends analogy questions made of INPUT's word pairs to Level10.txt
  fields     appends the second "||" field of each line of INPUT to NewData.txt
  user-data  writes a fresh UserData.txt for the names in INPUT, {"gameNameList": [...]}

The files go into FOLDER, by default the player's data folder.
)";

/// False when there is no such command.
bool Run(const std::string& command, const std::string& input_path, const DataFolder& folder) {
  // The input is read before the command is looked at, so an unreadable file is reported even if
  // the command is unknown too.
  const std::optional<std::string> input = ReadFile(input_path);
  Require(input.has_value(), "cannot read {}", input_path);
  if (command == "questions") {
    // Seeded from the clock, so that runs at different times can draw different questions.
    Random random(std::time(nullptr));
    DataMover(folder).MakeQuestion(*input, random);
  } else if (command == "fields") {
    DataMover(folder).ResetData(*input);
  } else if (command == "user-data") {
    UserDataContainer(folder).PopulateUserData(Json::Parse(*input).As<GameNames>());
  } else {
    return false;
  }
  return true;
}

}  // namespace
}  // namespace nook::authoring

int main(int argc, char** argv) {
  using namespace nook::authoring;
  try {
    // argc counts the program's own name. An unknown command makes Run return false, which falls
    // through to the usage text.
    if (argc == 3 && Run(argv[1], argv[2], DataFolder(nook::DefaultUserFolder()))) return 0;
    if (argc == 4 && Run(argv[1], argv[2], DataFolder(argv[3]))) return 0;
    fmt::print(stderr, "{}", kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "authoring: {}\n", error.what());
    return 1;
  }
}
