/*
 * Loads libcurl at run time on the first call of Get. Load looks up each function by name and
 * initialises the library, and Get keeps the outcome for the whole run, so a failure is neither
 * retried nor logged again. The library stays open, as the pointers handed out lead into it.
 */
#include "engine/platform/curl.h"

#include <dlfcn.h>

#include <optional>

#include "engine/base/log.h"

namespace nook {
namespace {

constexpr char kLibrary[] = "libcurl.so.4";

std::optional<Curl> Load() {
  void* library = dlopen(kLibrary, RTLD_LAZY);
  const auto find = [library]<class Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  };
  Curl curl{};
  decltype(&curl_global_init) global_init = nullptr;
  // The chain stops at the first miss, so `dlsym` is not asked about a null library, and
  // `global_init` is called only once every lookup has worked.
  const bool found =
      library != nullptr && find(global_init, "curl_global_init") &&
      find(curl.easy_init, "curl_easy_init") && find(curl.easy_setopt, "curl_easy_setopt") &&
      find(curl.easy_getinfo, "curl_easy_getinfo") &&
      find(curl.easy_strerror, "curl_easy_strerror") &&
      find(curl.easy_cleanup, "curl_easy_cleanup") && find(curl.multi_init, "curl_multi_init") &&
      find(curl.multi_add_handle, "curl_multi_add_handle") &&
      find(curl.multi_perform, "curl_multi_perform") &&
      find(curl.multi_info_read, "curl_multi_info_read") &&
      find(curl.multi_remove_handle, "curl_multi_remove_handle") &&
      find(curl.multi_cleanup, "curl_multi_cleanup");
  if (found && global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) return curl;
  Log::Warning("cannot load {}, so there is no network", kLibrary);
  return std::nullopt;
}

}  // namespace

const Curl* Curl::Get() {
  static const std::optional<Curl> curl = Load();
  return curl ? &*curl : nullptr;
}

}  // namespace nook
