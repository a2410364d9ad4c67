#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace nook {

/// A JSON value whose objects keep their members in order. Every reader throws a DataError when the
/// value is not of the kind asked for, so that a record reads as a plain list of fields:
///
///   Level Level::FromJson(const Json& json) {
///     return {json.Get<std::string>("answer"), json.Get<std::vector<Row>>("rows")};
///   }
///
/// A record with a static `FromJson` and a `ToJson` can be read and written like any other value.
class Json {
 public:
  enum class Kind { kNull, kBool, kInteger, kReal, kString, kArray, kObject };
  using Member = std::pair<std::string, Json>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(std::string_view value);
  template <class T>
  Json(const std::vector<T>& values) : Json(Array()) {
    for (const auto& value : values) Push(Json(value));
  }
  template <class T, class = decltype(&T::ToJson)>
  Json(const T& record) : Json(record.ToJson()) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array();
  static Json Object(std::initializer_list<Member> members = {});
  static Json Parse(std::string_view text);

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::kNull; }
  bool is_number() const { return kind_ == Kind::kInteger || kind_ == Kind::kReal; }
  bool is_string() const { return kind_ == Kind::kString; }
  bool is_array() const { return kind_ == Kind::kArray; }
  bool is_object() const { return kind_ == Kind::kObject; }

  /// The elements of an array.
  const std::vector<Json>& items() const;
  /// The members of an object.
  const std::vector<Member>& members() const;
  /// A member of an object, or null when it has none of that name.
  const Json* Find(std::string_view key) const;
  /// A member that must be there.
  const Json& operator[](std::string_view key) const;

  /// As a bool, int, int64_t, float, double, std::string, enumeration (by number), record, or a
  /// vector of those.
  template <class T>
  T As() const {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(As<int>());
    } else if constexpr (requires { T::FromJson(*this); }) {
      return T::FromJson(*this);
    } else {
      T value{};
      Read(value);
      return value;
    }
  }
  /// A member that must be there; a fault inside it is reported with its name.
  template <class T>
  T Get(std::string_view key) const {
    const Json& member = (*this)[key];
    try {
      return member.As<T>();
    } catch (const DataError& error) {
      ThrowWithin(key, error);
    }
  }
  /// A member that may be absent.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Find(key) != nullptr ? Get<T>(key) : std::move(fallback);
  }

  /// Adds or replaces a member of an object.
  Json& Set(std::string_view key, Json value);
  /// Appends to an array.
  Json& Push(Json value);

  /// Without any white space.
  std::string Dump() const;
  /// One member or element a line.
  std::string DumpIndented(int indent = 4) const;
  /// For data files: whatever fits on a line stays on one.
  std::string DumpReadable() const;

  bool operator==(const Json& other) const;

 private:
  friend class JsonReader;

  void Expect(Kind kind) const;
  [[noreturn]] static void ThrowWithin(std::string_view place, const DataError& error);

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Json& value) const { value = *this; }
  template <class T>
  void Read(std::vector<T>& values) const {
    for (const Json& item : items()) {
      try {
        values.push_back(item.As<T>());
      } catch (const DataError& error) {
        ThrowWithin(std::to_string(values.size()), error);
      }
    }
  }

  Kind kind_ = Kind::kNull;
  int64_t integer_ = 0;
  double real_ = 0;
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

}  // namespace nook
