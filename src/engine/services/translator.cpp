#include "engine/services/translator.h"

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/services/store.h"

namespace nook {
namespace {

// With its blanks, so that a key may hold a bare equals sign.
constexpr std::string_view kSeparator = " = ";

std::string FileOf(std::string_view code) { return fmt::format("lang/{}.txt", code); }

// Trims first, so that an escaped line break at either end is kept.
std::string Unescape(std::string_view text) { return ReplaceAll(Trim(text), "\\n", "\n"); }

}  // namespace

Translator::Translator(const Assets& assets, Store& store) : assets_(assets), store_(store) {
  const std::string stored = store_.GetString(kLanguageKey, kDefaultLanguage);
  Load(Knows(stored) ? stored : kDefaultLanguage);
}

std::string Translator::Translate(std::string_view key) const {
  const auto found = texts_.find(key);
  return found != texts_.end() ? found->second : std::string(key);
}

bool Translator::SetLanguage(std::string_view code) {
  if (!Knows(code)) return false;
  store_.SetString(kLanguageKey, code);
  if (code != language_) {
    Load(code);
    changed.Emit();
  }
  return true;
}

bool Translator::Knows(std::string_view code) const {
  // The code comes from a stored setting and becomes part of a path.
  return code.find_first_of("./\\") == std::string_view::npos && assets_.Exists(FileOf(code));
}

void Translator::Load(std::string_view code) {
  language_ = code;
  texts_.clear();
  AddTexts(kDefaultLanguage);
  if (language_ != kDefaultLanguage) AddTexts(language_);
}

void Translator::AddTexts(std::string_view code) {
  const std::string file = FileOf(code);
  const std::optional<std::string> text = assets_.TryReadText(file);
  if (text && text->empty()) Log::Warning("{} is empty; its keys will show as they are", file);
  for (const std::string& line : SplitLines(text.value_or(""))) {
    if (line.starts_with('#') || Trim(line).empty()) continue;
    const size_t separator = line.find(kSeparator);
    if (separator == std::string::npos) {
      Log::Warning("{}: \"{}\" is not of the form `key = text`", file, line);
      continue;
    }
    texts_[Unescape(line.substr(0, separator))] =
        Unescape(line.substr(separator + kSeparator.size()));
  }
}

}  // namespace nook
