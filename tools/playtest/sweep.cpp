/*
 * Hands the planned runs to PlayRuns, either with QuitAfterWin for those with a level of 0 or
 * more, or with a bot that plays while checkpoints are audited. Audit faults are gathered during
 * the play and thrown after it, so one failure lists them all, ahead of any logged problem.
 */
#include "playtest/sweep.h"

#include "playtest/quit_after_win.h"

namespace nook::playtest {

bool Sweep(const BatchOptions& options) {
  if (options.quit_after_win) {
    std::vector<Run> levels = PlanRuns(options);
    std::erase_if(levels, [](const Run& run) { return run.level < 0; });
    return PlayRuns(levels, options.jobs, QuitAfterWin);
  }
  return PlayRuns(PlanRuns(options), options.jobs, [&](const Run& run, Driver& driver) {
    std::string faults;
    const Connection auditor = driver.checkpoint_reached.Connect([&](const std::string& moment) {
      if (!options.audit_all && !run.is_first && !run.is_last) return;
      for (const std::string& fault : driver.AuditFaults()) {
        faults += fmt::format("\n    at \"{}\": {}", moment, fault);
      }
    });
    run.play(driver);
    if (!faults.empty()) throw Failure("the audit found:" + faults);
    if (!driver.log().Problems().empty()) driver.Fail("the program logged a problem");
  });
}

}  // namespace nook::playtest
