#include "backend/device/linux_device.h"

#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <fstream>
#include <sstream>

#include "platform/services/device.h"

namespace aisle {
namespace {

constexpr int64_t kMiB = 1 << 20;
#if defined(__SANITIZE_ADDRESS__)
/// The address sanitizer's shadow and quarantine more than triple what the process holds; they are not the game's.
constexpr int64_t kSanitizerGrowth = 4;
#else
constexpr int64_t kSanitizerGrowth = 1;
#endif
/// The app's own budget, three times what the full store takes, and never more than half of the machine.
constexpr int64_t kHeapBudget = 1024 * kMiB * kSanitizerGrowth;
/// A current system: the memory advisor watches it.
constexpr int kSystemLevel = 33;

/// Large blocks (textures being painted, vertex stores, the graphics driver's own) come and go as the game runs. In
/// the heap they leave holes that stay resident and let the process grow by a hundred megabytes over what it uses.
/// Each is mapped by itself instead, and handed back to the system when freed.
constexpr int kLargestBlockInHeap = 256 * 1024;

void KeepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargestBlockInHeap);
#endif
}

/// A field of /proc/meminfo, in bytes; 0 when missing.
int64_t MemInfo(std::string_view field) {
  std::ifstream in("/proc/meminfo");
  std::string name;
  int64_t kibibytes = 0;
  std::string unit;
  while (in >> name >> kibibytes) {
    std::getline(in, unit);
    if (name.size() == field.size() + 1 && name.starts_with(field)) return kibibytes * 1024;
  }
  return 0;
}

int64_t ResidentBytes() {
  std::ifstream in("/proc/self/statm");
  int64_t size = 0;
  int64_t resident = 0;
  in >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

class LinuxDevice final : public Device {
 public:
  int SystemLevel() const override { return kSystemLevel; }

  MemoryFigures Memory() const override {
    MemoryFigures figures;
    figures.totalMem = MemInfo("MemTotal");
    figures.availMem = MemInfo("MemAvailable");
    figures.maxHeap = figures.totalMem > 0 ? std::min(kHeapBudget, figures.totalMem / 2) : kHeapBudget;
    // What the app holds counts as taken heap, none of it free: the advisor then measures its share of the budget.
    figures.totalHeap = ResidentBytes();
    figures.freeHeap = 0;
    return figures;
  }

  Reachability NetworkReachability() const override {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", error)) {
      if (entry.path().filename() == "lo") continue;
      std::ifstream state(entry.path() / "operstate");
      std::string word;
      state >> word;
      if (word == "up") return Reachability::ViaLocalAreaNetwork;
    }
    return Reachability::NotReachable;
  }
};

}  // namespace

void InstallLinuxDevice() {
  KeepLargeBlocksOutOfTheHeap();
  App().Provide<Device>(std::make_unique<LinuxDevice>());
}

}  // namespace aisle
