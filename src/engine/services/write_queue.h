#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace nook {

/// Writes files on a thread of its own, so that no frame waits for the disk. Of several texts that
/// wait for one path only the newest is written.
class WriteQueue {
 public:
  /// Does the writing, and tells whether it worked.
  using Writer = std::function<bool(const std::string& path, const std::string& text)>;

  explicit WriteQueue(Writer write);
  /// Finishes first.
  ~WriteQueue();

  /// Also tries again whatever could not be written before.
  void Post(const std::string& path, std::string text);
  /// The newest text for that path, if it has not reached its file.
  std::optional<std::string> Unwritten(const std::string& path) const;
  /// Waits until every text has had one more try.
  void Finish();

 private:
  using Texts = std::map<std::string, std::string>;

  void Work();

  Writer write_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Texts unwritten_;
  bool round_due_ = false;
  bool writing_ = false;
  bool closing_ = false;
  std::thread thread_{&WriteQueue::Work, this};
};

}  // namespace nook
