#include "core/save/records.h"

#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

// No game gets near these. They keep a damaged save from overflowing a sum or spawning without end.
constexpr float kFarthestPosition = 1000;
constexpr int kMostUnits = 1000;
constexpr int kMostDays = 1'000'000;
constexpr int kMostCounted = 100'000'000;
constexpr int kMostSteps = 1000;
/// The largest store holds a few dozen pieces of furniture and rarely a few hundred loose boxes. A damaged save that
/// lists thousands would take minutes to set up, and hold the game as if it had hung.
constexpr size_t kMostPieces = 500;
constexpr size_t kMostBoxes = 1000;

template <class List>
void LimitLength(List& list, size_t most, std::string_view what) {
  if (list.size() <= most) return;
  Log::Warning("The save lists ", list.size(), ' ', what, "; only the first ", most, " are kept");
  list.resize(most);
}

void Limit(int& value, int least, int most) { value = std::clamp(value, least, most); }

}  // namespace

void TransformData::Mend() {
  constexpr float kRoundingSlack = 0.01f;
  Position = glm::clamp(Position, -kFarthestPosition, kFarthestPosition);
  const float length = glm::length(Rotation);
  if (std::abs(length - 1) > kRoundingSlack) Rotation = std::isnormal(length) ? Rotation / length : Quat{};
}

const ProductSO* BoxData::Product() const { return IDManager::Instance()->ProductSO(ProductID); }

void BoxData::Mend() { Limit(ProductCount, 0, kMostUnits); }

const FurnitureSO* FurnitureBoxData::Furniture() const { return IDManager::Instance()->FurnitureSO(FurnitureID); }

void ItemQuantity::Mend() {
  for (auto& [id, count] : Products) Limit(count, 0, kMostUnits);
}

int RackSlotData::TotalProductCount() const {
  if (ProductID == kNoID) return 0;
  int total = 0;
  for (const auto& box : RackedBoxDatas) total += box->ProductCount;
  return total;
}

void RackSlotData::Clear() {
  RackedBoxDatas.clear();
  BoxID = kNoID;
}

void RackSlotData::Setup(int productID, int boxID) {
  ProductID = productID;
  BoxID = boxID;
}

void LoanData::Mend() {
  if (!Taken) return;
  Limit(TermLength, 1, kMostDays);
  Limit(RemainingPayments, 0, kMostDays);
}

void PlayerPaymentData::Mend() { Limit(Date, 0, kMostDays); }

void ProgressionContainer::Mend() {
  CurrentTime = std::max(CurrentTime, 0.f);
  Limit(CurrentDay, 1, kMostDays);
  Limit(LastDayPricesChanged, 0, CurrentDay);
  Limit(CompletedCheckoutCount, 0, kMostCounted);
  Limit(CurrentStorePoint, -kMostCounted, kMostCounted);
  Limit(CurrentStoreLevel, 0, kMostSteps);
  Limit(StoreUpgradeLevel, 0, kMostSteps);
  for (auto& [id, count] : DisplayedProductData) Limit(count, 0, kMostCounted);
  LimitLength(BoxDatas, kMostBoxes, "boxes");
  LimitLength(FurnitureBoxDatas, kMostBoxes, "furniture boxes");
  LimitLength(DisplayDatas, kMostPieces, "displays");
  LimitLength(RackDatas, kMostPieces, "racks");
  LimitLength(CheckoutDatas, kMostPieces, "counters");
  LimitLength(FurnitureDatas, kMostPieces, "pieces of furniture");
}

void SettingsContainer::Mend() { Limit(QualitySetting, 0, Application::kQualityLevels - 1); }

void OnboardingContaioner::Mend() { Limit(Step, 0, kMostSteps); }

void StorageData::Mend() { Limit(StorageLevel, 0, kMostSteps); }

}  // namespace aisle
