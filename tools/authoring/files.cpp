/*
 * Reads and writes whole text files inside one folder. Appending reads the old text and rewrites
 * all of it through WriteToFile, and since a missing file reads as empty, the first append creates
 * it.
 */
#include "authoring/files.h"

#include <filesystem>
#include <fstream>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace nook::authoring {

std::string DataFolder::GetFilePath(std::string_view name) const {
  return fmt::format("{}/{}", folder_, name);
}

std::string DataFolder::ReadFromFile(std::string_view name) const {
  const std::optional<std::string> text = ReadFile(GetFilePath(name));
  if (!text) Log::Info(" FIle not found");
  return text.value_or("");
}

void DataFolder::WriteToFile(std::string_view name, std::string_view text) const {
  const std::string path = GetFilePath(name);
  const std::string draft = path + ".tmp";
  std::ofstream file(draft, std::ios::binary);
  file << text;
  // Closing flushes the buffered text, so a late write error shows in the check below, before the
  // rename replaces the old file.
  file.close();
  Require(file.good(), "cannot write {}", path);
  std::filesystem::rename(draft, path);
}

void DataFolder::AppendToFile(std::string_view name, std::string_view text) const {
  WriteToFile(name, ReadFromFile(name).append(text));
}

}  // namespace nook::authoring
