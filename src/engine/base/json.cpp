/*
 * Parses, holds and writes JSON values. Parse feeds text to nlohmann's event parser, and
 * JsonReader assembles the events into nested values. The readers then check the kind and convert,
 * throwing a DataError on a mismatch. The three Dump methods share one recursive writer, Append,
 * and differ chiefly in the Format they pass. A value keeps its content in the field that suits
 * its kind, so the kind has to be checked before that field is used.
 */
#include "engine/base/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace nook {
namespace {

// The most containers that may be open at once while parsing; the 65th nested one throws. This
// also bounds how deep Append recurses on a parsed value.
constexpr size_t kDeepest = 64;
constexpr size_t kLineWidth = 110;
// This is 2 to the power 53. Above it a double can no longer hold every whole number, so
// Read(int64_t&) takes only reals below it.
constexpr double kLargestExactInteger = 9007199254740992.0;

const char* KindName(Json::Kind kind) {
  // Indexed by the value of Json::Kind, so the order must match the enumeration.
  static constexpr std::array kNames = {"null",   "true or false", "a whole number", "a number",
                                        "a text", "a list",        "a record"};
  return kNames[static_cast<size_t>(kind)];
}

void AppendQuoted(std::string& out, const std::string& text) {
  const auto is_plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::ranges::all_of(text, is_plain)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    // Quotes, backslashes, control characters and non-ASCII bytes need the library's escaping and
    // UTF-8 check. With the replace handler, invalid UTF-8 becomes a replacement character instead
    // of an exception.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void AppendScalar(std::string& out, const Json& value) {
  switch (value.kind()) {
    case Json::Kind::kBool:
      out += value.As<bool>() ? "true" : "false";
      break;
    case Json::Kind::kInteger:
      out += std::to_string(value.As<int64_t>());
      break;
    case Json::Kind::kReal:
      // The library writes 2.0 with its point, so it is read back as a real and not as an integer.
      // Infinity and NaN come out as null.
      out += nlohmann::json(value.As<double>()).dump();
      break;
    case Json::Kind::kString:
      AppendQuoted(out, value.As<std::string>());
      break;
    default:
      out += "null";
  }
}

size_t SizeOf(const Json& container) {
  return container.is_array() ? container.items().size() : container.members().size();
}

// By way of its shortest text, so that 0.1f is written as 0.1 and still reads back exactly.
double Widened(float value) {
  // Infinity and NaN become 0. A plain cast would turn 0.1f into 0.10000000149011612.
  const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0.0f);
  double wide = 0;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

// The layout rules for one run of Append. A line width of 0 breaks up every container that is not
// empty, and kEndless breaks up none.
struct Format {
  size_t indent;
  bool spaced;        // A blank after each colon and comma.
  size_t line_width;  // A list or record no longer than this stays on one line.
};
constexpr size_t kEndless = std::numeric_limits<size_t>::max();

void Append(std::string& out, const Json& value, const Format& format, size_t depth);

// `lead` goes before the first item or member, and `gap` after each comma.
void AppendContents(std::string& out, const Json& value, const Format& format, size_t depth,
                    std::string_view lead, std::string_view gap) {
  for (size_t i = 0; i < SizeOf(value); ++i) {
    if (i > 0) out += ',';
    out += i > 0 ? gap : lead;
    if (value.is_object()) {
      AppendQuoted(out, value.members()[i].first);
      out += format.spaced ? ": " : ":";
    }
    Append(out, value.is_object() ? value.members()[i].second : value.items()[i], format, depth);
  }
}

void Append(std::string& out, const Json& value, const Format& format, size_t depth) {
  if (!value.is_array() && !value.is_object()) return AppendScalar(out, value);
  const size_t start = out.size();
  const char close = value.is_array() ? ']' : '}';
  out += value.is_array() ? '[' : '{';
  if (format.line_width > 0) {
    // Tries the container on one line first, straight into `out`; the attempt is cut off again
    // below if it proves too long.
    AppendContents(out, value, format, depth + 1, "", format.spaced ? " " : "");
  }
  // Counts from the opening bracket, without the indentation or key before it. The strict
  // comparison leaves room for the closing bracket: at width 110, up to 109 characters may stand
  // here.
  const bool fits = out.size() - start < format.line_width;
  if (!fits && SizeOf(value) > 0) {
    // Keeps the text up to and including the opening bracket and drops the one-line attempt.
    out.resize(start + 1);
    // The closing bracket lines up with the container's own depth and its contents go one step
    // deeper: at depth 1 and indent 4, 4 and 8 blanks.
    const std::string outer = "\n" + std::string(depth * format.indent, ' ');
    const std::string inner = outer + std::string(format.indent, ' ');
    AppendContents(out, value, format, depth + 1, inner, inner);
    out += outer;
  }
  out += close;
}

std::string Write(const Json& value, const Format& format) {
  std::string out;
  Append(out, value, format, 0);
  return out;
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
    // Whole numbers above the int64_t range are kept as reals, which may round them.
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
    // The null holds the place until the value arrives and Add overwrites it. A repeated key gets
    // a second member, and Find returns the first.
    open_.back().members_.emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    // Throwing leaves the parser at once, so the byte position reaches the caller of Parse.
    throw DataError(fmt::format("not valid JSON at byte {}", position));
  }

