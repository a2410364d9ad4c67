#include "core/kits/marked_field.h"

#include <algorithm>

#include "core/settings/static_datas.h"

namespace nook {
namespace {

constexpr int kLongestAnswer = 60;
constexpr float kMarkSide = 52;
/// Puts the mark over the corner of the box.
constexpr Insets kMarkMargin{0, -14, -10, 0};
/// How far the text keeps from the right once there is a mark: clear of the part of the mark
/// that lies within the box, with a little air.
constexpr float kRoomForMark = kMarkSide + kMarkMargin.right + 6;

}  // namespace

MarkedField::MarkedField(float font_size)
    : InputField(kDefaultStyle.WithSize(font_size).OneLine()),
      mark_(Add<ui::Mark>({.align = Align::kTopRight, .margin = kMarkMargin, .overlay = true},
                          kMarkSide)) {
  SetUpperCase(true);
  SetCharacterLimit(kLongestAnswer);
  mark_.SetOutline(ui::kPaper, 4);
}

void MarkedField::MarkAs(bool right) {
  StaticDatas::TweenColor(*this, right ? ui::kRight : ui::kWrong);
  // A long answer shrinks a little more instead of running under the mark. Only the right gives
  // the room, since a narrow box has little to spare.
  Layout layout = this->layout();
  layout.padding.right = std::max(layout.padding.right, kRoomForMark);
  SetLayout(layout);
  mark_.Show(right);
}

}  // namespace nook
