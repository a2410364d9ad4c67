#pragma once

#include <optional>

namespace nook::assessment {

/// Times an answer from the frame that showed the stimulus to the input event itself, so that a
/// slow frame adds nothing.
class Stopwatch {
 public:
  void Start();
  void Reset() { started_at_.reset(); }
  /// For use in an input handler. It reads 0 until it is started.
  float Read() const;

 private:
  std::optional<double> started_at_;
};

/// Lets one answer through each time it is opened, and times it.
class AnswerGate {
 public:
  void Open() { open_ = true; }
  void Close() { open_ = false; }
  bool is_open() const { return open_; }
  Stopwatch& stopwatch() { return stopwatch_; }

  /// Closes the gate and gives the response time; nothing if it was closed already.
  std::optional<float> Pass();

 private:
  Stopwatch stopwatch_;
  bool open_ = false;
};

}  // namespace nook::assessment
