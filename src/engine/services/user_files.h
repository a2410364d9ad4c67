#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nook {

/// Whether a write waits for the disk. Tests and tools, which fear no power cut, go without.
enum class Durability { kSynced, kFast };

/// The player's own files. Each is replaced atomically and has a spare copy beside it.
class UserFiles {
 public:
  using Validator = std::function<bool(const std::string& text)>;

  explicit UserFiles(std::string folder, Durability durability = Durability::kSynced);

  const std::string& folder() const { return folder_; }

  /// Nothing when the file is missing or cannot be read.
  std::optional<std::string> Read(std::string_view name) const;
  /// A file that `is_valid` refuses, by returning false or throwing a DataError, is set aside as
  /// "NAME.damaged-1" (or -2, ...) and the spare copy takes its place if that one is good.
  std::optional<std::string> Read(std::string_view name, const Validator& is_valid);
  /// Logs and returns false when the file cannot be written; the old one then stays whole.
  bool Write(std::string_view name, std::string_view text);

 private:
  std::string PathOf(std::string_view name) const;

  std::string folder_;
  Durability durability_;
  bool failing_ = false;
};

/// Where the system wants this player's data to be kept.
std::string DefaultUserFolder();

}  // namespace nook
