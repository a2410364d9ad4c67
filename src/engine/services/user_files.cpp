/*
 * Keeps the player's texts in one folder, where each write goes to a temporary file that is then
 * renamed over the real one, followed by a spare copy. Reading asks the queue for a text still
 * waiting to be written, then the file, and in the validating form the spare too. With synced
 * durability Write hands the text to the queue, whose thread calls WriteNow; otherwise WriteNow
 * runs in the caller. So failing_ is touched by one thread at a time and needs no lock.
 */
#include "engine/services/user_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/services/write_queue.h"

namespace nook {
namespace {

namespace fs = std::filesystem;

constexpr char kSpareSuffix[] = ".spare";

// An open file, closed with its scope. A failed open makes every operation fail.
class File {
 public:
  File(const std::string& path, int flags) : descriptor_(open(path.c_str(), flags, kMode)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  bool Write(std::string_view text) const {
    if (descriptor_ < 0) return false;
    // One call may take just part of the text, so with 4 of 10 bytes written the loop goes on with
    // the other 6. An interrupted call is simply repeated.
    while (!text.empty()) {
      const ssize_t written = write(descriptor_, text.data(), text.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

  bool Sync() const { return fsync(descriptor_) == 0; }

 private:
  static constexpr mode_t kMode = 0644;
  int descriptor_;
};

// On failure errno says why.
bool Replace(const std::string& path, std::string_view text, Durability durability) {
  const bool synced = durability == Durability::kSynced;
  const std::string temporary = path + ".new";
  const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
  // The contents must reach the disk before the rename, or a power cut could leave the real name
  // on an incomplete file.
  if (!file.Write(text) || (synced && !file.Sync())) return false;
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return false;
  // The new name survives a power cut only once its folder has reached the disk too.
  if (synced) File(fs::path(path).parent_path(), O_RDONLY | O_CLOEXEC).Sync();
  return true;
}

bool Exists(const std::string& path) {
  // With an error code the check does not throw; a path that cannot be examined counts as absent.
  std::error_code ignored;
  return fs::exists(path, ignored);
}

void SetAside(const std::string& path) {
  std::string aside;
  // The empty name lets the first round run. If "x.damaged-1" is taken, the next candidate is
  // "x.damaged-2", so earlier damaged files are kept.
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path, number);
  }
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Warning("{} is damaged and was set aside as {}", path, aside);
  } else {
    Log::Warning("{} is damaged and cannot be set aside: {}", path, std::strerror(errno));
  }
}

std::optional<std::string> ReadOrSetAside(const std::string& path,
                                          const UserFiles::Validator& is_valid) {
  std::optional<std::string> text = ReadFile(path);
  try {
    if (text && is_valid(*text)) return text;
  } catch (const DataError& error) {
    Log::Info("{}: {}", path, error.what());
  }
  // Reached when the text was refused or could not be read. A missing file has nothing to set
  // aside.
  if (Exists(path)) SetAside(path);
  return std::nullopt;
}

}  // namespace

UserFiles::UserFiles(std::string folder, Durability durability)
    : folder_(std::move(folder)), durability_(durability) {
  if (durability == Durability::kSynced) {
    queue_ = std::make_unique<WriteQueue>(std::bind_front(&UserFiles::WriteNow, this));
  }
}

// Defined here, where WriteQueue is a complete type. As the last member, queue_ is destroyed
// first, so its final writes still find the folder and the flags alive.
UserFiles::~UserFiles() = default;

std::optional<std::string> UserFiles::Read(std::string_view name) const {
  const std::string path = PathOf(name);
  if (auto text = Unwritten(path)) return text;
  return ReadFile(path);
}

std::optional<std::string> UserFiles::Read(std::string_view name, const Validator& is_valid) {
  const std::string path = PathOf(name);
  if (auto text = Unwritten(path); text && is_valid(*text)) return text;
  // A file that was deleted is a wish to start afresh, which the spare copy must not undo.
  if (!Exists(path)) return std::nullopt;
  if (auto text = ReadOrSetAside(path, is_valid)) return text;
  auto spare = ReadOrSetAside(path + kSpareSuffix, is_valid);
  // Puts the good text back under the real name, from which the damaged file has just been moved.
  if (spare) Write(name, *spare);
  return spare;
}

bool UserFiles::Write(std::string_view name, std::string_view text) {
  if (!queue_) return WriteNow(PathOf(name), text);
  queue_->Post(PathOf(name), std::string(text));
  return true;
}

void UserFiles::Finish() {
  if (queue_) queue_->Finish();
}

std::optional<std::string> UserFiles::Unwritten(const std::string& path) const {
  return queue_ ? queue_->Unwritten(path) : std::nullopt;
}

bool UserFiles::WriteNow(const std::string& path, std::string_view text) {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  const bool written = Replace(path, text, durability_);
  if (written) {
    // The spare is for damage that comes later; the synced file already covers a power cut.
    Replace(path + kSpareSuffix, text, Durability::kFast);
  } else if (!failing_) {
    Log::Warning("cannot write {}: {}", path, std::strerror(errno));
  }
  // A run of failures is logged once; the next success arms the warning again.
  failing_ = !written;
  return written;
}

std::string UserFiles::PathOf(std::string_view name) const { return fs::path(folder_) / name; }

}  // namespace nook
