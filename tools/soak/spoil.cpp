/*
 * Makes damaged variants of a text, each with words that tell how it was damaged. Text that parses
 * as a JSON array or object is changed by Rewrite, which copies the tree and asks a replacer about
 * each value on the way down; other text is changed through its bytes or its runs of digits. Wreck
 * breaks the form or the types, while Falsify keeps the types, save for null and booleans, and
 * lies about the contents. AbsurdSettings uses both on a stored string. Randomness comes from the
 * caller's generator.
 */
#include "soak/spoil.h"

#include <climits>
#include <functional>
#include <map>
#include <optional>

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace nook::soak {
namespace {

constexpr int kBytesForEachScrambled = 12;
constexpr int kMostFalsehoodsInSetting = 24;
constexpr char kDigits[] = "0123456789";

/// Gives what takes the place of a value, or nothing to go on into it.
using Replacer = std::function<std::optional<Json>(const std::string& field, const Json& value)>;

std::optional<Json> TryParse(const std::string& text) {
  try {
    Json json = Json::Parse(text);
    // A bare number such as "7" is valid JSON too, but is handled here as plain text.
    if (!json.is_array() && !json.is_object()) return std::nullopt;
    return json;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

// A field is a path such as ".levels[].answer"; members whose names are numbers count as one.
Json Rewrite(const Json& json, const Replacer& replace, const std::string& field = "") {
  // A replaced value is not entered, so nothing below it is offered to the replacer.
  if (std::optional<Json> other = replace(field, json)) return *other;
  if (json.is_array()) {
    Json list = Json::Array();
    for (const Json& item : json.items()) list.Push(Rewrite(item, replace, field + "[]"));
    return list;
  }
  if (!json.is_object()) return json;
  Json object = Json::Object();
  for (const auto& [name, value] : json.members()) {
    // Members "1" and "2" of ".levels" both become ".levels.N", so one lie reaches both.
    object.Set(name, Rewrite(value, replace, field + "." + (ParseInt(name) ? "N" : name)));
  }
  return object;
}

std::optional<Json> OfWrongType(const std::string& /*field*/, const Json& value) {
  // Containers are left to Rewrite, which goes on into them; only the leaves change type.
  if (value.is_array() || value.is_object()) return std::nullopt;
  return value.is_string() ? Json(true) : Json("seven");
}

std::string Scrambled(std::string text, Random& random) {
  // A text of 30 bytes gets 30 / 12 + 1 = 3 picks. They may hit the same byte twice, or write the
  // value that was there.
  for (int left = Count(text) / kBytesForEachScrambled + 1; left > 0 && !text.empty(); --left) {
    text[random.Index(text)] = static_cast<char>(random.Range(0, UCHAR_MAX + 1));
  }
  return text;
}

// Each run of digits is replaced as a whole: "a12b3" with "9999" becomes "a9999b9999". A minus
// sign before a run is kept.
std::string WithNumbers(const std::string& text, const std::string& number) {
  std::string changed;
  size_t from = 0;
  for (size_t at = 0; (at = text.find_first_of(kDigits, from)) != std::string::npos;) {
    changed += text.substr(from, at - from) + number;
    // A run that reaches the end of the text gives npos, which is brought back to the size so that
    // the last substr stays in range.
    from = std::min(text.find_first_not_of(kDigits, at), text.size());
  }
  return changed + text.substr(from);
}

struct Lie {
  const char* how;
  std::function<Json(const Json&)> tell;
};

Json Repeated(const Json& list, int times, int drop) {
  Json longer = Json::Array();
  // For [a, b, c], one time with a drop of 1 gives [b, c], and three times with none dropped gives
  // nine items. An empty list never enters the loop, so the remainder is never taken by zero.
  for (int i = drop; i < Count(list.items()) * times; ++i) {
    longer.Push(list.items()[i % Count(list.items())]);
  }
  return longer;
}

std::vector<Lie> LiesAbout(const Json& value) {
  const auto always = [](const Json& lie) { return [lie](const Json&) { return lie; }; };
  const auto edited = [](std::function<std::string(const std::string&)> edit) {
    return [edit](const Json& text) { return Json(edit(text.As<std::string>())); };
  };
  if (value.is_number()) {
    return {{"0", always(0)},
            {"-1", always(-1)},
            {"1000", always(1000)},
            {"the largest int", always(INT_MAX)},
            {"the least int", always(INT_MIN)},
            {"3e38", always(3e38)}};
  }
  if (value.is_string()) {
    return {{"empty", always("")},
            {"strange", always("é{0}<b>,|;_ ../💥")},
            {"halved", edited([](const std::string& text) {
               const std::u32string codes = DecodeUtf8(text);
               // Halved by code points rather than bytes, so that no character is split.
               return EncodeUtf8(codes.substr(0, codes.size() / 2));
             })},
            {"tripled", edited([](const std::string& text) { return text + text + text; })},
            {"full of nines",
             edited([](const std::string& text) { return WithNumbers(text, "9999"); })}};
  }
  if (value.is_array()) {
    return {{"empty", always(Json::Array())},
            {"one short", [](const Json& list) { return Repeated(list, 1, 1); }},
            {"tripled", [](const Json& list) { return Repeated(list, 3, 0); }}};
  }
  return {{"null", always(Json())}, {"an empty object", always(Json::Object())}};
}

std::vector<Spoiled> FalsifyJson(const Json& json, int most, Random& random) {
  std::map<std::string, Json::Kind> kinds;
  std::vector<std::pair<std::string, Lie>> lies;
  // This first walk only collects: it replaces nothing, and its copy is thrown away. The first
  // value met at a path settles the kind for that path, and its lies are listed once.
  Rewrite(json, [&](const std::string& field, const Json& value) {
    if (kinds.emplace(field, value.kind()).second) {
      for (Lie& lie : LiesAbout(value)) lies.emplace_back(field, std::move(lie));
    }
    return std::nullopt;
  });
  random.Shuffle(lies);
  lies.resize(std::min(most, Count(lies)));
  std::vector<Spoiled> spoiled;
  for (const auto& choice : lies) {
    const Json told = Rewrite(json, [&](const std::string& field, const Json& value) {
      // A value of another kind at the same path is left alone, since the lie was made for the
      // first kind; halving, for one, needs a string.
      const bool is_meant = field == choice.first && value.kind() == kinds[field];
      return is_meant ? std::optional(choice.second.tell(value)) : std::nullopt;
    });
    spoiled.push_back({fmt::format("with ${} {}", choice.first, choice.second.how), told.Dump()});
  }
  return spoiled;
}

}  // namespace

std::vector<Spoiled> Wreck(const std::string& text, Random& random) {
  const std::optional<Json> json = TryParse(text);
  const bool is_json = json.has_value();
  // Emptied text is plainly damaged whatever it held. The other ways count as plain only for JSON,
  // since other text may still read well after them.
  return {{"emptied", "", true},
          {"cut", text.substr(0, random.Range(Count(text) / 3, Count(text) * 3 / 4)), is_json},
          {"scrambled", Scrambled(text, random), is_json},
          {"of wrong types", is_json ? Rewrite(*json, OfWrongType).Dump() : "[1, {}]", is_json}};
}

std::vector<Spoiled> Falsify(const std::string& text, int most, Random& random) {
  if (const std::optional<Json> json = TryParse(text)) return FalsifyJson(*json, most, random);
  std::vector<Spoiled> spoiled;
  for (const char* number : {"0", "-1", "9999", "2147483647"}) {
    const std::string changed = WithNumbers(text, number);
    // Text without digits, or whose numbers are all this one already, would come back unchanged
    // and test nothing.
    if (changed != text) spoiled.push_back({fmt::format("with numbers {}", number), changed});
  }
  return spoiled;
}

std::vector<Spoiled> AbsurdSettings(const Json& value, Random& random) {
  std::vector<Spoiled> spoiled;
  const auto add = [&spoiled](const Json& absurd) {
    // The absurd value serves as its own description.
    spoiled.push_back({absurd.Dump(), absurd.Dump()});
  };
  add(value.is_string() ? Json(7) : Json("seven"));
  if (value.kind() == Json::Kind::kInteger) {
    for (const int number : {-1, 1000, INT_MAX, INT_MIN}) add(number);
  } else if (value.is_number()) {
    for (const double number : {-1.5, 3e38, -3e38}) add(number);
  } else {
    const auto text = value.As<std::string>();
    std::vector<Spoiled> texts = Wreck(text, random);
    for (Spoiled& lie : Falsify(text, kMostFalsehoodsInSetting, random)) texts.push_back(lie);
    for (const Spoiled& other : texts) {
      // The ruined text is wrapped as a JSON string again, so the setting stays well formed around
      // it. is_plain is left false, even for what Wreck had marked.
      spoiled.push_back({other.how, Json(EncodeUtf8(DecodeUtf8(other.text))).Dump()});
    }
  }
  return spoiled;
}

}  // namespace nook::soak
