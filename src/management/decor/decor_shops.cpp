/*
 * Runs the cards and lists of the wallpaper, floor and ceiling shops from one set of code, with a
 * DecorKind supplying what differs. A viewer spawns a card per item ID, and SetupCard fills it and
 * puts its look up again if it is the saved choice. Buying writes an owned flag; selecting dresses
 * the surface, saves the ID and has the viewer refresh its cards. Ownership and choice are read
 * back from the save when needed, so the cards hold no copy of either.
 */
#include "management/decor/decor_shops.h"

#include "core/catalogue/id_manager.h"
#include "core/money/money_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_manager.h"
#include "goods/pricing/price_manager.h"
#include "management/decor/interior_visual_manager.h"
#include "platform/log.h"
#include "platform/pool.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

template <class Decor>
std::vector<int> IDsOf(const Definitions<Decor>& list) {
  std::vector<int> ids;
  for (const Decor* decor : list) ids.push_back(decor->ID);
  return ids;
}

template <class Card, class Viewer>
DecorSaleItem* Spawn(Viewer& viewer, const Template& from, SceneObject* parent, int id) {
  auto* card = Pool::Spawn<Card>(from, parent);
  if (card) card->Setup(id, viewer);
  return card;
}

}  // namespace

// Item 3 has its owned flag under "Wallpaper3", while the choice has a single key for the whole
// surface. The icon function uses the definition without a null test, so find has to succeed for
// the ID first.
const DecorKind DecorKind::kWallpaper{
    SalesType::WALLPAPER,
    "Wallpaper",
    "ActualWallpaper",
    [](int id) -> const DecorDefinition* { return IDManager::Instance()->WallpaperSO(id); },
    [] { return IDsOf(IDManager::Instance()->Wallpapers()); },
    [](int id) { return IDManager::Instance()->WallpaperSO(id)->WallpaperIcon; },
    &InteriorVisualManager::ChangeWallpaper,
    &InteriorVisualManager::wallMaterial};
const DecorKind DecorKind::kFloor{SalesType::FLOOR,
                                  "Floor",
                                  "ActualFloor",
                                  [](int id) -> const DecorDefinition* { return IDManager::Instance()->FloorSO(id); },
                                  [] { return IDsOf(IDManager::Instance()->Floors()); },
                                  [](int id) { return IDManager::Instance()->FloorSO(id)->FloorIcon; },
                                  &InteriorVisualManager::ChangeFloor,
                                  &InteriorVisualManager::floorMaterial};
// The prefix and the choice key are keys into the save. They must stay spelled as they are, or
// flags and choices already saved would no longer be found.
const DecorKind DecorKind::kCeiling{
    SalesType::CEILING,
    "Ceiling",
    "ActualCelling",
    [](int id) -> const DecorDefinition* { return IDManager::Instance()->CeilingSO(id); },
    [] { return IDsOf(IDManager::Instance()->Ceilings()); },
    [](int id) { return IDManager::Instance()->CeilingSO(id)->CeilingIcon; },
    &InteriorVisualManager::ChangeCeiling,
    &InteriorVisualManager::ceilingMaterial};

// A card.

bool DecorSaleItem::Owned() const {
  // Depends on SetupCard having set the price: it starts at 0, which reads as owned.
  return price <= 0 || SaveBridge::Load<bool>(m_Kind.ownedPrefix + std::to_string(id), false);
}

// The key is tested first because the fallback of -1 equals the id of a card that is not set up,
// which would then pass as chosen.
bool DecorSaleItem::Chosen() const {
  return SaveBridge::KeyExists(m_Kind.choiceKey) && SaveBridge::Load<int>(m_Kind.choiceKey, -1) == id;
}

bool DecorSaleItem::InUse() const {
  if (SaveBridge::KeyExists(m_Kind.choiceKey)) return Chosen();
  // Nothing chosen yet: the surface shows the look that the store was built with.
  const auto* interior = InteriorVisualManager::Find();
  const DecorDefinition* decor = m_Kind.find(id);
  const MaterialPtr* material = interior ? &(interior->*m_Kind.material) : nullptr;
  // Items are told apart by base map alone, so two that share one would both count as in use here.
  return decor && material && *material && decor->BaseMap && (*material)->GetTexture("_BaseMap") == decor->BaseMap;
}

void DecorSaleItem::SetupCard(int productID, DecorViewer& viewer) {
  const DecorDefinition* decor = m_Kind.find(productID);
  if (!decor) return;
  SalesUIElement::Setup(m_Kind.type, productID);
  m_ProductViewer = viewer;
  if (m_ProductIcon) m_ProductIcon->SetSprite(m_Kind.icon(productID));
  // The id and price are set before the calls below, because Owned reads both, and Chosen and
  // Select read the id.
  id = productID;
  price = decor->Cost;
  // The look that the store comes with is nobody's to buy: it says so in the cost's place.
  if (price <= 0 && m_UnitPriceText) m_UnitPriceText->SetText(kIncludedText);
  if (Owned()) UpdateButton();
  // Selecting again applies the saved look to the surface, so building the list also restores it.
  if (Chosen()) Select();
  // Needed although Select refreshes the viewer's cards: this card joins that list only after its
  // setup returns.
  ShowChoice();
  UpdateBuyable();
}

