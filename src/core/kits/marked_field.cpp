#include "core/kits/marked_field.h"

#include "core/settings/static_datas.h"

namespace nook {
namespace {

constexpr int kLongestAnswer = 60;
constexpr float kMarkSide = 52;
/// Puts the mark on the corner, clear of a long answer.
constexpr Insets kMarkMargin{0, -14, -10, 0};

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
  mark_.Show(right);
}

}  // namespace nook
