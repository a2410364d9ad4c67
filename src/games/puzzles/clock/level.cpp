/*
 * Reads the clock level file into its structs and checks that it covers every puzzle.
 */
#include "games/puzzles/clock/level.h"

#include "games/puzzles/shared/level_checks.h"

namespace nook::puzzles {

ClockGameInstruction ClockGameInstruction::FromJson(const Json& json) {
  return {json.Get<bool>("isInstructionOn"), json.Get<std::string>("instructionMessage")};
}

ClockPuzzleDataBase ClockPuzzleDataBase::FromJson(const Json& json) {
  ClockPuzzleDataBase read{json.Get<std::vector<ClockGameInstruction>>("clockGameInstuctionsList"),
                           GetQuestionTotal(json, "totalQuestion")};
  // ClockPuzzleBase indexes this list by ClockGame without a check of its own, so a wrong length
  // has to be caught here.
  Require(Count(read.clockGameInstuctionsList) == kClockGameCount,
          "each of the {} clock puzzles needs an instruction", kClockGameCount);
  return read;
}

}  // namespace nook::puzzles
