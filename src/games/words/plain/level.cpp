/*
 * Reads a game's records from its JSON file and checks their words, and writes a record back. A
 * word that fails is reported with both its key and its text.
 */
#include "games/words/plain/level.h"

#include "core/words/letters.h"

namespace nook::words {
namespace {

void RequireWord(const std::string& word, std::string_view key, int longest) {
  Require(IsCapitalWord(word) && Count(word) <= longest, "{}: \"{}\" is not 1 to {} capitals", key,
          word, longest);
}

}  // namespace

Json WriteLevel(const LevelTexts& level, std::initializer_list<Json::Member> fields) {
  Json json = level.ToJson();
  // Set after the two messages, in the order the caller lists them.
  for (const auto& [key, value] : fields) json.Set(key, value);
  return json;
}

std::vector<Json> LevelFile::ReadRecords(const Assets& assets) const {
  return assets.ReadJson(path)[list].items();
}

std::string ReadWord(const Json& json, std::string_view key, int longest) {
  auto word = json.Get<std::string>(key);
  RequireWord(word, key, longest);
  return word;
}

Texts ReadWords(const Json& json, std::string_view key, int most, int longest) {
  // The number of entries is checked first, then the words one by one, so the first bad word is
  // the one reported.
  Texts words = ReadList<std::string>(json, key, most);
  for (const std::string& word : words) RequireWord(word, key, longest);
  return words;
}

}  // namespace nook::words
