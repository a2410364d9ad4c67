#pragma once

#include <curl/curl.h>

namespace nook {

/// The functions of libcurl, which is loaded when first needed. Linked in the usual way, it and
/// the two dozen libraries behind it would delay every start, though most runs make no request.
struct Curl {
  /// Null, after a log line, when the library cannot be loaded.
  static const Curl* Get();

  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_cleanup) multi_cleanup;
};

}  // namespace nook
