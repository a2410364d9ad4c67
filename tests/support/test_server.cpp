/*
 * Serves canned HTTP replies to tests from a background thread. The constructor prepares the reply
 * and the port before it starts Serve, which accepts connections one after another and passes each
 * to Answer. The mutex guards the reply, the recorded requests and the client sockets, which the
 * thread shares with the test's calls.
 */
#include "support/test_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/base/strings.h"

namespace nook {

TestServer::TestServer(const std::string& body, int status)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // A proxy from the environment could not reach this server.
  setenv("no_proxy", "127.0.0.1", 1);
  Reply(body, status);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at zero, so the system picks a free one and getsockname reads it back.
  if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

TestServer::~TestServer() {
  // Ends the accept that Serve waits in. The client sockets are then shut down to wake a pending
  // recv, and descriptors are closed only after the join, when the thread no longer uses them.
  shutdown(socket_, SHUT_RDWR);
  {
    const std::scoped_lock lock(mutex_);
    for (const int client : clients_) shutdown(client, SHUT_RDWR);
  }
  thread_.join();
  for (const int client : clients_) close(client);
  close(socket_);
}

void TestServer::Reply(const std::string& body, int status, const std::string& headers) {
  const std::scoped_lock lock(mutex_);
  // Content-Length tells the client where the body ends, since its socket stays open until the
  // destructor.
  reply_ = fmt::format("HTTP/1.1 {} Test\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                       status, body.size(), headers, body);
}

void TestServer::Stall() {
  const std::scoped_lock lock(mutex_);
  // Sending an empty reply puts nothing on the wire, yet the request is still recorded.
  reply_.clear();
}

std::string TestServer::url() const { return fmt::format("http://127.0.0.1:{}", port_); }

std::vector<std::string> TestServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void TestServer::Serve() {
  for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
    {
      const std::scoped_lock lock(mutex_);
      clients_.push_back(client);
    }
    Answer(client);
  }
}

void TestServer::Answer(int client) {
  std::string request;
  // Reads up to the blank line that ends the headers, so a request body is not read.
  while (!request.ends_with("\r\n\r\n")) {
    char byte = 0;
    if (recv(client, &byte, 1, 0) != 1) return;
    request += byte;
  }
  const std::scoped_lock lock(mutex_);
  // The second word of "GET /a?b=1 HTTP/1.1" is "/a?b=1".
  requests_.push_back(SplitWords(request).at(1));
  // A client that has hung up must not raise SIGPIPE, and a full buffer must not block while the
  // lock is held.
  send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace nook
