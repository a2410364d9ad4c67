/*
 * Keeps the settings in memory and writes them to one JSON file. The constructor loads the file,
 * or saves what entries it can from a damaged one. Every setter ends in Set, which ignores a value
 * that is unchanged and otherwise marks the store dirty; Update then writes after a short delay,
 * and Flush at once. The UserFiles must outlive the store, whose destructor flushes.
 */
#include "engine/services/store.h"

#include <cmath>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/services/user_files.h"

namespace nook {
namespace {

using Values = std::map<std::string, Store::Value, std::less<>>;

// Long enough to gather a burst of changes, such as a slider's, into one write.
constexpr float kWriteDelay = 0.5f;

Store::Value ValueFromJson(const Json& json) {
  if (json.kind() == Json::Kind::kInteger) return json.As<int>();
  if (json.kind() == Json::Kind::kReal) return json.As<float>();
  return json.As<std::string>();
}

Values ParseValues(const std::string& text) {
  const Json json = Json::Parse(text);
  Values values;
  for (const auto& [key, value] : json.members()) values[key] = ValueFromJson(value);
  return values;
}

// The file has an entry on each line, so those that damage has spared can be read one by one.
Values SalvageValues(const std::string& text) {
  Values values;
  for (const std::string& line : SplitLines(text)) {
    const std::string entry = Trim(line);
    try {
      // Makes an object of one line: `"lives": 3,` becomes `{"lives": 3}`. An empty line gives
      // `{}`. As merge never overwrites, the first of two entries with the same key wins.
      values.merge(ParseValues("{" + entry.substr(0, entry.find_last_not_of(',') + 1) + "}"));
    } catch (const DataError&) {
      continue;
    }
  }
  return values;
}

std::string PrintEntry(std::string_view key, const Store::Value& value) {
  const Json json = std::visit([](const auto& held) { return Json(held); }, value);
  return fmt::format("{}: {}", Json(key).Dump(), json.Dump());
}

// Line by line: a Json object would search all its members for each one added.
std::string PrintValues(const Values& values) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : values) lines.push_back("  " + PrintEntry(key, value));
  return "{\n" + Join(lines, ",\n") + "\n}\n";
}

// JSON cannot hold broken UTF-8, and one bad text must not cost the player the whole file.
std::string ValidUtf8(std::string_view text) { return EncodeUtf8(DecodeUtf8(text)); }

template <class T>
T ValueOr(const Store& store, std::string_view key, const T& fallback) {
  const Store::Value* value = store.Find(key);
  // For a missing key `value` is null, and get_if then returns null too, so the fallback is used
  // without a warning.
  const T* held = std::get_if<T>(value);
  if (value != nullptr && held == nullptr) {
    Log::Warning("The stored \"{}\" is of the wrong type and is ignored", key);
  }
  return held != nullptr ? *held : fallback;
}

}  // namespace

Store::Store(UserFiles& files) : files_(files) {
  Values salvaged;
  const auto parse = [&](const std::string& text) {
    try {
      values_ = ParseValues(text);
    } catch (const DataError&) {
      // What can be read is set aside here, and the exception goes on to tell Read that this text
      // is bad. values_ is untouched, since ParseValues threw before the assignment.
      salvaged.merge(SalvageValues(text));
      throw;
    }
    return true;
  };
  // Salvaged entries count only when Read got no good text at all.
  if (files_.Read(kFileName, parse) || salvaged.empty()) return;
  Log::Warning("{} settings were saved from the damaged {}", salvaged.size(), kFileName);
  values_ = std::move(salvaged);
  // Has the repaired settings written back by the next Update that is due, or by a flush.
  dirty_ = true;
}

Store::~Store() { Flush(); }

int Store::GetInt(std::string_view key, int fallback) const {
  return ValueOr(*this, key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
  return ValueOr(*this, key, fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(*this, key, std::string(fallback));
}

bool Store::GetBool(std::string_view key, bool fallback) const {
  // Any int but 0 reads as true.
  return GetInt(key, fallback ? 1 : 0) != 0;
}

void Store::SetInt(std::string_view key, int value) { Set(key, value); }

void Store::SetFloat(std::string_view key, float value) {
  // JSON has no way to write infinity or NaN.
  if (std::isfinite(value)) {
    Set(key, value);
  } else {
    Log::Warning("{} cannot be stored as \"{}\"", value, key);
  }
}

void Store::SetString(std::string_view key, std::string_view value) { Set(key, ValidUtf8(value)); }

void Store::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

const Store::Value* Store::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() ? &found->second : nullptr;
}

void Store::Delete(std::string_view key) {
  // Deleting a key that is not there causes no write.
  if (values_.erase(std::string(key)) == 0) return;
  Log::Debug("Stored {}: null", Json(key).Dump());
  dirty_ = true;
}

void Store::DeleteAll() {
  // Keys returns copies, so the loop does not depend on the map that Delete is changing.
  for (const std::string& key : Keys()) Delete(key);
  dirty_ = true;
}

std::vector<std::string> Store::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

void Store::Flush() {
  // After a failed write dirty_ is false, so Update does not try again every frame; write_failed_
  // lets the next explicit flush or the destructor do it.
  if (!dirty_ && !write_failed_) return;
  write_failed_ = !files_.Write(kFileName, PrintValues(values_));
  dirty_ = false;
  dirty_seconds_ = 0;
}

void Store::Update(float real_dt) {
  if (!dirty_) return;
  // Counts from the first unsaved change, and later ones do not reset it. A slider in constant
  // motion is thus still written about every half second.
  dirty_seconds_ += real_dt;
  if (dirty_seconds_ >= kWriteDelay) Flush();
}

void Store::Set(std::string_view key, Value value) {
  // Values of different types are never equal, so replacing the int 1 with the float 1 counts as a
  // change.
  if (const Value* old = Find(key); old != nullptr && *old == value) return;
  // The key goes into the file as well, so it needs the same repair as a text.
  const std::string valid_key = ValidUtf8(key);
  Log::Debug("Stored {}", PrintEntry(valid_key, value));
  values_[valid_key] = std::move(value);
  dirty_ = true;
}

}  // namespace nook
