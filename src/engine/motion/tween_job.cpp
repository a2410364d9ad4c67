/*
 * Turns a position in time into a visible state. Advance adds up clock time for Seek, which finds
 * the pass and, through ShowPass, hands eased progress to Show. A property job sets its value
 * there, while a sequence calls Seek on its entries, so only the outermost job follows the clock.
 * Seek can also go backwards, as a yoyo sequence needs.
 */
#include "engine/motion/tween_job.h"

#include <limits>

namespace nook {

double TweenJob::Length() const {
  const bool endless = loops == kForever && duration_ > 0;
  if (endless) return std::numeric_limits<double>::infinity();
  // A delay of 0.1 with two passes of 0.3 gives 0.7, as the delay is waited once.
  return delay + double{duration_} * std::max(1, loops);
}

void TweenJob::Advance(const FrameTime& time) {
  // On a stopped clock even what is due now must wait.
  if (in_sequence || time.*clock <= 0) return;
  elapsed_ += time.*clock;
  Seek(elapsed_);
}

void TweenJob::Complete() {
  if (in_sequence) return;
  if (std::isfinite(Length())) Seek(Length());
  Kill();
}

void TweenJob::Seek(double time) {
  if (!alive() || (!shown_ && time + kTimeSlack < delay)) return;
  const bool at_end = time + kTimeSlack >= Length();
  const double local = std::max(0.0, (at_end ? Length() : time) - delay);
  if (shown_ == local) return;
  // This comes before the first Show, so a property job without a From value reads its start after
  // the callback.
  if (!std::exchange(shown_, local)) Call(on_start);

  const int pass = at_end ? std::max(1, loops) - 1 : static_cast<int>(local / duration_);
  // Passes jumped over are still brought to their end. With passes of 0.3 and no delay, time 0.7
  // finishes passes 0 and 1, then shows a third of pass 2.
  for (; pass_ < pass && alive(); ++pass_) {
    ShowPass(pass_, 1);
    if (loop == Loop::kRestart) RestartPass();
  }
  ShowPass(pass, at_end ? 1 : local / duration_ - pass);
  if (alive()) Call(on_update);

  if (!at_end || !alive() || std::exchange(completed_, true)) return;
  // An entry stays alive after its end, so that its sequence can rewind it.
  if (!in_sequence) Kill();
  Call(on_complete);
}

void TweenJob::ShowPass(int pass, double fraction) {
  const bool backwards = loop == Loop::kYoyo && pass % 2 == 1;
  if (alive()) Show(Eased(ease, static_cast<float>(backwards ? 1 - fraction : fraction)));
}

void TweenJob::Rewind() {
  if (shown_ && alive() && duration_ > 0) Show(0);
  shown_.reset();
  pass_ = 0;
  completed_ = false;
}

void TweenJob::OnEnd() {
  if (target() != nullptr) Call(on_end);
}

PropertyJob::PropertyJob(Node& target, float seconds, TweenValue to,
                         std::function<TweenValue()> get,
                         std::function<void(const TweenValue&)> set)
    : TweenJob(target, std::max(0.0f, seconds)),
      to_(to),
      get_(std::move(get)),
      set_(std::move(set)) {}

void PropertyJob::StartFrom(TweenValue start) {
  from_ = start;
  set_(start);
}

void PropertyJob::Reverse() {
  const TweenValue present = get_();
  // A goal of 10 with 4 present starts at 10 and ends at 4; as a distance, it starts at 14.
  TweenValue start = std::exchange(to_, present);
  if (std::exchange(relative, false)) {
    for (size_t i = 0; i < start.parts.size(); ++i) start.parts[i] += present.parts[i];
  }
  StartFrom(start);
}

void PropertyJob::Show(float progress) {
  // Kept through Rewind, so each restarted pass begins at the same value.
  if (!from_) from_ = get_();
  TweenValue value = to_;
  for (size_t i = 0; i < value.parts.size(); ++i) {
    const float start = from_->parts[i];
    value.parts[i] = Lerp(start, to_.parts[i] + (relative ? start : 0), progress);
  }
  set_(value);
}

SequenceJob::SequenceJob(Node& target) : TweenJob(target, 0) { ease = Ease::kLinear; }

void SequenceJob::Insert(float time, std::shared_ptr<TweenJob> tween) {
  // An endless entry would make the sequence's own length infinite.
  if (tween->loops == kForever) tween->loops = 1;
  tween->in_sequence = true;
  duration_ = std::max(duration_, time + static_cast<float>(tween->Length()));
  // A new entry goes behind those of the same time, which keeps their order of insertion.
  const auto later = std::find_if(entries_.begin(), entries_.end(),
                                  [time](const Entry& entry) { return entry.time > time; });
  entries_.insert(later, {time, std::move(tween)});
}

void SequenceJob::Show(float progress) {
  const double position = std::clamp(progress, 0.0f, 1.0f) * double{duration_};
  // A long step stops at each start on the way, so that things happen in the order of their times.
  // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].time > position_ && entries_[i].time < position) MoveTo(entries_[i].time);
  }
  MoveTo(position);
}

void SequenceJob::MoveTo(double position) {
  const bool forwards = position >= position_;
  position_ = position;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && alive(); ++i) {
    // Going back runs last to first, so the earliest of several tweens on one property has the
    // last word. The copy stays valid if a callback grows the list.
    const Entry entry = entries_[forwards ? i : count - 1 - i];
    entry.tween->Seek(position - entry.time);
  }
}

void SequenceJob::RestartPass() {
  for (size_t i = entries_.size(); i > 0; --i) entries_[i - 1].tween->Rewind();
  position_ = 0;
}

void SequenceJob::Rewind() {
  TweenJob::Rewind();
  RestartPass();
}

void SequenceJob::OnEnd() {
  // Entries not killed earlier get their on_end here, before the sequence's own.
  for (const Entry& entry : entries_) entry.tween->Kill();
  TweenJob::OnEnd();
}

}  // namespace nook
