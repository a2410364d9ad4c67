/*
 * Holds at most one pending change, so a later load replaces an earlier one. Activate only lifts
 * its hold. The change itself is CloseCurrent and then OpenNext, which builds the scene from its
 * factory and announces its name.
 */
#include "engine/scene/scenes.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace nook {

void Scenes::Register(std::string name, ScreenFactory factory) {
  factories_[std::move(name)] = std::move(factory);
}

void Scenes::Load(std::string name) { next_ = Request{std::move(name)}; }

void Scenes::LoadHeld(std::string name) { next_ = Request{std::move(name), true}; }

void Scenes::Activate() {
  if (next_) next_->held = false;
}

void Scenes::AdvanceLoad() {
  if (next_) next_->progress = kReadyProgress;
}

void Scenes::CloseCurrent() {
  if (current_) current_->Destroy();
}

void Scenes::OpenNext() {
  // There must be a request here. Clearing it first keeps any load the new scene asks for while
  // being built.
  name_ = std::exchange(next_, std::nullopt)->name;
  const auto factory = factories_.find(name_);
  Require(factory != factories_.end(), "there is no scene \"{}\"", name_);
  current_ = &holder_.Adopt(factory->second(), {.name = name_, .width = kFill, .height = kFill});
  Log::Debug("Opened scene \"{}\"", name_);
  loaded.Emit(name_);
}

}  // namespace nook
