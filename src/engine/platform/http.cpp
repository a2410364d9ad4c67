/*
 * Runs GET requests on the caller's thread. Get queues a Transfer, and each later Update drops the
 * cancelled ones, lets libcurl move the rest on, and runs the callbacks of those that finished.
 * Success and failure take the same path: both fill an HttpResponse and wait for Update to deliver
 * it. A Transfer holds its callback only weakly, so a request lives as long as the strong
 * reference that Get hands to the Connection.
 */
#include "engine/services/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <list>

#include "engine/base/strings.h"
#include "engine/platform/curl.h"
#include "engine/platform/owned.h"

namespace nook {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;

// Only for after Curl::Get has succeeded.
const Curl& curl() { return *Curl::Get(); }

void ReleaseEasy(CURL* easy) { curl().easy_cleanup(easy); }
void ReleaseMulti(CURLM* multi) { curl().multi_cleanup(multi); }

// One request, from its start until its callback has run.
class Transfer {
 public:
  Transfer(std::weak_ptr<Http::Callback> done, HttpLimits limits)
      : done_(std::move(done)), limits_(limits) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The handle must leave the multi handle before it is cleaned up. Members are destroyed after
  // this body, so easy_ is still valid here; it is null if Start was never reached.
  ~Transfer() {
    if (easy_) curl().multi_remove_handle(multi_, easy_.get());
  }

  // libcurl keeps `this` for Receive, so the object must stay at one address. The list's nodes do,
  // even when spliced.
  void Start(CURLM* multi, const std::string& url) {
    multi_ = multi;
    easy_.reset(curl().easy_init());
    CURL* easy = easy_.get();
    curl().easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout_seconds * 1000));
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (curl().multi_add_handle(multi, easy) != CURLM_OK) Fail("the request could not be started");
  }

  // The status is kept even when Fail then clears the body: a 404 gives 404 / 100 = 4, hence an
  // error, while 204 passes.
  void Finish(CURLcode result) {
    long status = 0;
    curl().easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    finished_ = true;
    // Receive refusing bytes is what causes this code, so it is reported as the size limit.
    if (result == CURLE_WRITE_ERROR) {
      Fail(fmt::format("the reply is longer than {} bytes", limits_.max_bytes));
    } else if (result != CURLE_OK) {
      Fail(curl().easy_strerror(result));
    } else if (status / 100 != 2) {
      Fail(fmt::format("HTTP status {}", status));
    }
  }

  void Fail(std::string why) {
    response_.body.clear();
    response_.error = std::move(why);
    finished_ = true;
  }

  void Deliver() const {
    // The lock keeps the callback alive while it runs, even if it drops its own Connection.
    if (const auto done = done_.lock(); done && *done) (*done)(response_);
  }

  bool Uses(const CURL* easy) const { return easy_.get() == easy; }
  bool finished() const { return finished_; }
  bool cancelled() const { return done_.expired(); }

 private:
  // Taking fewer bytes than offered makes libcurl give up.
  static size_t Receive(char* bytes, size_t /*always one*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // With a limit of 100 and 80 bytes held, 20 more fit, but 21 end the transfer.
    if (transfer.response_.body.size() + count > transfer.limits_.max_bytes) return 0;
    transfer.response_.body.append(bytes, count);
    return count;
  }

  std::weak_ptr<Http::Callback> done_;
  HttpLimits limits_;
  CURLM* multi_ = nullptr;
  Owned<CURL, ReleaseEasy> easy_;
  HttpResponse response_;
  bool finished_ = false;
};

}  // namespace

// The running requests. libcurl is set up by the first one that needs it.
class Http::Transfers {
 public:
  void Add(const std::string& url, std::weak_ptr<Callback> done, HttpLimits limits) {
    // Listed before the checks, so that a refused address is also reported by Update and not from
    // inside Get.
    Transfer& transfer = running_.emplace_back(std::move(done), limits);
    if (!IsWebAddress(url)) return transfer.Fail("not an http or https address");
    if (Curl::Get() == nullptr) return transfer.Fail("the network library is missing");
    if (!multi_) multi_.reset(curl().multi_init());
    transfer.Start(multi_.get(), url);
  }

  void Update() {
    running_.remove_if([](const Transfer& transfer) { return transfer.cancelled(); });
    if (multi_) Poll();
    // Taken out first, because a callback may start or cancel requests.
    std::list<Transfer> finished;
    // The iterator steps on before the splice, which moves its node into the other list.
    for (auto next = running_.begin(); next != running_.end();) {
      const auto transfer = next++;
      if (transfer->finished()) finished.splice(finished.end(), running_, transfer);
    }
    for (const Transfer& transfer : finished) transfer.Deliver();
  }

  bool empty() const { return running_.empty(); }

 private:
  void Poll() {
    int left = 0;
    curl().multi_perform(multi_.get(), &left);
    // Finish leaves the handle attached, because removing it would invalidate the message being
    // read.
    while (const CURLMsg* message = curl().multi_info_read(multi_.get(), &left)) {
      for (Transfer& transfer : running_) {
        if (transfer.Uses(message->easy_handle)) transfer.Finish(message->data.result);
      }
    }
  }

  // Declared before running_ and so destroyed after it: each Transfer still needs the multi handle
  // to detach itself.
  Owned<CURLM, ReleaseMulti> multi_;
  std::list<Transfer> running_;
};

bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

Http::Http() : transfers_(std::make_unique<Transfers>()) {}

Http::~Http() = default;

Connection Http::Get(const std::string& url, Callback done, HttpLimits limits) {
  auto kept = std::make_shared<Callback>(std::move(done));
  transfers_->Add(url, kept, limits);
  return Connection(std::move(kept));
}

void Http::Update() {
  if (busy()) transfers_->Update();
}

bool Http::busy() const { return !transfers_->empty(); }

}  // namespace nook
