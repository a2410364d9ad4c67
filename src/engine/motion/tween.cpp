/*
 * Applies chained settings to the job behind a handle. A setting looks the job up anew, changes it
 * and returns the same handle, so on a finished tween it does nothing. Sequence calls place other
 * tweens on a timeline, with `join_time` as their shared mark: Append and Wait move it to the
 * current end, and Join inserts there.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_job.h"
#include "engine/scene/node.h"

namespace nook {
namespace {

// Null when the job has ended or is not a `Kind`, so property settings pass over delayed calls and
// sequences.
template <class Kind = TweenJob>
std::shared_ptr<Kind> JobOf(const Tween& tween) {
  return std::dynamic_pointer_cast<Kind>(tween.job());
}

template <class Value>
Tween With(const Tween& tween, Value TweenJob::*setting, Value value) {
  if (const auto job = JobOf(tween)) (*job).*setting = std::move(value);
  return tween;
}

}  // namespace

Tween Tween::Eased(Ease ease) const { return With(*this, &TweenJob::ease, ease); }

Tween Tween::Delay(float seconds) const {
  return With(*this, &TweenJob::delay, std::max(0.0f, seconds));
}

Tween Tween::Loops(int count, Loop kind) const {
  return With(With(*this, &TweenJob::loops, count), &TweenJob::loop, kind);
}

Tween Tween::From(TweenValue start) const {
  if (const auto job = JobOf<PropertyJob>(*this)) job->StartFrom(start);
  return *this;
}

Tween Tween::From() const {
  if (const auto job = JobOf<PropertyJob>(*this)) job->Reverse();
  return *this;
}

// Belongs before From(), which turns the distance into a start value and clears the flag.
Tween Tween::Relative() const {
  if (const auto job = JobOf<PropertyJob>(*this)) job->relative = true;
  return *this;
}

Tween Tween::Unscaled() const { return With(*this, &TweenJob::clock, &FrameTime::real); }

Tween Tween::OwnedBy(Node& owner) const {
  if (const auto job = JobOf(*this)) job->SetOwner(owner);
  return *this;
}

Tween Tween::OnStart(Action action) const {
  return With(*this, &TweenJob::on_start, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
  return With(*this, &TweenJob::on_update, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
  return With(*this, &TweenJob::on_complete, std::move(action));
}

void Tween::Complete() const {
  if (const auto job = JobOf(*this)) job->Complete();
}

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto job = JobOf<SequenceJob>(*this)) job->join_time = job->end();
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto job = JobOf<SequenceJob>(*this);
  return Insert(job ? job->join_time : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  const auto job = JobOf<SequenceJob>(*this);
  // With no sequence to hold it, the tween would run on its own. Once it is killed, the lookup
  // below gives null and `job` is not touched.
  if (!job) tween.Kill();
  if (auto inner = JobOf(tween)) job->Insert(time, std::move(inner));
  return *this;
}

Sequence Sequence::Wait(float seconds) const {
  if (const auto job = JobOf<SequenceJob>(*this)) {
    // Marked before the time is added, so a Join after Wait starts together with the wait.
    job->join_time = job->end();
    job->Extend(seconds);
  }
  return *this;
}

Sequence Sequence::Call(Action action) const {
  const auto job = JobOf<SequenceJob>(*this);
  return job ? Append(job->target()->After(0, std::move(action))) : *this;
}

Sequence Sequence::CallAt(float time, Action action) const {
  const auto job = JobOf(*this);
  return job ? Insert(time, job->target()->After(0, std::move(action))) : *this;
}

}  // namespace nook
