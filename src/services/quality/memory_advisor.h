#pragma once

#include <cstdint>
#include <vector>

#include "platform/event.h"
#include "platform/scene.h"

namespace aisle::Tarnwick::Quality {

/// Watches the app's share of its memory budget and the device's free memory, and says when they run low.
class MemoryAdvisor : public Component {
 public:
  enum class MemoryState { OK = 0, ApproachingLimit = 1, Critical = 2 };
  /// The new state, and the device's available memory in bytes (-1 when it was not measured).
  using MemoryStateChanged = Event<MemoryState, int64_t>;

  static constexpr std::string_view MemAdvisorMB = "0.2,400,0.3,500";
  static constexpr std::string_view ADVISOR_SDKs = "33,32,31,30,29,28,27,26,25,24,23,22";

  std::vector<int32_t> advisorSDKs{33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22};
  double criticalHeap = 0.2;      ///< Of the app's budget.
  int64_t criticalRamMB = 400;    ///< Mebibytes of the device.
  double nearCriticalHeap = 0.3;
  int64_t nearCriticalRamMB = 500;

  /// The run's advisor, made on demand.
  static MemoryAdvisor& Instance();

  MemoryState GetMemoryState(bool recalculate);
  void CalculateMemoryState() { calculateForAndroid(); }
  /// The probe: classifies the device's figures, and announces a change.
  void calculateForAndroid();
  bool isSDKMatched(int sdkVer) const;
  /// Takes the thresholds and the watched levels from remote configuration; items that do not read keep the old ones.
  void assignValues();

  template <class Owner, class Handler>
  Subscription AddOnMemoryStateChanged(Owner* owner, Handler handler) {
    return OnMemoryStateChanged().Add(owner, std::move(handler));
  }
  void RemoveOnMemoryStateChanged(const Referable* owner) { OnMemoryStateChanged().Remove(owner); }
  static MemoryStateChanged& OnMemoryStateChanged();

  MemoryState memoryState = MemoryState::OK;
  int sdkVer = -1;

 private:
  void Awake() override;
  void Start() override;
  void OnRemoteConfigLoaded();

  bool isAwakeDone = false;
};

/// Shows its panel when memory turns critical. The panel's button quits.
class MemoryAdvisorDialog : public Component {
 public:
  Ref<SceneObject> panel;  ///< Set by the scene, inactive until shown.

  void OnOkBtnClicked();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMemoryStateChanged(MemoryAdvisor::MemoryState state, int64_t avlRam);
};

}  // namespace aisle::Tarnwick::Quality
