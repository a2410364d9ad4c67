/*
 * Edits text by code point: it is decoded from UTF-8, changed and encoded again, so no multi-byte
 * character is split.
 */
#include "core/helpers/string_extensions.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace nook {

std::string StringBuilderExtension::ReplaceAt(std::string_view text, int index, int length,
                                              std::string_view replacement) {
  std::u32string codes = DecodeUtf8(text);
  if (index < 0 || index > Count(codes)) {
    Log::Warning("\"{}\" has no place {} to replace", text, index);
    return std::string(text);
  }
  // A length past the end is cut off there, and a negative one counts as 0, which makes this a
  // plain insertion.
  return EncodeUtf8(codes.replace(index, std::max(length, 0), DecodeUtf8(replacement)));
}

std::string StringExtension::Reverse(std::string_view text) {
  const std::u32string codes = DecodeUtf8(text);
  return EncodeUtf8(std::u32string(codes.rbegin(), codes.rend()));
}

}  // namespace nook