 private:
  // Puts a finished value where it belongs: as the result when nothing is open, at the end of an
  // open array, or into the member that key() added last.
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
    // The container must leave the stack before Add runs, since Add writes to whatever is on top,
    // which is then its parent.
    Json finished = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(finished));
  }

  // The containers begun but not yet ended, outermost first. Each joins its parent only when it
  // closes.
  std::vector<Json> open_;
};

Json::Json() = default;
// A bool shares integer_ with the whole numbers; kind_ tells them apart.
Json::Json(bool value) : kind_(Kind::kBool), integer_(value ? 1 : 0) {}
Json::Json(int value) : kind_(Kind::kInteger), integer_(value) {}
Json::Json(int64_t value) : kind_(Kind::kInteger), integer_(value) {}
Json::Json(float value) : Json(Widened(value)) {}
Json::Json(double value) : kind_(Kind::kReal), real_(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind_(Kind::kString), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares the kind and every field, so the integer 1 differs from the real 1.0, and objects with
// the same members in another order are unequal.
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
  // Text left over after the first complete value is an error as well.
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

// Searches from the front and throws, rather than returning null, when this is not an object. The
// pointer leads into members_, so adding a member can invalidate it.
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
    // Replacing in place keeps the member's position, and with it the order in which it is
    // written.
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

// With an endless width the one-line attempt always stands.
std::string Json::Dump() const { return Write(*this, {0, false, kEndless}); }

std::string Json::DumpIndented(int indent) const {
  return Write(*this, {static_cast<size_t>(indent), true, 0});
}

std::string Json::DumpReadable() const { return Write(*this, {1, true, kLineWidth}) + "\n"; }

void Json::Expect(Kind kind) const {
  if (kind_ == kind) return;
  throw DataError(fmt::format("expected {}, found {}", KindName(kind), KindName(kind_)));
}

void Json::ThrowWithin(std::string_view place, const DataError& error) {
  // Each level puts its own name in front as the error travels outwards, which builds a path such
  // as "rows: 2: expected a text, found null".
  throw DataError(fmt::format("{}: {}", place, error.what()));
}

void Json::Read(bool& value) const {
  Expect(Kind::kBool);
  value = integer_ != 0;
}

void Json::Read(int& value) const {
  // Going through int64_t lets 3.0 pass as 3 and gives 3000000000 a range error instead of a
  // wrapped value.
  const auto wide = As<int64_t>();
  Require(std::in_range<int>(wide), "{} is too large", wide);
  value = static_cast<int>(wide);
}

void Json::Read(int64_t& value) const {
  // A real without a fraction counts as whole: 2.0 reads as 2, while 2.5 fails in Expect. The size
  // limit also shuts out infinity and keeps the cast in range.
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
  // Whole numbers are welcome here, as data may say 1 where 1.0 is meant.
  if (kind_ != Kind::kInteger) Expect(Kind::kReal);
  value = kind_ == Kind::kInteger ? static_cast<double>(integer_) : real_;
}

void Json::Read(std::string& value) const {
  Expect(Kind::kString);
  value = text_;
}

}  // namespace nook
