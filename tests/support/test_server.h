#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nook {

/// A web server on loopback that gives every request the same reply.
class TestServer {
 public:
  explicit TestServer(const std::string& body = "", int status = 200);
  ~TestServer();

  /// `headers` are whole lines, each ending in "\r\n".
  void Reply(const std::string& body, int status = 200, const std::string& headers = "");
  /// From now on connections are accepted and never answered.
  void Stall();

  /// Such as "http://127.0.0.1:40123", without a closing slash.
  std::string url() const;
  /// The paths asked for so far, with their queries.
  std::vector<std::string> requests() const;

 private:
  void Serve();
  void Answer(int client);

  int socket_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::string reply_;
  std::vector<std::string> requests_;
  std::vector<int> clients_;
  std::thread thread_;
};

}  // namespace nook
