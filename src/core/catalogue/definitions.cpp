/*
 * Keeps definitions alive for the run, puts together their display names and works out loan
 * payments. Interest is simple: each day costs the same share of the full Amount, however much has
 * been repaid.
 */
#include "core/catalogue/definitions.h"

#include "core/localization/localization_manager.h"
#include "core/text/rich_text.h"

namespace aisle {
namespace {

struct KeptDefinitions {
  std::vector<std::shared_ptr<const void>> all;
};

// The term must not be zero.
float Share(float amount, int termLength) { return amount / static_cast<float>(termLength); }

}  // namespace

// Only pointers move when the list grows, so the plain pointers handed out by Define stay valid.
void detail::KeepForTheRun(std::shared_ptr<const void> definition) {
  App().State<KeptDefinitions>().all.push_back(std::move(definition));
}

std::string ProductSO::ComplexName(float fontSize) const {
  const auto* names = LocalizationManager::Instance();
  return Concat(ProductBrand, SizeTag(ProductNameSizeRatio * fontSize), ColorTag(ProductNameColor), ' ',
                names ? names->LocalizedProductName(ID).value_or("") : "", "</color>");
}

float BankCreditSO::ReturnPayment(int termLength) const {
  return Amount + DailyInterest() * static_cast<float>(termLength);
}

float BankCreditSO::DailyPayment(int termLength) const { return Share(Amount, termLength) + DailyInterest(); }

// Interest included: 1000 at 0.01 over 10 days is 110 a day, so 4 payments left make 440.
float BankCreditSO::RemainingPayment(int termLength, int remainingPaymentNumber) const {
  return DailyPayment(termLength) * static_cast<float>(remainingPaymentNumber);
}

// Two days' interest replaces that of the remaining days: in the same loan, 4 payments left cost
// 400 + 20 = 420 instead of 440. With 2 left both ways cost 220.
float BankCreditSO::EarlyPayOffAmount(int termLength, int remainingPaymentNumber) const {
  return Share(Amount, termLength) * static_cast<float>(remainingPaymentNumber) + 2 * DailyInterest();
}

std::string StorageSO::SectionName() const {
  const auto* names = LocalizationManager::Instance();
  return names ? names->LocalizedSectionName(ID).value_or("") : "";
}

}  // namespace aisle
