/*
 * Keeps the newest text for each path in a map and writes from it in rounds on one thread. Post
 * and Finish make a round due and wake Work, which drops the lock during each write. A text that
 * fails stays in the map, readable through Unwritten, until a later round succeeds.
 */
#include "engine/services/write_queue.h"

#include <utility>

namespace nook {

WriteQueue::WriteQueue(Writer write) : write_(std::move(write)) {}

WriteQueue::~WriteQueue() {
  Finish();
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void WriteQueue::Post(const std::string& path, std::string text) {
  const std::lock_guard lock(mutex_);
  unwritten_[path] = std::move(text);
  round_due_ = true;
  changed_.notify_all();
}

std::optional<std::string> WriteQueue::Unwritten(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto found = unwritten_.find(path);
  if (found == unwritten_.end()) return std::nullopt;
  return found->second;
}

void WriteQueue::Finish() {
  std::unique_lock lock(mutex_);
  // A round already running may have missed the latest texts, so a further one is asked for.
  round_due_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !round_due_ && !writing_; });
}

void WriteQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return round_due_ || closing_; });
    if (closing_) return;
    round_due_ = false;
    writing_ = true;
    // Loops over a copy, since Post may change the map while the lock is released.
    for (const auto& [path, text] : Texts(unwritten_)) {
      lock.unlock();
      const bool written = write_(path, text);
      lock.lock();
      // A newer text may have come meanwhile; that one waits for the next round.
      if (written && unwritten_.at(path) == text) unwritten_.erase(path);
    }
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace nook
