/*
 * Toggles the store from its entrance sign and animates the boards to match. The interaction only
 * changes StoreStatus; the animation listens for that status's event, so it also follows closings
 * that come from elsewhere, such as a new day.
 */
#include "core/store/store_sign.h"

#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"

namespace aisle {

std::string StoreStatusSign::InstantInteractionHint() const {
  return StoreStatus::Instance()->IsOpen() ? "_closeStore" : "_openStore";
}

bool StoreStatusSign::InstantInteract() {
  auto& status = *StoreStatus::Instance();
  status.SetIsOpen(!status.IsOpen());
  OnboardingManager::Complete(OnboardingManager::OpenStore);
  return false;
}

void OpenCloseSignAnimation::Start() {
  auto& status = *StoreStatus::Instance();
  status.onStoreStatusChaned.Add(this, &OpenCloseSignAnimation::ChangeSign);
  // Set at once, without the swap, since nothing has changed yet.
  m_OpenSign->SetActive(status.IsOpen());
  m_CloseSign->SetActive(!status.IsOpen());
}

void OpenCloseSignAnimation::ChangeSign(bool opened) {
  const Ref<SceneObject> shown = opened ? m_OpenSign : m_CloseSign;
  const Ref<SceneObject> hidden = opened ? m_CloseSign : m_OpenSign;
  const Vec3 punch = m_DefaultScale * m_PunchForce;
  m_Swap.Kill();
  // A swap killed halfway can leave a board at an in-between size, so both get a known one before
  // the new sequence starts.
  hidden->SetLocalScale(m_DefaultScale);
  shown->SetLocalScale(Vec3(0));
  m_Swap = Tween::Sequence(*this)
               .Append(Tween::PunchScale(*hidden, punch, m_PunchDuration))
               .Append(Tween::Scale(*hidden, 0, m_ScaleDuration))
               .Call([hidden, shown] {
                 hidden->SetActive(false);
                 shown->SetActive(true);
               })
               .Append(Tween::Scale(*shown, m_DefaultScale, m_ScaleDuration))
               .Append(Tween::PunchScale(*shown, punch, m_PunchDuration))
               .Eased(Ease::Linear);
}

}  // namespace aisle
