#pragma once

#include <deque>

#include "platform/scene.h"

namespace aisle {

class CanvasGroup;
class Text;

/// On the game screen after a licence is bought: the products that it brings. Purchases that come while it shows
/// wait their turn.
class NewProductLicenseCanvas : public Component {
 public:
  // Set by the scene.
  Ref<CanvasGroup> m_NewProductsMenu;  ///< The panel, on an object of its own.
  Ref<SceneObject> m_NewProductsContent;
  Ref<Text> m_FirstProductName;
  Template m_ProductNameTemplate;  ///< A further product's label.
  float m_ProductTypeTextSize = 1.2f;
  Color m_ProductTypeColor;
  float m_FadeInDuration = 0.3f;
  float m_WindowLifetime = 5;  ///< Real seconds from the start of the fade-in.
  float m_FadeOutDuration = 0.4f;
  float m_LicenseQueueInterval = 0.5f;  ///< Real seconds between two queued popups.

  bool Showing() const { return m_AlreadyEnabled; }
  size_t Queued() const { return m_PurchasedLicenseQueue.size(); }
  int ShownLicense() const { return m_ShownLicense; }

  void OnProductLicensePurchased(int id);
  void ResetContent();

 private:
  void Start() override;
  std::string ProductLine(const struct ProductSO& product, float fontSize) const;

  std::vector<Ref<SceneObject>> m_ProductNames;
  bool m_AlreadyEnabled = false;
  std::deque<int> m_PurchasedLicenseQueue;
  int m_ShownLicense = -1;
};

/// A short notice on the game screen after a licence is bought. Purchases that come while it shows wait their turn.
class PurchasedLicenseIndicator : public Component {
 public:
  // Set by the scene.
  Ref<CanvasGroup> m_CanvasGroup;
  Ref<Text> m_Text;
  float m_FadeInDuration = 0.3f;
  float m_FadeOutDuration = 0.4f;
  float m_TextLifetime = 3;
  float m_QueueInterval = 0.5f;

  bool Showing() const { return m_AlreadyEnabled; }

  void OnPurchasedLicense(int id);
  void FinishCanvasPopup();

 private:
  void Start() override;

  bool m_AlreadyEnabled = false;
  std::deque<int> m_PurchasedLicenseQueue;
};

}  // namespace aisle
