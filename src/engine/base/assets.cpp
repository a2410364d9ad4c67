/*
 * Resolves paths inside the data folder and reads whole files from it. Overrides are looked up
 * before the disk, so a replaced text, or one marked missing, wins over the real file. ReadText
 * builds on TryReadText and turns a missing result into a DataError; PathOf ignores overrides.
 */
#include "engine/base/assets.h"

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace nook {
namespace {

namespace fs = std::filesystem;

std::string FindDataFolder() {
  // The data folder beside the program wins. Without one, a program in /usr/bin uses
  // /usr/share/mindnook if that exists; if neither does, the path beside the program is returned
  // all the same.
  std::error_code error;
  const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
  const fs::path installed = home.parent_path() / "share" / "mindnook";
  const bool use_installed = !fs::exists(home / "data", error) && fs::exists(installed, error);
  return (use_installed ? installed : home / "data").string();
}

}  // namespace

Assets::Assets() : Assets(FindDataFolder()) {}

std::string Assets::PathOf(std::string_view path) const {
  return fmt::format("{}/{}", folder_, path);
}

bool Assets::Exists(std::string_view path) const {
  if (const auto found = overrides_.find(path); found != overrides_.end()) {
    return found->second.has_value();
  }
  std::error_code error;
  return fs::exists(PathOf(path), error);
}

std::optional<std::string> Assets::TryReadText(std::string_view path) const {
  Log::Info("Reading {}", path);
  if (const auto found = overrides_.find(path); found != overrides_.end()) return found->second;
  return ReadFile(PathOf(path));
}

std::string Assets::ReadText(std::string_view path) const {
  std::optional<std::string> text = TryReadText(path);
  if (!text) throw DataError(fmt::format("{}: the file is missing", path));
  return std::move(*text);
}

void Assets::Override(std::string path, std::optional<std::string> text) {
  overrides_[std::move(path)] = std::move(text);
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string text(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A read that stops short of the measured size counts as a failure, while an empty file gives an
  // empty text.
  if (!file.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return text;
}

}  // namespace nook
