#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace nook {

/// The read-only data folder: levels, tables, fonts, sounds. Paths are relative to it.
class Assets {
 public:
  /// The folder that lies beside the running program, or where a package installs it.
  Assets();
  explicit Assets(std::string folder) : folder_(std::move(folder)) {}

  const std::string& folder() const { return folder_; }
  std::string PathOf(std::string_view path) const;
  bool Exists(std::string_view path) const;

  /// Nothing when the file is missing or cannot be read.
  std::optional<std::string> TryReadText(std::string_view path) const;
  /// These three throw a DataError that names the file.
  std::string ReadText(std::string_view path) const;
  Json ReadJson(std::string_view path) const { return Read<Json>(path); }
  template <class T>
  T Read(std::string_view path) const {
    const std::string text = ReadText(path);
    return Within(path, [&] {
      if constexpr (std::is_same_v<T, Json>) {
        return Json::Parse(text);
      } else {
        return Json::Parse(text).As<T>();
      }
    });
  }

  /// Makes a file read as `text`, or as missing. Tests damage data this way.
  void Override(std::string path, std::optional<std::string> text);

 private:
  std::string folder_;
  std::map<std::string, std::optional<std::string>, std::less<>> overrides_;
};

/// The whole of a file anywhere on disk; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace nook
