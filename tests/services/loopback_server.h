/*
 * Gives tests a web server with a canned answer. The listener thread serves one connection at a
 * time: it reads once, counts the request and writes the status and body that were set last. The
 * test thread may replace the answer between requests, so both threads reach it through one mutex.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "services/loopback_listener.h"

namespace aisle {

/// An HTTP server on 127.0.0.1 that answers every request with the same status and body, after a delay.
class LoopbackServer {
 public:
  LoopbackServer() = default;

  void Answer(int status, std::string body, double delaySeconds = 0) {
    const std::lock_guard lock(m_Mutex);
    m_Status = status;
    m_Body = std::move(body);
    m_Delay = delaySeconds;
  }
  std::string Address(std::string_view path = "/") const {
    return "http://127.0.0.1:" + std::to_string(m_Listener.Port()) + std::string(path);
  }
  int Requests() const { return m_Requests; }

 private:
  void Serve(int client) {
    char buffer[4096];
    (void)!read(client, buffer, sizeof buffer);
    // Counted before the delay and the reply, so a test can see that a request came while its
    // answer is still pending.
    ++m_Requests;
    int status;
    std::string body;
    double delay;
    {
      // Copied out under the lock, so that a long delay below does not block Answer.
      const std::lock_guard lock(m_Mutex);
      status = m_Status;
      body = m_Body;
      delay = m_Delay;
    }
    // Sleeps in steps of 10 ms, so that stopping the listener does not have to wait for the whole
    // delay.
    for (double waited = 0; waited < delay && !m_Listener.Stopping(); waited += 0.01) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(status) + " Whatever\r\nContent-Type: application/json\r\n" +
                              "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    (void)!write(client, reply.data(), reply.size());
    close(client);
  }

  std::atomic<int> m_Requests{0};
  std::mutex m_Mutex;
  int m_Status = 200;
  std::string m_Body = "{}";
  double m_Delay = 0;
  LoopbackListener m_Listener{[this](int client) { Serve(client); }};  ///< Last, so that it stops first.
};

}  // namespace aisle
