#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace nook {

struct HttpResponse {
  /// 0 when no server answered.
  int status = 0;
  std::string body;
  /// Why the request failed; a status outside 200 to 299 is a failure too.
  std::string error;

  bool ok() const { return error.empty(); }
};

struct HttpLimits {
  float timeout_seconds = 10;
  size_t max_bytes = 1 << 20;
};

/// Whether `url` begins with http:// or https://, the only kinds ever fetched or opened.
bool IsWebAddress(std::string_view url);

/// Web requests that run alongside the frames.
class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  Http();
  ~Http();

  /// `done` runs once, from a later Update, unless the Connection has been dropped by then.
  Connection Get(const std::string& url, Callback done, HttpLimits limits = {});
  void Update();
  /// Whether Update still has work to do.
  bool busy() const;

 private:
  class Transfers;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace nook