// The parameters only fit the event's signature; the balance is asked for afresh. Without a money
// manager the button is off.
void DecorSaleItem::UpdateBuyable(float /*amount*/, MoneyManager::TransitionType /*type*/) {
  auto* button = buyButton ? buyButton->Get<Button>() : nullptr;
  const auto* money = MoneyManager::Find();
  if (button) button->SetInteractable(money && money->HasMoney(price));
}

void DecorSaleItem::Start() {
  if (auto* money = MoneyManager::Find()) {
    m_MoneyChanges = money->onMoneyTransition.Add(this, &DecorSaleItem::UpdateBuyable);
    money->onDisabled.Add(this, [this] { m_MoneyChanges.Cancel(); }).Until(money->onDisabled);
  }
  // The balance may have moved since the card was set up, while the app was shut.
  UpdateBuyable();
  if (auto* prices = PriceManager::Find()) {
    m_CostChanges = prices->onCostsChanged.Add(this, &DecorSaleItem::CostChanged);
    prices->onDisabled.Add(this, &DecorSaleItem::OnPriceManagerDisabled).Until(prices->onDisabled);
  }
}

void DecorSaleItem::OnDestroy() {
  if (PriceManager::Find()) m_CostChanges.Cancel();
}

void DecorSaleItem::CostChanged(const std::vector<int>& /*products*/) {
  if (m_PriceChangeIndicator) m_PriceChangeIndicator->Object().SetActive(false);
}

void DecorSaleItem::OnPriceManagerDisabled() { m_CostChanges.Cancel(); }

void DecorSaleItem::Buy() {
  if (!SaveManager::Find() || !MoneyManager::Find()) return;
  if (SaveManager::Instance()->Progression->Money < price) return;
  // Save comes after the flag and the payment, so that neither is left out of it. ShowChoice needs
  // the flag too, as it reads it back through Owned.
  SaveBridge::Save(m_Kind.ownedPrefix + std::to_string(id), true);
  MoneyManager::Instance()->MoneyTransition(-price, MoneyManager::TransitionType::UPGRADE_COSTS);
  SaveManager::Instance()->Save();
  UpdateButton();
  ShowChoice();
}

void DecorSaleItem::Select() {
  auto* interior = InteriorVisualManager::Find();
  const DecorDefinition* decor = m_Kind.find(id);
  // Returning before the save keeps an ID without a definition from being stored as the choice.
  if (!interior || !decor) return;
  (interior->*m_Kind.apply)(decor->BaseMap, decor->NormalMap, decor->AmbientOclussionMap, decor->HeightMap);
  SaveBridge::Save(m_Kind.choiceKey, id);
  if (m_ProductViewer) m_ProductViewer->ShowChoice();
}

// Shows the select button even for the item in use, so ShowChoice has to run afterwards to hide it
// again.
void DecorSaleItem::UpdateButton() {
  // Paid for once: the cost would read as a price still to pay.
  if (price > 0 && m_UnitPriceText) m_UnitPriceText->SetText(kOwnedText);
  if (buyButton) buyButton->SetActive(false);
  if (selectButton) selectButton->SetActive(true);
}

void DecorSaleItem::ShowChoice() {
  const bool inUse = Owned() && InUse();
  if (m_InUseMarker) m_InUseMarker->SetActive(inUse);
  if (selectButton && Owned()) selectButton->SetActive(!inUse);
}

void WallpaperSaleItem::Setup(int productID, WallViewer& productViewer) { SetupCard(productID, productViewer); }
void FloorSaleItem::Setup(int productID, FloorViewer& productViewer) { SetupCard(productID, productViewer); }
void CeilingSaleItem::Setup(int productID, CeilingViewer& productViewer) {
  // Reads the key directly, as Chosen compares with id, which SetupCard has yet to set.
  const bool applies = SaveBridge::KeyExists(DecorKind::kCeiling.choiceKey) &&
                       SaveBridge::Load<int>(DecorKind::kCeiling.choiceKey, -1) == productID;
  SetupCard(productID, productViewer);
  if (applies) Log::Info("Selling Setted");
}

// The lists.

void DecorViewer::SpawnUnlockedProducts() {
  m_Cards.clear();
  if (!IDManager::Find()) return;
  for (const int item : Kind().ids()) {
    if (DecorSaleItem* card = SpawnCard(item)) m_Cards.emplace_back(*card);
  }
}

void DecorViewer::ShowChoice() const {
  for (const auto& card : m_Cards) {
    if (card) card->ShowChoice();
  }
}

// A viewer's card class must share its Kind(): the IDs come from the viewer's kind, and the card
// looks them up in its own.
DecorSaleItem* WallViewer::SpawnCard(int id) {
  return Spawn<WallpaperSaleItem>(*this, m_CardTemplate, m_Content.Get(), id);
}
DecorSaleItem* FloorViewer::SpawnCard(int id) {
  return Spawn<FloorSaleItem>(*this, m_CardTemplate, m_Content.Get(), id);
}
DecorSaleItem* CeilingViewer::SpawnCard(int id) {
  return Spawn<CeilingSaleItem>(*this, m_CardTemplate, m_Content.Get(), id);
}

}  // namespace aisle
