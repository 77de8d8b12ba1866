#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace aisle::gles {

/// A few threads that share out the jobs of one call with the thread that makes it. Made once and kept: a thread
/// started for each frame would cost more than the work it takes over.
class Workers {
 public:
  /// With no threads, every job runs on the calling thread.
  explicit Workers(size_t threads);
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers();

  /// Runs `job` once for each index below `count`, in no set order, and returns when all have run. Jobs must not
  /// touch what another job of the same call writes.
  void Run(size_t count, const std::function<void(size_t)>& job);

  /// As many as leave a core for the game and one for the system, and no more than are of use.
  static size_t Suggested();

 private:
  void Serve();
  /// Takes the call's jobs until none are left.
  void TakeJobs();

  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::condition_variable m_Done;
  const std::function<void(size_t)>* m_Job = nullptr;
  size_t m_Count = 0;
  size_t m_Next = 0;      ///< The next job to be taken.
  size_t m_Finished = 0;  ///< Jobs of this call that have run.
  uint64_t m_Call = 0;    ///< Counts the calls, so that a thread joins each once.
  bool m_Stopping = false;
  std::vector<std::thread> m_Threads;
};

}  // namespace aisle::gles
