#pragma once

#include "core/catalogue/game_module.h"
#include "core/settings/static_datas.h"
#include "core/words/lexicon.h"
#include "engine/engine.h"
#include "games/words_timed/common/dictionary.h"
#include "games/words_timed/frame/timed_frame.h"

namespace nook::words_timed {

/// The frame, holding the chosen level of the game whose level record is `Data`.
template <class Data>
class TimedGame : public TimedFrame {
 public:
  static constexpr const LevelFile& kFile = Data::kFile;

 protected:
  explicit TimedGame(const FrameRules& rules)
      : TimedGame(rules,
                  TimedLevel<Data>::Load(Engine::Current().assets(), StaticDatas::GetGameLevel())) {
  }

  const Data& level() const { return level_.data; }
  const HintLevelData& hints() const { return level_.hints; }

  /// Ask for each list in the constructor first, so that a missing one is found before play starts.
  const WordList& Words(DictionaryType type = DictionaryType::GeneralDic) const {
    return engine().template Service<Lexicon>().List(DictionaryPath(type));
  }

 private:
  TimedGame(const FrameRules& rules, TimedLevel<Data> level)
      : TimedFrame(rules, level.data, Data::kFile.has_hints), level_(std::move(level)) {}

  const TimedLevel<Data> level_;
};

/// The catalogue's entry for the game that `Controller` plays.
template <class Controller>
GameModule ModuleOf() {
  const LevelFile& file = Controller::kFile;
  return {.create = FactoryOf<Controller>(),
          .count_levels = LevelsIn(std::string(file.path), std::string(file.list))};
}

}  // namespace nook::words_timed
