#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nook {

class UserFiles;

/// The stored settings: ints, floats and texts by key, kept in one of the player's files. Setting
/// is cheap; changes reach the disk within a second. A value of another type than the one asked
/// for reads as the fallback.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  static constexpr char kFileName[] = "settings.json";

  explicit Store(UserFiles& files);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  /// Stored as the ints 1 and 0.
  bool GetBool(std::string_view key, bool fallback = false) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);

  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  /// The value of whichever type, or null.
  const Value* Find(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();
  /// In alphabetical order.
  std::vector<std::string> Keys() const;

  /// Writes any changes now. If that fails, the next change or flush tries again.
  void Flush();
  void Update(float real_dt);
  /// Whether a change is waiting for Update to write it.
  bool dirty() const { return dirty_; }

 private:
  void Set(std::string_view key, Value value);

  UserFiles& files_;
  std::map<std::string, Value, std::less<>> values_;
  bool dirty_ = false;
  bool write_failed_ = false;
  float dirty_seconds_ = 0;
};

}  // namespace nook
