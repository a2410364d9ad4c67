#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nook {

class WriteQueue;

/// A synced write outlasts a power cut. That is slow, so it happens in the background. Tests and
/// tools go without, and find a file in place as soon as they have written it.
enum class Durability { kSynced, kFast };

/// The player's own files. Each is replaced atomically and has a spare copy beside it.
class UserFiles {
 public:
  using Validator = std::function<bool(const std::string& text)>;

  explicit UserFiles(std::string folder, Durability durability = Durability::kSynced);
  /// Finishes the writes that are under way.
  ~UserFiles();

  const std::string& folder() const { return folder_; }

  /// Nothing when the file is missing or cannot be read.
  std::optional<std::string> Read(std::string_view name) const;
  /// A file that `is_valid` refuses, by returning false or throwing a DataError, is set aside as
  /// "NAME.damaged-1" (or -2, ...) and the spare copy takes its place if that one is good.
  std::optional<std::string> Read(std::string_view name, const Validator& is_valid);
  /// When the file cannot be written, that is logged and the old one stays whole. False asks the
  /// caller to try again later; a synced write sees to that itself, and is read back meanwhile.
  bool Write(std::string_view name, std::string_view text);
  /// Waits for the writes that are under way.
  void Finish();

 private:
  std::string PathOf(std::string_view name) const;
  std::optional<std::string> Unwritten(const std::string& path) const;
  bool WriteNow(const std::string& path, std::string_view text);

  std::string folder_;
  Durability durability_;
  bool failing_ = false;
  /// Only for synced writes.
  std::unique_ptr<WriteQueue> queue_;
};

/// Where the system wants this player's data to be kept.
std::string DefaultUserFolder();

}  // namespace nook
