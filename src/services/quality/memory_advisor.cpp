/*
 * Classifies memory as OK, near its limit or critical from the device's figures, and announces a
 * state only when it differs from the last one. Limits are read from remote configuration on
 * waking and once more when the configuration loads, each time followed by a fresh calculation.
 * The code here sets no timer: later checks happen when a caller asks for them. The dialog listens
 * to the event and opens its panel on a critical state.
 */
#include "services/quality/memory_advisor.h"

#include "platform/services/device.h"
#include "platform/strings.h"
#include "services/on_demand.h"
#include "services/remote/remote_config_manager.h"

namespace aisle::Tarnwick::Quality {
namespace {

constexpr int64_t kMiB = 1048576;

// The event lives here and not in the component, so listeners can join before an advisor exists
// and stay if it is replaced.
struct AdvisorState {
  Ref<MemoryAdvisor> sInstance;
  MemoryAdvisor::MemoryStateChanged onMemoryStateChanged;
};

// Gives at least one piece, and keeps empty ones: "a,,b" gives three, and empty text gives one
// empty piece. The pieces point into `text`, which must outlive them.
std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return pieces;
    start = comma + 1;
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

/// Whole text only, "." as the decimal point whatever the locale.
template <class T>
std::optional<T> Read(std::string_view text) {
  // `from_chars` takes neither leading spaces nor a plus sign, so both go first: " +400 " reads as
  // 400, while "400MB" fails because the parse stops before the end.
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

MemoryAdvisor& MemoryAdvisor::Instance() {
  auto& state = App().State<AdvisorState>();
  if (!state.sInstance) state.sInstance = FindOrCreate<MemoryAdvisor>("MemoryAdvisor");
  return *state.sInstance;
}

MemoryAdvisor::MemoryStateChanged& MemoryAdvisor::OnMemoryStateChanged() {
  return App().State<AdvisorState>().onMemoryStateChanged;
}

void MemoryAdvisor::Awake() {
  auto& state = App().State<AdvisorState>();
  // A second advisor removes its object before it can touch the shared instance or read any
  // settings.
  if (state.sInstance && state.sInstance != this) {
    Object().Destroy();
    return;
  }
  if (std::exchange(isAwakeDone, true)) return;
  state.sInstance = this;
  Object().KeepAcrossScenes();
  assignValues();
}

void MemoryAdvisor::Start() {
  RemoteData::RemoteConfigManager::Instance().AddListener(this, &MemoryAdvisor::OnRemoteConfigLoaded);
  calculateForAndroid();
}

// Leaves the listener list first, so this refresh happens once for each Start.
void MemoryAdvisor::OnRemoteConfigLoaded() {
  RemoteData::RemoteConfigManager::Instance().RemoveListener(this);
  assignValues();
  calculateForAndroid();
}

MemoryAdvisor::MemoryState MemoryAdvisor::GetMemoryState(bool recalculate) {
  if (recalculate) calculateForAndroid();
  return memoryState;
}

bool MemoryAdvisor::isSDKMatched(int level) const { return std::ranges::find(advisorSDKs, level) != advisorSDKs.end(); }

// Levels and thresholds stand apart: a bad level list is logged and the thresholds are still read.
void MemoryAdvisor::assignValues() {
  using RemoteData::RemoteConfigParameterName;
  auto& remote = RemoteData::RemoteConfigManager::Instance();
  const std::string levels = remote.GetStringValue(RemoteConfigParameterName::AdvisorSDKs);
  std::vector<int32_t> readLevels;
  for (const auto piece : Pieces(levels)) {
    const auto level = Read<int32_t>(piece);
    if (!level) {
      Log::Error("The memory advisor's system levels do not read: \"", levels, '"');
      // One unreadable item drops the whole list, so "33,x,31" leaves the old levels in place and
      // not a part of the new ones.
      readLevels.clear();
      break;
    }
    readLevels.push_back(*level);
  }
  if (!readLevels.empty()) advisorSDKs = std::move(readLevels);

  const std::string thresholds = remote.GetStringValue(RemoteConfigParameterName::MemAdvisorMB);
  const auto pieces = Pieces(thresholds);
  if (pieces.size() != 4) {
    Log::Error("The memory advisor's thresholds want four items: \"", thresholds, '"');
    return;
  }
  const auto heap = Read<double>(pieces[0]);
  const auto ram = Read<int64_t>(pieces[1]);
  const auto nearHeap = Read<double>(pieces[2]);
  const auto nearRam = Read<int64_t>(pieces[3]);
  // All four are checked before the first is stored, so old and new thresholds never mix.
  if (!heap || !ram || !nearHeap || !nearRam) {
    Log::Error("The memory advisor's thresholds do not read: \"", thresholds, '"');
    return;
  }
  criticalHeap = *heap;
  criticalRamMB = *ram;
  nearCriticalHeap = *nearHeap;
  nearCriticalRamMB = *nearRam;
}

void MemoryAdvisor::calculateForAndroid() {
  const Device* device = Device::Get();
  sdkVer = device ? device->SystemLevel() : -1;
  if (!device || !isSDKMatched(sdkVer)) {
    // An unwatched level counts as OK, which also ends an earlier warning; -1 says that nothing
    // was measured.
    if (memoryState != MemoryState::OK) OnMemoryStateChanged()(MemoryState::OK, -1);
    memoryState = MemoryState::OK;
    return;
  }
  const MemoryFigures figures = device->Memory();
  const int64_t used = figures.totalHeap - figures.freeHeap;
  // Free share of the largest heap allowed, not of the heap now reserved: with a maximum of 512
  // MiB and 384 in use it is 0.25, under the default 0.3 but not 0.2. The floor of 1 prevents a
  // division by zero.
  const double heapFree = 1.0 - static_cast<double>(used) / static_cast<double>(std::max<int64_t>(figures.maxHeap, 1));
  const int64_t availMB = figures.availMem / kMiB;
  MemoryState state = MemoryState::OK;
  // The middle test asks whether the device can still supply the heap's remaining growth: with 100
  // of 512 MiB used, 412 may still be claimed, so 405 available is critical although it passes the
  // default limit of 400.
  if (heapFree < criticalHeap || figures.availMem < figures.maxHeap - used || availMB < criticalRamMB) {
    state = MemoryState::Critical;
  } else if (heapFree < nearCriticalHeap || availMB < nearCriticalRamMB) {
    state = MemoryState::ApproachingLimit;
  }
  // The event goes out before `memoryState` changes, so a handler should use the state it is
  // given.
  if (state != memoryState) OnMemoryStateChanged()(state, figures.availMem);
  memoryState = state;
}

void MemoryAdvisorDialog::OnEnable() {
  // Makes sure an advisor exists; without one nothing would raise the event.
  MemoryAdvisor::Instance();
  MemoryAdvisor::OnMemoryStateChanged().Add(this, &MemoryAdvisorDialog::OnMemoryStateChanged).While(ThisEnabling());
}

void MemoryAdvisorDialog::OnDisable() { MemoryAdvisor::OnMemoryStateChanged().Remove(this); }

// Opens only: a later return to OK does not close the panel.
void MemoryAdvisorDialog::OnMemoryStateChanged(MemoryAdvisor::MemoryState state, int64_t) {
  if (state == MemoryAdvisor::MemoryState::Critical && panel) panel->SetActive(true);
}

void MemoryAdvisorDialog::OnOkBtnClicked() { App().Quit(); }

}  // namespace aisle::Tarnwick::Quality
