/*
 * Requests JSON over HTTP and copies the known keys of the reply into the store as text. A failed
 * response ends before anything is written, and a key that the reply lacks keeps its stored value.
 */
#include "arcade/sudoku/kit/remote_config.h"

#include "engine/engine.h"
#include "engine/services/http.h"
#include "engine/services/store.h"

namespace nook::arcade::sudoku {
namespace {

constexpr std::array kRemoteKeys{"ba", "ia", "ra", "bi", "ii", "ri"};

void PushInfo(Store& store, const HttpResponse& response) {
  if (!response.ok()) return;
  try {
    const Json reply = Json::Parse(response.body);
    for (const char* key : kRemoteKeys) {
      const Json* value = reply.Find(key);
      if (value == nullptr) continue;
      // A string is stored without its quotes and anything else as its JSON text, so the number 5
      // becomes "5".
      store.SetString(key, value->is_string() ? value->As<std::string>() : value->Dump());
    }
  } catch (const DataError& error) {
    Log::Debug("The remote configuration is no JSON object: {}", error.what());
  }
}

}  // namespace

void GTil::Init(Node& owner) {
  Engine& engine = owner.engine();
  const std::string url = engine.ConfigText("remoteConfigUrl");
  if (url.empty()) return;
  owner.Keep(engine.http().Get(
      url, [&engine](const HttpResponse& response) { PushInfo(engine.store(), response); }));
}

}  // namespace nook::arcade::sudoku
