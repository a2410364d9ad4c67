#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "hub/model/configs.h"

namespace nook {
class Store;
}

namespace nook::hub {

/// The numbers are stored.
enum class LanguageId {
  kChinese = 6,
  kEnglish = 10,
  kIndonesian = 20,
  kJapanese = 22,
  kPortuguese = 28,
  kRussian = 30,
  kChineseSimplified = 40,
  kChineseTraditional = 41,
};

/// The language of a device whose locale is, say, "ru_RU" or "zh_TW".
LanguageId LanguageOfLocale(std::string_view locale);

/// The hub's own messages, in the stored language or else the device's. Only simplified Chinese,
/// Japanese, Russian and English are chosen that way.
class Language {
 public:
  Language(Store& store, const Table<TLanguage>& table, LanguageId device_language);

  LanguageId Id() const { return id_; }
  void Set(LanguageId id);
  std::string GetText(const std::string& key) const;

  Signal<> changed;

 private:
  Store& store_;
  const Table<TLanguage>& table_;
  LanguageId id_;
};

}  // namespace nook::hub
