/*
 * Stacks labels from the top of a full-screen overlay; each AddLine puts a new one under the last,
 * and the earlier lines stay.
 */
#include "hub/widgets/debug_log.h"

#include "engine/widgets/label.h"
#include "ui/look.h"

namespace nook::hub::debug {
namespace {

constexpr float kLineGap = 10;
/// Clear of the top bar.
constexpr Insets kPadding{ui::kMargin, 200};

}  // namespace

Log::Log() : Node(Layout::Column(kLineGap, kPadding).Justified(Justify::kStart)) {
  SetSize(kFill, kFill);
  SetOverlay();
}

void Log::AddLine(std::string text) { Add<Label>(std::move(text), ui::Left(ui::kCaption)); }

}  // namespace nook::hub::debug
