/*
 * Runs the HTTP client against a local test server and checks replies, redirects, limits, refused
 * addresses and cancelling. Requests make progress and deliver their callbacks in Update, so a
 * test has to pump it, and a request lives as long as its Connection is held.
 */
#include "engine/services/http.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <optional>

#include "support/test_server.h"

namespace nook {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HttpTest : public testing::Test {
 protected:
  void RunUntilIdle() {
    while (http.busy()) {
      http.Update();
      usleep(1000);
    }
  }

  HttpResponse Fetch(const std::string& url, HttpLimits limits = {}) {
    std::optional<HttpResponse> response;
    // The connection has to stay in scope until the loop ends, because dropping it would cancel
    // the request and leave no response to return.
    const Connection request = http.Get(
        url, [&](const HttpResponse& reply) { response = reply; }, limits);
    EXPECT_FALSE(response) << "the callback must wait for Update";
    RunUntilIdle();
    return response.value();
  }

  TestServer server{"hello"};
  Http http;
};

TEST_F(HttpTest, FetchesThroughARedirect) {
  TestServer first;
  first.Reply("moved", 302, "Location: " + server.url() + "/time?zone=UCT\r\n");
  const HttpResponse response = Fetch(first.url());
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.body, "hello");
  EXPECT_THAT(server.requests(), ElementsAre("/time?zone=UCT"));
}

TEST_F(HttpTest, FailuresAreReportedAsFailures) {
  // The body "hello" has five bytes, one more than allowed.
  EXPECT_THAT(Fetch(server.url(), {.max_bytes = 4}).error, HasSubstr("longer"));
  server.Reply("gone", 404);
  EXPECT_THAT(Fetch(server.url()).error, HasSubstr("404"));
  server.Stall();
  EXPECT_THAT(Fetch(server.url(), {.timeout_seconds = 0.05f}).error, HasSubstr("Timeout"));
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  for (const char* url : {"", "file:///dev/null", "127.0.0.1"}) {
    EXPECT_THAT(Fetch(url).error, HasSubstr("not an http")) << url;
  }
  // The first address is a valid one, so the protocol must be checked again for the target of a
  // redirect.
  server.Reply("", 302, "Location: ftp://127.0.0.1/\r\n");
  EXPECT_THAT(Fetch(server.url()).error, HasSubstr("protocol"));
}

TEST_F(HttpTest, DroppingTheConnectionCancelsEvenFromAnotherCallback) {
  Connection second;
  // Both empty addresses fail, but their callbacks wait for Update. The first then cancels the
  // second while results are being delivered, so the second must not be called.
  const Connection first = http.Get("", [&](const HttpResponse&) { second.Disconnect(); });
  second = http.Get("", [](const HttpResponse&) { FAIL(); });
  server.Stall();
  Connection stalled = http.Get(server.url(), [](const HttpResponse&) { FAIL(); });
  http.Update();
  stalled.Disconnect();
  http.Update();
  EXPECT_FALSE(http.busy());
}

}  // namespace
}  // namespace nook
