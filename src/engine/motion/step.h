#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/motion/task.h"

namespace nook {

/// What a step can wait for; made by Wait, WaitReal, NextFrame and WaitUntil.
struct Pause {
  float seconds = 0;
  bool real_time = false;
  std::function<bool()> until;
};

/// Game time, which stands still while the engine's time scale is 0.
inline Pause Wait(float seconds) { return {seconds, false, nullptr}; }
inline Pause WaitReal(float seconds) { return {seconds, true, nullptr}; }
inline Pause NextFrame() { return WaitReal(0); }
/// Does not pause at all when the condition already holds.
inline Pause WaitUntil(std::function<bool()> condition) { return {0, true, std::move(condition)}; }

/// A function that takes time. A node starts it with Run(), which runs its first stretch at once,
/// and it dies with that node. It can `co_await` a Pause, a tween or another Step.
///
/// Write steps as member functions and pass their arguments by value: a lambda's captures and a
/// reference's target are gone after the first pause.
class [[nodiscard]] Step {
 public:
  struct Promise;
  using promise_type = Promise;
  using Frame = std::coroutine_handle<Promise>;

  /// What the scheduler needs to know of a paused step and the steps inside it.
  struct Thread {
    const Job* job = nullptr;
    Frame innermost;
    Pause pause;
  };

  /// Suspends unless `ready`, and goes on with `next`.
  struct Switch {
    bool ready = false;
    std::coroutine_handle<> next = std::noop_coroutine();

    bool await_ready() const noexcept { return ready; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
    void await_resume() const noexcept {}
  };

  struct Promise {
    Thread* thread = nullptr;
    Frame caller;
    Frame callee;

    ~Promise();
    Step get_return_object() { return Step(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Switch final_suspend() const noexcept;
    void return_void() const {}
    void unhandled_exception() const { throw; }

    Switch await_transform(const Pause& pause) const;
    Switch await_transform(const Task& task) const;
    Switch await_transform(Step&& inner);
  };

  Step(Step&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Step& operator=(Step&&) = delete;
  ~Step() {
    if (frame_) frame_.destroy();
  }

  Frame frame() const { return frame_; }

 private:
  explicit Step(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace nook
