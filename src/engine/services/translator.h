#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace nook {

class Assets;
class Store;

/// Texts in the player's language, from lang/CODE.txt: lines of `key = text`, where # begins a
/// comment line and \n stands for a line break. A key is usually the English text itself.
class Translator {
 public:
  static constexpr char kDefaultLanguage[] = "en";
  static constexpr char kLanguageKey[] = "Language";

  Translator(const Assets& assets, Store& store);

  /// The text in the current language, else in English, else the key itself.
  std::string Translate(std::string_view key) const;

  const std::string& language() const { return language_; }
  /// Switches to and stores a language. One that has no file changes nothing and gives false.
  bool SetLanguage(std::string_view code);

  Signal<> changed;

 private:
  bool Knows(std::string_view code) const;
  void Load(std::string_view code);
  void AddTexts(std::string_view code);

  const Assets& assets_;
  Store& store_;
  std::string language_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace nook
