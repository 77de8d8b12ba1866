#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace aisle {

/// An HTTP server on 127.0.0.1 that answers every request with the same status and body, after a delay.
class LoopbackServer {
 public:
  LoopbackServer() {
    m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(m_Socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    listen(m_Socket, 8);
    m_Thread = std::thread([this] { Serve(); });
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() {
    m_Stop = true;
    shutdown(m_Socket, SHUT_RDWR);
    close(m_Socket);
    m_Thread.join();
  }

  void Answer(int status, std::string body, double delaySeconds = 0) {
    const std::lock_guard lock(m_Mutex);
    m_Status = status;
    m_Body = std::move(body);
    m_Delay = delaySeconds;
  }
  std::string Address(std::string_view path = "/") const {
    return "http://127.0.0.1:" + std::to_string(m_Port) + std::string(path);
  }
  int Requests() const { return m_Requests; }

 private:
  void Serve() {
    while (!m_Stop) {
      const int client = accept(m_Socket, nullptr, nullptr);
      if (client < 0) return;
      char buffer[4096];
      (void)!read(client, buffer, sizeof buffer);
      ++m_Requests;
      int status;
      std::string body;
      double delay;
      {
        const std::lock_guard lock(m_Mutex);
        status = m_Status;
        body = m_Body;
        delay = m_Delay;
      }
      for (double waited = 0; waited < delay && !m_Stop; waited += 0.01) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      const std::string reply = "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Type: application/json\r\n" +
                                "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      (void)!write(client, reply.data(), reply.size());
      close(client);
    }
  }

  int m_Socket = -1;
  int m_Port = 0;
  std::atomic<bool> m_Stop{false};
  std::atomic<int> m_Requests{0};
  std::mutex m_Mutex;
  int m_Status = 200;
  std::string m_Body = "{}";
  double m_Delay = 0;
  std::thread m_Thread;
};

}  // namespace aisle
