#pragma once

#include <string>
#include <string_view>

namespace nook {

namespace StringBuilderExtension {

/// `text` with up to `length` characters from `index` on exchanged for `replacement`. An index
/// outside the text is logged and changes nothing; one just past its end appends.
std::string ReplaceAt(std::string_view text, int index, int length, std::string_view replacement);

}  // namespace StringBuilderExtension

namespace StringExtension {

/// The characters in reverse order.
std::string Reverse(std::string_view text);

}  // namespace StringExtension

}  // namespace nook
