// What the driver sees, and how it judges that.

#include <algorithm>
#include <cctype>

#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/frame.h"
#include "engine/platform/png.h"
#include "engine/widgets/label.h"
#include "playtest/audit.h"
#include "playtest/driver.h"
#include "playtest/driver_state.h"
#include "playtest/sight.h"

namespace nook::playtest {
namespace {

// End screens count up and hand out stars with pauses between.
constexpr float kEndQuiet = 0.7f;
constexpr float kEndLongest = 6;

// True when `at` falls between two letters or digits, so either end of the text splits nothing.
// The cast matters because `isalnum` is undefined for the negative values that a plain `char` may
// hold.
bool SplitsAWord(std::string_view text, size_t at) {
  const auto is_letter = [&](size_t i) {
    return std::isalnum(static_cast<unsigned char>(text[i]));
  };
  return at > 0 && at < text.size() && is_letter(at - 1) && is_letter(at);
}

// Both ends of a hit must fall on word borders. Seeking "art" in "start art" first hits at 2,
// inside "start", so the search goes on from 3 and accepts the hit at 6.
bool HoldsWords(std::string_view text, std::string_view words) {
  for (size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
    if (!SplitsAWord(text, at) && !SplitsAWord(text, at + words.size())) return true;
  }
  return false;
}

}  // namespace

// A single label must hold all the words: a sentence that is spread over two labels is not seen.
bool Driver::Sees(std::string_view text) {
  const std::string words = PlainText(text);
  return std::ranges::any_of(FindAll<Label>(), [&](const Label* label) {
    return label->IsVisible() && HoldsWords(Reading(*label), words) && IsOnScreen(*label);
  });
}

void Driver::Expect(std::string_view text) {
  if (!Sees(text)) Fail(fmt::format("the text \"{}\" is not visible", text));
}

std::vector<std::string> Driver::Texts() {
  std::vector<std::string> texts;
  for (const Label* label : LabelsOnScreen(engine())) texts.push_back(Reading(*label));
  return texts;
}

std::string Driver::Tree() { return DescribeTree(engine()); }

void Driver::Shot(const std::string& png_path) {
  if (!SavePng(CapturePicture(engine()), png_path)) Fail("cannot write " + png_path);
}

std::vector<Node*> Driver::ActiveNodes(std::string_view name) {
  std::vector<Node*> nodes = ActiveNodesUnder(engine().root());
  if (!name.empty())
    std::erase_if(nodes, [name](const Node* node) { return node->name() != name; });
  return nodes;
}

std::string Driver::Describe(const std::type_info& type, std::string_view name) {
  return name.empty() ? ClassName(type) : fmt::format("{} named \"{}\"", ClassName(type), name);
}

// The poses must be taken before the step, since `FindFaults` gets them beside the engine as it
// stands after it. A call thus moves the run on even when it finds nothing.
std::vector<std::string> Driver::AuditFaults() {
  const std::vector<Pose> earlier = PosesOnScreen(engine());
  Step();
  return FindFaults(engine(), earlier);
}

void Driver::Audit() {
  const std::vector<std::string> faults = AuditFaults();
  if (!faults.empty()) Fail("the audit found:\n    " + Join(faults, "\n    "));
}

// A moment that is already recorded neither stops nor settles the run again. The stop comes before
// the recording, so `checkpoints()` lacks the moment at which a run was stopped.
void Driver::Checkpoint(const std::string& moment) {
  if (Has(checkpoints(), moment)) return;
  if (state_->stop_at_moment == moment) throw Stopped();
  if (moment == "end") {
    Settle(kEndQuiet, kEndLongest);
  } else {
    Settle();
  }
  CheckpointNow(moment);
}

void Driver::CheckpointNow(const std::string& moment) {
  if (Has(checkpoints(), moment)) return;
  // Recorded before the listeners run, so that one which reaches the same moment again returns at
  // once instead of emitting without end.
  state_->checkpoints.push_back(moment);
  // An audit takes a frame. A run without one passes that frame too, and so stays the same run.
  const int64_t frame = engine().frame();
  checkpoint_reached.Emit(moment);
  if (engine().frame() == frame) Step();
}

const std::vector<std::string>& Driver::checkpoints() const { return state_->checkpoints; }

}  // namespace nook::playtest
