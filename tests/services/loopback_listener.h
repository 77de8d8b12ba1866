#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <system_error>
#include <thread>

namespace aisle {

/// A socket that listens on 127.0.0.1, on a port that the system picks, and a thread that hands each connection to
/// `serve` until the listener stops. `serve` closes the client's socket.
class LoopbackListener {
 public:
  explicit LoopbackListener(std::function<void(int client)> serve) : m_Serve(std::move(serve)) {
    m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(m_Socket, 8) != 0) {
      throw std::system_error(errno, std::generic_category(), "listening on 127.0.0.1");
    }
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Accept(); });
  }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;
  ~LoopbackListener() { Stop(); }

  /// Closes the socket and waits for the connection being served. An owner whose `serve` uses its other members
  /// stops the listener first thing in its destructor.
  void Stop() {
    if (m_Stop.exchange(true)) return;
    shutdown(m_Socket, SHUT_RDWR);
    close(m_Socket);
    m_Thread.join();
  }
  bool Stopping() const { return m_Stop; }
  int Port() const { return m_Port; }

 private:
  void Accept() {
    while (!m_Stop) {
      const int client = accept(m_Socket, nullptr, nullptr);
      if (client < 0) return;
      m_Serve(client);
    }
  }

  std::function<void(int client)> m_Serve;
  int m_Socket = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stop{false};
  std::thread m_Thread;
};

}  // namespace aisle
