/*
 * Checks that options land in their fields, in mixed order and with flags between them, and that
 * bad input throws.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace nook {
namespace {

CommandLine Parsed(std::vector<std::string_view> arguments) {
  return CommandLine::Parse(arguments);
}

TEST(CommandLineTest, ReadsOptionsAndRefusesWhatItDoesNotUnderstand) {
  const CommandLine line = Parsed({"--config", "a.json", "--version", "--data", "saves"});
  EXPECT_EQ(line.config_file, "a.json");
  EXPECT_EQ(line.user_folder, "saves");
  EXPECT_TRUE(line.version && !line.help);
  // In turn: an option without its value, an empty value, and a word that belongs to no option.
  EXPECT_THROW(Parsed({"--data"}), std::invalid_argument);
  EXPECT_THROW(Parsed({"--data", ""}), std::invalid_argument);
  EXPECT_THROW(Parsed({"saves"}), std::invalid_argument);
}

}  // namespace
}  // namespace nook
