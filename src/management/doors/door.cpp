/*
 * Turns a door leaf a little further each frame towards the rotation that the open flag selects.
 * Key and tap both just flip that flag, while the trigger zone decides whether the key and the
 * prompt respond.
 */
#include "management/doors/door.h"

#include "core/layers.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/ui/text.h"

namespace aisle {

void Door::Start() {
  defaulRot = ToEuler(Leaf().Rotation());
  openRot = defaulRot + Vec3(0, DoorOpenAngle, 0);
}

void Door::Update() {
  const Quat target = Euler(open ? openRot : defaulRot);
  // Capped at 1 so that a long frame ends on the target: with smooth at 2, a frame of 0.6 seconds
  // would give 1.2.
  const float share = std::min(Time::Delta() * smooth, 1.f);
  Leaf().SetRotation(Slerp(Leaf().Rotation(), target, share));
  if (trig && Input::Pressed(Key::E)) open = !open;
  if (trig) ShowPrompt();
}

bool Door::InstantInteract() {
  open = !open;
  if (trig) ShowPrompt();
  return false;
}

void Door::ShowPrompt() const {
  if (txt) txt->SetText(open ? "Close E" : "Open E");
}

void Door::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != tags::kPlayer) return;
  trig = true;
  ShowPrompt();
}

void Door::OnTriggerLeave(Collider& other) {
  if (other.Object().Tag() != tags::kPlayer) return;
  if (txt) txt->SetText(" ");
  trig = false;
}

}  // namespace aisle
