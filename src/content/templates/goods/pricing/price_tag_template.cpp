#include "content/templates/goods/pricing/price_tag_template.h"

#include "content/art/goods/pricing/price_tag_art.h"
#include "content/art/kit/materials.h"
#include "content/screens/kit/widget.h"
#include "core/layers.h"
#include "goods/pricing/price_tag.h"
#include "platform/physics/collider.h"
#include "platform/rendering.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

using namespace theme;

constexpr Vec2 kPrintSize{460, 180};  ///< Canvas units on the card's face, in its proportions.
constexpr float kBandHeight = 18;  ///< The store's orange strip along the top.
/// The price takes the card's whole width: "$12.90" is printed at about 130 units, 3 cm, so it reads from 1.5 m away
/// at 12 px on a 720-line screen. Longer prices shrink to fit.
constexpr float kPriceSize = 140;
constexpr float kDrawDistance = 9;  ///< Metres: further away it is a blur of a few pixels anyway.

}  // namespace

Ref<PriceTag> BuildPriceTag(SceneObject& parent, Vec3 localPosition, Quat localRotation, float lean) {
  const Vec3 size = art::kPriceTagSize;
  SceneObject& object = parent.AddChild("Price tag", localPosition);
  object.SetLocalRotation(localRotation).SetLayer(layers::kInteractable);
  SceneObject& leaning = object.AddChild("Card", {}, Euler(lean, 0, 0));
  auto& holder = leaning.Add<Renderer>(art::PriceTagHolder(), art::Matte());
  object.Add<Highlightable>().m_RenderersToHighlight = {&holder};
  // A little larger than the card, so that it is easy to aim at over a full shelf.
  object.Add<BoxCollider>(size + Vec3(0.05f, 0.035f, 0.01f));
  auto& tag = object.Add<PriceTag>();

  const auto print = ui::Sign(leaning, "Print", kPrintSize, size.x * 0.96f, {0, 0, -size.z / 2 - 0.0015f});
  print->SetDrawDistance(kDrawDistance);
  const auto card = print.Swatch(kWhite, 18).Stretch().AsColumn(0);
  card.Group("Band").Filled(palette::kOrange, {18, 18, 0, 0}).Height(kBandHeight).AlignSelf(Align::Stretch);
  const auto price = card.Label({FontFace::Black, kPriceSize, palette::kInk}, PriceTag::kNoPrice).Grow().Centred();
  price->SetRich(false);
  price.Fitted(60);
  tag.m_PriceText = price;
  object.SetActive(false);  // Until its slot holds something.
  return tag;
}

}  // namespace aisle
