/*
 * Chooses the hub's language and looks up its messages. The constructor takes the stored language,
 * or the device's if none is stored, and passes it through Offered; GetText then reads the
 * matching column for each key.
 */
#include "hub/model/language.h"

#include "engine/services/store.h"

namespace nook::hub {
namespace {

using enum LanguageId;

constexpr char kLanguageKey[] = "LocalData_LanguageId";

// Unoffered languages and unknown stored numbers become English. A "zh_TW" device is recognised as
// traditional Chinese and so starts in English.
LanguageId Offered(LanguageId wanted) {
  if (wanted == kChinese) return kChineseSimplified;
  const bool offered = wanted == kJapanese || wanted == kRussian || wanted == kChineseSimplified;
  return offered ? wanted : kEnglish;
}

const std::string& ColumnOf(const TLanguage& record, LanguageId id) {
  switch (id) {
    case kChinese:
    case kChineseSimplified:
    case kChineseTraditional:
      return record.L_ZH_CN;
    case kIndonesian:
      return record.L_ID;
    case kJapanese:
      return record.L_JP;
    case kPortuguese:
      return record.L_PT;
    case kRussian:
      return record.L_RU;
    default:
      return record.L_EN;
  }
}

}  // namespace

LanguageId LanguageOfLocale(std::string_view locale) {
  // The first match counts, so the regions come before plain Chinese.
  static constexpr std::pair<std::string_view, LanguageId> kLocales[] = {
      {"zh_TW", kChineseTraditional},
      {"zh_HK", kChineseTraditional},
      {"zh", kChineseSimplified},
      {"ja", kJapanese},
      {"ru", kRussian},
  };
  for (const auto& [prefix, id] : kLocales) {
    if (locale.starts_with(prefix)) return id;
  }
  return kEnglish;
}

Language::Language(Store& store, const Table<TLanguage>& table, LanguageId device_language)
    : store_(store),
      table_(table),
      id_(Offered(LanguageId{store.GetInt(kLanguageKey, static_cast<int>(device_language))})) {}

// Takes the language as given, since Offered is applied only at construction. The signal comes
// last, so listeners that call GetText get the new language.
void Language::Set(LanguageId id) {
  id_ = id;
  store_.SetInt(kLanguageKey, static_cast<int>(id));
  changed.Emit();
}

// An unknown key shows up as a visible error text, while an empty translation falls back to
// English.
std::string Language::GetText(const std::string& key) const {
  const TLanguage* record = table_.Find(key);
  if (record == nullptr) return "ERROR NO " + key;
  const std::string& text = ColumnOf(*record, id_);
  return text.empty() ? record->L_EN : text;
}

}  // namespace nook::hub
