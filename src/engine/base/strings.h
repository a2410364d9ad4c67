#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nook {

using Texts = std::vector<std::string>;

/// Case changes touch A to Z only; other characters pass unchanged.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// With a capital first letter; the rest stays as it is.
std::string Capitalised(std::string_view text);
/// Without the white space at both ends.
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view piece);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
/// The lines, whichever way they end; a last line end starts no further line.
std::vector<std::string> SplitLines(std::string_view text);
/// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The number that the whole text spells, white space and a leading plus aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// UTF-8 to code points; a broken byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace nook
