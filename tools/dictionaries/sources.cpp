#include "dictionaries/sources.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace nook::dictionaries {
namespace {

constexpr std::array kListSizes = {10, 20, 35, 40, 50, 55, 60, 70};

// The lists count every letter, and its plural, as a word; of the very short ones we keep these.
constexpr std::string_view kShortWords =
    " a i ad ah am an as at aw ax ay be by do eh em en er ex fa go ha he hi ho id if in is it la lo"
    " ma me mi mu my no nu of oh oi ok om on or ow ox pa pi qi re sh so ta ti to uh um up us we xi"
    " ya ye yo ";

constexpr std::pair<std::string_view, std::string_view> kAccents[] = {
    {"à", "a"}, {"á", "a"}, {"â", "a"}, {"ä", "a"}, {"å", "a"}, {"ç", "c"}, {"è", "e"},
    {"é", "e"}, {"ê", "e"}, {"ë", "e"}, {"í", "i"}, {"î", "i"}, {"ï", "i"}, {"ñ", "n"},
    {"ó", "o"}, {"ô", "o"}, {"ö", "o"}, {"û", "u"}, {"ü", "u"}};

// The entry as a player would type it; empty when it is no plain word.
std::string PlainWord(std::string entry) {
  for (const auto& [accented, plain] : kAccents) {
    for (auto at = entry.find(accented); at != std::string::npos; at = entry.find(accented)) {
      entry.replace(at, accented.size(), plain);
    }
  }
  if (!entry.empty() && entry[0] >= 'A' && entry[0] <= 'Z') {
    entry[0] = static_cast<char>(entry[0] - 'A' + 'a');
  }
  const bool plain = std::ranges::all_of(entry, [](char c) { return c >= 'a' && c <= 'z'; });
  const bool real =
      entry.size() > 2 || kShortWords.find(' ' + entry + ' ') != std::string_view::npos;
  return plain && real ? entry : std::string();
}

void AddList(const std::filesystem::path& file, int size, GradedWords& words) {
  // Not every dialect has a list of every size, so a missing file is just an empty one.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (std::string word = PlainWord(line); !word.empty()) {
      words.emplace(std::move(word), size);
    }
  }
}

template <typename T>
T ReadAt(const std::string& bytes, std::size_t offset) {
  if (offset + sizeof(T) > bytes.size()) {
    throw std::runtime_error("the language model is cut short");
  }
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + file.string());
  }
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

GradedWords ReadSpellings(const std::filesystem::path& folder,
                          const std::vector<std::string>& dialects,
                          const std::vector<std::string>& kinds, int largest_size) {
  GradedWords words;
  for (const int size : kListSizes) {
    if (size > largest_size) {
      break;
    }
    for (const std::string& dialect : dialects) {
      for (const std::string& kind : kinds) {
        AddList(folder / (dialect + '-' + kind + '.' + std::to_string(size)), size, words);
      }
    }
  }
  if (words.empty()) {
    throw std::runtime_error("no spelling lists in " + folder.string());
  }
  return words;
}

// The model is a header, three quantisation tables, one record a word that begins with its log
// frequency, the longer phrases, and last the words themselves, each ended by a zero byte.
Usage ReadUsage(const std::filesystem::path& model) {
  constexpr std::string_view kHeader = "Trie Language Model\3";
  constexpr std::size_t kFirstRecord =
      kHeader.size() + 4 * sizeof(std::uint32_t) + 3 * sizeof(float) * 65536;
  constexpr std::size_t kRecordSize = 12;

  const std::string bytes = ReadFile(model);
  if (!bytes.starts_with(kHeader)) {
    throw std::runtime_error(model.string() + " is not a language model that we can read");
  }
  Usage usage;
  std::size_t word_end = bytes.size() - 1;
  for (std::size_t index = ReadAt<std::uint32_t>(bytes, kHeader.size()); index-- > 0;) {
    const std::size_t before = bytes.rfind('\0', word_end - 1);
    usage[bytes.substr(before + 1, word_end - before - 1)] =
        ReadAt<float>(bytes, kFirstRecord + index * kRecordSize);
    word_end = before;
  }
  if (!usage.contains("the") || !usage.contains("zebra") || usage["the"] <= usage["zebra"]) {
    throw std::runtime_error(model.string() + " gives senseless word frequencies");
  }
  return usage;
}

Pronunciations::Pronunciations(const std::filesystem::path& file) {
  std::istringstream in(ReadFile(file));
  for (std::string line; std::getline(in, line);) {
    // A second way to say a word is listed as "word(2)".
    const std::string word = line.substr(0, line.find_first_of("( "));
    sounds_[word].push_back(line.substr(line.find(' ') + 1));
  }
}

std::span<const std::string> Pronunciations::Of(const std::string& word) const {
  const auto found = sounds_.find(word);
  return found == sounds_.end() ? std::span<const std::string>() : found->second;
}

}  // namespace nook::dictionaries
