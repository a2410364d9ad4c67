#include "playtest/sweep.h"

namespace nook::playtest {

bool Sweep(const BatchOptions& options) {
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
