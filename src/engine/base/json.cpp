#include "engine/base/json.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace nook {
namespace {

constexpr size_t kDeepest = 64;
constexpr size_t kLineWidth = 110;
constexpr double kLargestExactInteger = 9007199254740992.0;

const char* KindName(Json::Kind kind) {
  static constexpr std::array kNames = {"null",   "true or false", "a whole number", "a number",
                                        "a text", "a list",        "a record"};
  return kNames[static_cast<size_t>(kind)];
}

std::string Quoted(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ScalarText(const Json& value) {
  switch (value.kind()) {
    case Json::Kind::kBool:
      return value.As<bool>() ? "true" : "false";
    case Json::Kind::kInteger:
      return std::to_string(value.As<int64_t>());
    case Json::Kind::kReal:
      return nlohmann::json(value.As<double>()).dump();
    case Json::Kind::kString:
      return Quoted(value.As<std::string>());
    default:
      return "null";
  }
}

struct Format {
  size_t indent;
  bool spaced;        // A blank after each colon and comma.
  size_t line_width;  // A list or record no longer than this stays on one line.
};
constexpr size_t kEndless = std::numeric_limits<size_t>::max();

std::string Write(const Json& value, const Format& format, size_t depth) {
  if (!value.is_array() && !value.is_object()) return ScalarText(value);
  std::vector<std::string> parts;
  if (value.is_array()) {
    for (const Json& item : value.items()) parts.push_back(Write(item, format, depth + 1));
  } else {
    for (const auto& [key, member] : value.members()) {
      parts.push_back(Quoted(key) + (format.spaced ? ": " : ":") +
                      Write(member, format, depth + 1));
    }
  }
  const std::string open = value.is_array() ? "[" : "{";
  const std::string close = value.is_array() ? "]" : "}";
  std::string line = open + Join(parts, format.spaced ? ", " : ",") + close;
  if (parts.empty() || line.size() <= format.line_width) return line;
  const std::string outer = "\n" + std::string(depth * format.indent, ' ');
  const std::string inner = outer + std::string(format.indent, ' ');
  return open + inner + Join(parts, "," + inner) + outer + close;
}

}  // namespace

/// Builds a Json from the parser's events, with no second tree in between.
class JsonReader final : public nlohmann::json::json_sax_t {
 public:
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    const bool fits = value <= uint64_t{std::numeric_limits<int64_t>::max()};
    return fits ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    open_.back().members_.emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw DataError(fmt::format("not valid JSON at byte {}", position));
  }

 private:
  bool Add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().is_array()) {
      open_.back().items_.push_back(std::move(value));
    } else {
      open_.back().members_.back().second = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    Require(open_.size() < kDeepest, "JSON nested too deeply");
    open_.push_back(std::move(container));
    return true;
  }
  bool Close() {
    Json finished = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(finished));
  }

  std::vector<Json> open_;
};

Json::Json() = default;
Json::Json(bool value) : kind_(Kind::kBool), integer_(value ? 1 : 0) {}
Json::Json(int value) : kind_(Kind::kInteger), integer_(value) {}
Json::Json(int64_t value) : kind_(Kind::kInteger), integer_(value) {}
// By way of its shortest text, so that 0.1f is written as 0.1 and still reads back exactly.
Json::Json(float value)
    : Json(nlohmann::json::parse(fmt::format("{}", std::isfinite(value) ? value : 0.0f))
               .get<double>()) {}
Json::Json(double value) : kind_(Kind::kReal), real_(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind_(Kind::kString), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json&) const = default;

Json Json::Array() {
  Json array;
  array.kind_ = Kind::kArray;
  return array;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object;
  object.kind_ = Kind::kObject;
  object.members_ = members;
  return object;
}

Json Json::Parse(std::string_view text) {
  JsonReader reader;
  Require(nlohmann::json::sax_parse(text, &reader), "not valid JSON");
  return std::move(reader.result);
}

const std::vector<Json>& Json::items() const {
  Expect(Kind::kArray);
  return items_;
}

const std::vector<Json::Member>& Json::members() const {
  Expect(Kind::kObject);
  return members_;
}

const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, value] : members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  if (member == nullptr) throw DataError(fmt::format("\"{}\" is missing", key));
  return *member;
}

Json& Json::Set(std::string_view key, Json value) {
  Expect(Kind::kObject);
  for (auto& [name, member] : members_) {
    if (name != key) continue;
    member = std::move(value);
    return *this;
  }
  members_.emplace_back(key, std::move(value));
  return *this;
}

Json& Json::Push(Json value) {
  Expect(Kind::kArray);
  items_.push_back(std::move(value));
  return *this;
}

std::string Json::Dump() const { return Write(*this, {0, false, kEndless}, 0); }

std::string Json::DumpIndented(int indent) const {
  return Write(*this, {static_cast<size_t>(indent), true, 0}, 0);
}

std::string Json::DumpReadable() const { return Write(*this, {1, true, kLineWidth}, 0) + "\n"; }

void Json::Expect(Kind kind) const {
  Require(kind_ == kind, "expected {}, found {}", KindName(kind), KindName(kind_));
}

void Json::ThrowWithin(std::string_view place, const DataError& error) {
  throw DataError(fmt::format("{}: {}", place, error.what()));
}

void Json::Read(bool& value) const {
  Expect(Kind::kBool);
  value = integer_ != 0;
}

void Json::Read(int& value) const {
  const auto wide = As<int64_t>();
  Require(std::in_range<int>(wide), "{} is too large", wide);
  value = static_cast<int>(wide);
}

void Json::Read(int64_t& value) const {
  const bool whole_real =
      kind_ == Kind::kReal && real_ == std::floor(real_) && std::abs(real_) < kLargestExactInteger;
  if (!whole_real) Expect(Kind::kInteger);
  value = whole_real ? static_cast<int64_t>(real_) : integer_;
}

void Json::Read(float& value) const {
  const auto wide = As<double>();
  // Rounding to the shortest text can put the largest float a hair beyond the range.
  Require(std::abs(wide) <= std::numeric_limits<float>::max() * 1.00000002, "{} is too large",
          wide);
  value = static_cast<float>(wide);
}

void Json::Read(double& value) const {
  if (kind_ != Kind::kInteger) Expect(Kind::kReal);
  value = kind_ == Kind::kInteger ? static_cast<double>(integer_) : real_;
}

void Json::Read(std::string& value) const {
  Expect(Kind::kString);
  value = text_;
}

}  // namespace nook
