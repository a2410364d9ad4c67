#pragma once

#include <string>
#include <string_view>

namespace nook::authoring {

/// The folder in which the authoring tools keep their files.
class DataFolder {
 public:
  explicit DataFolder(std::string folder) : folder_(std::move(folder)) {}

  std::string GetFilePath(std::string_view name) const;
  /// Empty when the file is missing.
  std::string ReadFromFile(std::string_view name) const;
  /// These two replace the file in one step, and throw when they cannot.
  void WriteToFile(std::string_view name, std::string_view text) const;
  void AppendToFile(std::string_view name, std::string_view text) const;

 private:
  std::string folder_;
};

}  // namespace nook::authoring
