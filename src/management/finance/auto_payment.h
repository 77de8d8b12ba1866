#pragma once

#include <functional>
#include <string>

#include "core/save/element_records.h"
#include "platform/scene.h"

namespace aisle {

class CanvasGroup;
class Text;

/// A payment of the morning, and what it paid for when its type alone does not say (the staff's two wage lines).
struct AutoPaidLine {
  std::shared_ptr<PlayerPaymentData> record;
  std::string kind;  ///< Empty: the record's own kind.
};

/// The popup that lists what was paid automatically this morning, one line for each payment.
class AutoPaidBillsCanvas : public Component {
 public:
  // Set by the scene.
  Ref<CanvasGroup> m_CanvasGroup;
  Ref<Text> m_BillInfoText;         ///< The first line's amount.
  Ref<Text> m_BillKindText;         ///< What the first line paid for.
  Template m_BillLineTemplate;      ///< A further line, with a `AutoPaidBillLine`.
  Ref<SceneObject> m_BillsContent;  ///< Parent of the further lines.
  Ref<SceneObject> m_Window;
  float m_FadeInDuration = 0.3f;
  float m_FadeOutDuration = 0.4f;
  float m_LifetimeDuration = 5;  ///< Real seconds from the call.
  Color m_NegativeTextColor;

  int LineCount() const { return m_Lines; }

  /// `kinds`, where given and not empty, name what each line paid for.
  void ShowAutoPaidBills(const std::vector<std::shared_ptr<PlayerPaymentData>>& bills,
                         const std::vector<std::string>& kinds = {});
  void RemoveExtraTexts();

 private:
  std::vector<Ref<SceneObject>> m_BillTexts;
  int m_Lines = 0;
};

/// A further line of that popup.
class AutoPaidBillLine : public Component {
 public:
  Ref<Text> m_KindText;
  Ref<Text> m_AmountText;
};

/// Each morning, pays whatever has been left open too long, and the staff's wages, and shows what was taken.
class AutoPaymentManager : public Component {
 public:
  // Set by the scene.
  Ref<AutoPaidBillsCanvas> m_AutoPaidBillsCanvas;
  /// The wage lines of the hired staff (type `STAFF`), which are charged each morning, each with what it pays for.
  /// Set by the finance step; without staff there are none.
  std::function<std::vector<AutoPaidLine>()> m_WagesDue;

  /// What was taken this morning, in the order paid: only money that moved.
  const std::vector<std::shared_ptr<PlayerPaymentData>>& LastPaid() const { return m_LastPaid; }
  /// What each of those paid for, as the popup lists it.
  const std::vector<std::string>& LastPaidKinds() const { return m_LastKinds; }

  void CheckOverdues();

 private:
  void Start() override;

  void Listed(std::shared_ptr<PlayerPaymentData> record, std::string kind);

  std::vector<std::shared_ptr<PlayerPaymentData>> m_LastPaid;
  std::vector<std::string> m_LastKinds;
};

/// The line of a payment: the amount, in the given colour.
std::string AutoPaidLineText(const PlayerPaymentData& record, Color color);
/// What a payment was for: "Rent of day 3", "Electricity of day 3", "Loan payment of day 3", "Staff wages".
std::string PaymentKindText(const PlayerPaymentData& record);

}  // namespace aisle
