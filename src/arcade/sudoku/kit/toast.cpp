/*
 * Shows queued messages one at a time from a single task, which ends once the queue is empty.
 */
#include "arcade/sudoku/kit/toast.h"

namespace nook::arcade::sudoku {
namespace {

constexpr float kSecondsBetweenToasts = 1;

}  // namespace

void ToastSuduKo::ShowMessage(std::string msg, float time) {
  queue_.push_back({std::move(msg), time});
  if (!showing_.running()) showing_ = Run(ShowQueued());
}

Step ToastSuduKo::ShowQueued() {
  for (; !queue_.empty(); queue_.pop_front()) {
    BringToFront();
    Show(queue_.front().msg, queue_.front().time);
    // A message of 1.5 seconds holds back the next one for 2.5.
    co_await Wait(queue_.front().time + kSecondsBetweenToasts);
  }
}

}  // namespace nook::arcade::sudoku
