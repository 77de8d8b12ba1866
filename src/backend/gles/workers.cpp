/*
 * Shares the jobs of a Run between the caller and threads that sleep in Serve between calls. The
 * caller takes jobs too, so work starts before any sleeper wakes. There is one set of call fields,
 * so a second Run must not start until the first returns.
 */
#include "backend/gles/workers.h"

#include <algorithm>

namespace aisle::gles {

Workers::Workers(size_t threads) {
  for (size_t i = 0; i < threads; ++i) m_Threads.emplace_back([this] { Serve(); });
}

Workers::~Workers() {
  {
    std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_all();
  for (std::thread& thread : m_Threads) thread.join();
}

size_t Workers::Suggested() {
  constexpr size_t kMost = 3;
  const size_t cores = std::thread::hardware_concurrency();
  // Eight cores give 3, four give 2 and two give none; an unknown count is reported as 0 and also
  // gives none.
  return std::min(cores > 2 ? cores - 2 : 0, kMost);
}

void Workers::Run(size_t count, const std::function<void(size_t)>& job) {
  if (m_Threads.empty() || count < 2) {
    for (size_t i = 0; i < count; ++i) job(i);
    return;
  }
  {
    std::lock_guard lock(m_Mutex);
    m_Job = &job;
    m_Count = count;
    m_Next = 0;
    m_Finished = 0;
    ++m_Call;
  }
  m_Wake.notify_all();
  TakeJobs();
  std::unique_lock lock(m_Mutex);
  // The job belongs to the caller, so Run must not return while a thread may still be inside it.
  m_Done.wait(lock, [this] { return m_Finished == m_Count; });
  m_Job = nullptr;
}

void Workers::TakeJobs() {
  std::unique_lock lock(m_Mutex);
  while (m_Job && m_Next < m_Count) {
    const size_t index = m_Next++;
    const auto* job = m_Job;
    lock.unlock();
    (*job)(index);
    lock.lock();
    if (++m_Finished == m_Count) m_Done.notify_all();
  }
}

void Workers::Serve() {
  uint64_t served = 0;
  while (true) {
    {
      std::unique_lock lock(m_Mutex);
      m_Wake.wait(lock, [&] { return m_Stopping || (m_Job && m_Call != served); });
      if (m_Stopping) return;
      served = m_Call;
    }
    TakeJobs();
  }
}

}  // namespace aisle::gles
