#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace aisle {

/// Bounds on one request, so that a slow or wild server costs little.
struct WebLimits {
  long connectSeconds = 5;
  long totalSeconds = 10;
  size_t maxBytes = 64 * 1024;
};

struct WebAnswer {
  long status = 0;     ///< 0 when no answer came.
  std::string body;
  std::string error;  ///< Empty when a whole answer came, whatever its status.
};

/// A GET over https or http, with the certificate checked. Returns early, with an error, once `stop` is set.
WebAnswer FetchAddress(const std::string& address, const WebLimits& limits, const std::atomic<bool>& stop);

/// Runs jobs one after another on a thread of its own. Destroying it abandons the jobs that have not begun and cuts
/// short the one that runs, so that quitting waits for no server.
class WebWorker {
 public:
  using Job = std::function<void(const std::atomic<bool>& stop)>;

  WebWorker();
  WebWorker(const WebWorker&) = delete;
  WebWorker& operator=(const WebWorker&) = delete;
  ~WebWorker();

  void Post(Job job);

 private:
  void Work();

  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::deque<Job> m_Jobs;
  std::atomic<bool> m_Stop{false};
  std::thread m_Thread;
};

}  // namespace aisle
