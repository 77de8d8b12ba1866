#include "backend/gles/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <set>

namespace aisle::gles {
namespace {

// Every job runs once and the call returns only after all of them, however many threads share them and however
// uneven the jobs are; the threads are kept from call to call.
TEST(Workers, RunEachJobOnceAndReturnWhenAllHaveRun) {
  for (const size_t threads : {0, 1, 3}) {
    Workers workers(threads);
    for (const size_t count : {0, 1, 2, 7, 500}) {
      for (int call = 0; call < 20; ++call) {
        std::vector<int> runs(count, 0);
        std::atomic<size_t> done = 0;
        workers.Run(count, [&](size_t job) {
          if (job % 5 == 0) std::this_thread::yield();
          ++runs[job];
          ++done;
        });
        EXPECT_EQ(done.load(), count) << threads << " threads, " << count << " jobs";
        EXPECT_EQ(std::ranges::count(runs, 1), static_cast<std::ptrdiff_t>(count)) << threads << " threads";
      }
    }
  }
}

TEST(Workers, ShareTheJobsOutAmongTheirThreads) {
  Workers workers(3);
  std::mutex mutex;
  std::set<std::thread::id> seen;
  // Long enough jobs that the threads, once woken, find some left.
  workers.Run(64, [&](size_t) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::lock_guard lock(mutex);
    seen.insert(std::this_thread::get_id());
  });
  EXPECT_GT(seen.size(), 1u);
}

}  // namespace
}  // namespace aisle::gles
