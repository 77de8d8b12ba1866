#include "playtest/keeper/keeper.h"

#include <cmath>

#include "core/catalogue/id_manager.h"
#include "core/layers.h"
#include "core/day/daily_statistics_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/store/store_level_manager.h"
#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_customer.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/shoppers/customer_manager.h"
#include "customers/staff/employee_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/cart/cart_item.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/licences/product_license_manager.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/market/furnitures_viewer.h"
#include "goods/market/product_viewer.h"
#include "content/art/checkout/counter_art.h"
#include "content/art/store_plan.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/pricing/setting_price_canvas.h"
#include "management/finance/bills_tab.h"
#include "management/finance/daily_statistics_screen.h"
#include "management/finance/expenses_manager.h"
#include "management/decor/decor_shops.h"
#include "management/licences/license_item.h"
#include "management/sections/section_rows.h"
#include "management/staff/staff_items.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/ui.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "playtest/shopper/ground.h"
#include "core/save/save_manager.h"
#include "player/carrying/throwable.h"
#include "playtest/checkout/counter_hands.h"
#include "playtest/driver/screen.h"
#include "playtest/goods/desk_hands.h"
#include "playtest/goods/shop_hands.h"
#include "playtest/keeper/lessons.h"

namespace aisle::playtest {
namespace {

constexpr size_t kMostPassedOver = 2;  ///< Boxes out of reach before the keeper leaves the rest for later.
constexpr int kMostBoxesOrdered = 10;   ///< At a time, so that the delivery does not bury the bay.
constexpr float kServingPatience = 40;  ///< Seconds for a customer at the belt to lay out its goods and pay.
/// Of a greedy keeper's prices: how far from the fair profit towards the most that any customer pays.
constexpr float kGreed = 0.9f;
/// Over the reserve, before the keeper buys what the store could do without for now: a section while the floor
/// still has room, the storage room, a new look.
constexpr float kAmpleMargin = 250;
constexpr int kSecondCounterLevel = 8;  ///< About when one counter's queue grows long at the busy hours.

float Balance() { return MoneyManager::Find()->Money(); }
DayCycleManager& Clock() { return *DayCycleManager::Find(); }
BoxInteraction& BoxMode() { return *Scenes::FindFirst<BoxInteraction>(Include::Inactive); }
Box* Carried() { return BoxMode().Enabled() ? BoxMode().CarriedBox() : nullptr; }
const ProductSO* ProductOf(int id) { return IDManager::Find()->ProductSO(id); }
int SlotRoom(const ProductSO& product) { return product.GridLayoutInStorage.productCount; }
int BoxUnits(const ProductSO& product) { return product.GridLayoutInBox.productCount; }

std::vector<DisplaySlot*> AllSlots() {
  std::vector<DisplaySlot*> slots;
  for (const auto& display : DisplayManager::Find()->Displays()) {
    for (const auto& slot : display->DisplaySlots()) slots.push_back(slot);
  }
  return slots;
}

bool Fits(const DisplaySlot& slot, const ProductSO& product) {
  return slot.Display() && slot.Display()->DisplayType() == product.ProductDisplayType;
}

/// The slots that the product holds, or is labelled on.
std::vector<DisplaySlot*> SlotsOf(int product) {
  std::vector<DisplaySlot*> slots;
  for (DisplaySlot* slot : AllSlots()) {
    if (slot->ProductID() == product) slots.push_back(slot);
  }
  return slots;
}

/// Units that would still fit on the product's slots, or else on a free slot of its kind that no other product has
/// claimed yet.
int Room(const ProductSO& product, std::vector<const DisplaySlot*>* claimed = nullptr) {
  int room = 0;
  const auto slots = SlotsOf(product.ID);
  for (const DisplaySlot* slot : slots) room += SlotRoom(product) - slot->Data()->FirstItemCount();
  if (slots.empty()) {
    for (const DisplaySlot* slot : AllSlots()) {
      if (slot->Data()->HasLabel() || !Fits(*slot, product)) continue;
      if (claimed && std::ranges::count(*claimed, slot) > 0) continue;
      if (claimed) claimed->push_back(slot);
      return SlotRoom(product);
    }
  }
  return room;
}

/// Units already on their way to the shelves: in loose boxes.
int InBoxes(int product) {
  int units = 0;
  for (const auto& box : Scenes::Root().ComponentsBelow<Box>()) {
    if (box->Product() && box->Product()->ID == product && !Pool::IsWaiting(box->Object())) {
      units += box->Data()->ProductCount;
    }
  }
  return units;
}

void StandUp(Shopper& me) {
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

bool CanPress(const Button* button) { return button && button->Object().IsActive() && button->Usable(); }

// The shop floor.

Box* NearestBoxWithGoods(const Shopper& me, const std::vector<const Box*>& passedOver) {
  Box* best = nullptr;
  for (const auto& box : Scenes::Root().ComponentsBelow<Box>()) {
    if (std::ranges::count(passedOver, box.Get()) > 0) continue;
    if (!box->Product() || box->Data()->ProductCount == 0 || box->Racked() || Pool::IsWaiting(box->Object())) continue;
    if (Room(*box->Product()) == 0) continue;
    if (!best || FlatDistance(box->Object().Position(), me.Feet()) < FlatDistance(best->Object().Position(), me.Feet())) {
      best = box;
    }
  }
  return best;
}

/// The slot to fill from a box: one that holds the product and has room, or else a free one of its kind.
DisplaySlot* SlotToFill(const ProductSO& product) {
  for (DisplaySlot* slot : SlotsOf(product.ID)) {
    if (!slot->Full()) return slot;
  }
  for (DisplaySlot* slot : AllSlots()) {
    if (!slot->Data()->HasLabel() && Fits(*slot, product)) return slot;
  }
  return nullptr;
}


/// The counter that the keeper serves at: the first that no cashier sits at.
Checkout* Unstaffed() {
  for (const auto& counter : CheckoutManager::Find()->Pieces()) {
    if (counter && !counter->HasCashier()) return counter.Get();
  }
  return nullptr;
}

/// Customers stand in the way now and then: the keeper waits for them to pass, or steps aside.
/// As a player does it: when something steps in the way, or the button does not come up, it tries from elsewhere.
bool TryUse(Driver& play, Shopper& me, Target target, int attempts = 3) {
  // The hint may be on its way out as a customer steps in front: it is touched only while it is shown.
  const auto shown = [] {
    const auto* hints = InteractionHintsManager::Find();
    auto* button = hints ? hints->ButtonOf(InputActionID::USE) : nullptr;
    return button && CanTap(button->Object()) ? &button->Object() : nullptr;
  };
  // Where it stands on the screen, once it has stood still for a frame.
  std::optional<Vec2> spot;
  const auto steady = [&] {
    SceneObject* button = shown();
    const std::optional<Vec2> now = button ? FindTouchSpot(*button).point : std::nullopt;
    const bool still = now && spot && glm::distance(*now, *spot) < 1;
    spot = now;
    return still;
  };
  for (int attempt = 0; attempt < attempts; ++attempt) {
    spot.reset();
    if (me.TryApproach(target) && play.WaitAtMost(2, steady)) {
      play.TapAt(*spot);
      return true;
    }
    me.PushStick({play.Dice().Range(-1.f, 1.f), -0.6f}, 0.6f);
  }
  return false;
}

/// A loose box within reach that may close the way: it is picked up and thrown into the shop, as a player would.
bool ThrowABoxAside(Driver& play, Shopper& me) {
  constexpr float kReach = 1.8f;
  Box* nearest = nullptr;
  for (const auto& box : Scenes::Root().ComponentsBelow<Box>()) {
    if (box->Racked() || Pool::IsWaiting(box->Object())) continue;
    const float distance = FlatDistance(box->Object().Position(), me.Feet());
    if (distance < kReach && (!nearest || distance < FlatDistance(nearest->Object().Position(), me.Feet()))) {
      nearest = box;
    }
  }
  if (!nearest || !TryUse(play, me, *nearest, 1) || !play.WaitAtMost(3, [&] { return Carried() == nearest; })) {
    return false;
  }
  play.Say("a box stands in the way: throw it aside");
  me.Face(0, -10);
  play.Wait(0.4f);
  if (me.Offered(InputActionID::THROW)) me.Press(InputActionID::THROW);
  play.WaitAtMost(3, [] { return !Carried(); });
  me.WaitUntilFree();
  return true;
}

bool WalkRound(Driver& play, Shopper& me, Vec3 to) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    const std::string trouble = me.TryWalkTo(to);
    if (trouble.empty()) return true;
    play.Note("on the way: ", trouble);
    if (attempt == 2 && !Carried() && me.IsFree()) ThrowABoxAside(play, me);
    play.Wait(1);
    // Out of a corner that the map of the floor thinks closed: a step each way in turn.
    constexpr std::array<Vec2, 5> kWays{{{0, -1}, {1, 0}, {-1, 0}, {0, 1}, {0.7f, -0.7f}}};
    me.PushStick(kWays[static_cast<size_t>(attempt)], 0.8f);
  }
  return false;
}

/// Holds Use at what is aimed at until `done`, or until nothing comes of it.
void HoldUseUntil(Driver& play, Shopper& me, const std::function<int()>& progress, const Driver::Condition& done) {
  if (!play.WaitAtMost(2, [&] { return me.Offered(InputActionID::USE); })) return;
  int before = progress();
  for (int still = 0; !done() && still < 2 && me.Offered(InputActionID::USE);) {
    me.Hold(InputActionID::USE, 1);
    const int now = progress();
    still = now == before ? still + 1 : 0;
    before = now;
  }
  play.Wait(0.3f);
}

FurnitureBoxInteraction& FurnitureBoxMode() { return *Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive); }
bool Moving() { return FurniturePlacer::Instance()->MovedFurniture() != nullptr; }

/// An unlocked product that no slot holds or is labelled for, and that no free slot of its kind could take.
const ProductSO* WithoutAPlace() {
  for (const int id : ProductLicenseManager::Find()->UnlockedProducts()) {
    const ProductSO* product = ProductOf(id);
    if (product && SlotsOf(id).empty() && !SlotToFill(*product)) return product;
  }
  return nullptr;
}

const DisplaySO* CheapestDisplay(DisplayType type) {
  const DisplaySO* best = nullptr;
  for (const FurnitureSO* piece : IDManager::Find()->Furnitures()) {
    const auto* display = dynamic_cast<const DisplaySO*>(piece);
    if (display && display->DisplayType == type && (!best || display->Cost < best->Cost)) best = display;
  }
  return best;
}

/// Where a new piece is set down, and which way it faces: the direction of its +Z, its back.
struct Place {
  Vec3 at;
  float yaw = 0;
};

Vec3 Facing(float yaw) { return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}; }

/// The floor that a rectangle in a piece's own space covers, with the piece at `at` and turned by a multiple of 90.
Rect OnTheFloor(Rect local, Vec3 at, float yaw) {
  const Vec3 forward = Facing(yaw);
  const Vec3 right{forward.z, 0, -forward.x};
  Rect world{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec3 point = at + right * corner.x + forward * corner.y;
    world.min = glm::min(world.min, Vec2(point.x, point.z));
    world.max = glm::max(world.max, Vec2(point.x, point.z));
  }
  return world;
}

Rect Grown(Rect rect, float by) { return {rect.min - Vec2(by), rect.max + Vec2(by)}; }

/// The floor that a counter is no use without, in its own space: its customers' side (-Z) with the queue that runs
/// off along -X, and behind it room for the cashier and for the keeper to walk round to that side.
Rect CounterFloor() {
  namespace counter = art::counter;
  const Vec2 half(counter::kSize.x / 2, counter::kSize.z / 2);
  constexpr float kQueueRoom = 0.4f;  ///< Beyond the last place in the queue.
  constexpr float kBehind = 0.8f;     ///< Behind where the cashier stands.
  return {{counter::kQueue.back().x - kQueueRoom, -half.y - 1.2f}, {half.x + 0.1f, counter::kCashierStand.z + kBehind}};
}

Rect CounterFloorOf(const Checkout& counter) {
  return OnTheFloor(CounterFloor(), counter.Object().Position(), YawOf(counter.Object().Forward()));
}

/// Where a new piece might stand: along the back wall and the far side wall of the shop as it is now, clear of the
/// counters, their queues, the computer and the fronts of the displays, so that no aisle or shelf is closed off and
/// customers keep room to pass.
std::vector<Place> FloorSpots() {
  const Rect floor = plan::ShopFloor(SaveManager::Find()->Progression->StoreUpgradeLevel);
  constexpr float kFromWall = 0.9f;
  constexpr float kStep = 1.2f;
  constexpr float kClearOfTheFront = 4;
  std::vector<Place> spots;
  for (float x = floor.max.x - kFromWall; x >= 1.2f; x -= kStep) spots.push_back({{x, 0, floor.max.y - kFromWall}});
  for (float z = floor.max.y - kFromWall - kStep; z >= kClearOfTheFront; z -= kStep) {
    spots.push_back({{floor.max.x - kFromWall, 0, z}});
  }
  const Vec3 computer = Scenes::FindFirst<Computer>()->Object().Position();
  // Nor in front of a display that stands already: its customers would find it barred. A piece's front is its -Z side.
  constexpr float kInFront = 0.9f;
  constexpr float kKeepOff = 1.2f;
  std::vector<Vec3> fronts;
  for (const auto& display : DisplayManager::Find()->Displays()) {
    if (display) fronts.push_back(display->Object().Position() - display->Object().Forward() * kInFront);
  }
  std::erase_if(spots, [&](const Place& spot) {
    return FlatDistance(computer, spot.at) < 2.2f ||
           std::ranges::any_of(fronts, [&](Vec3 front) { return FlatDistance(front, spot.at) < kKeepOff; }) ||
           std::ranges::any_of(CheckoutManager::Find()->Pieces(), [&](const auto& counter) {
             return FlatDistance(counter->Object().Position(), spot.at) < 2.8f ||
                    CounterFloorOf(*counter).Contains({spot.at.x, spot.at.z});
           });
  });
  return spots;
}

/// Whether a counter at the place would have all the floor that it needs: within the walls, out of the entrance and
/// the doors, clear of the computer, of the other counters' queues, and of the pieces and boxes that stand about, with
/// room to pass between.
bool RoomForACounter(const Place& place, Rect floor, Vec3 computerStand) {
  const Rect needs = OnTheFloor(CounterFloor(), place.at, place.yaw);
  constexpr float kFromWalls = 0.1f;
  constexpr float kPassage = 0.7f;  ///< Between what the counter needs and the next piece.
  if (needs.min.x < floor.min.x + kFromWalls || needs.min.y < floor.min.y + kFromWalls ||
      needs.max.x > floor.max.x - kFromWalls || needs.max.y > floor.max.y - kFromWalls) {
    return false;
  }
  for (const Rect& clear : plan::kKeepClear) {
    if (Grown(clear, kPassage).Overlaps(needs)) return false;
  }
  if (Grown(needs, kPassage).Contains({computerStand.x, computerStand.z})) return false;
  for (const auto& counter : CheckoutManager::Find()->Pieces()) {
    if (counter && Grown(CounterFloorOf(*counter), kPassage).Overlaps(needs)) return false;
  }
  const auto clear = [&](Rect rect, LayerMask layers) {
    const Vec2 centre = rect.Centre();
    const Vec2 size = rect.Size();
    return Physics::Overlapping(Volume::Box({centre.x, 0.9f, centre.y}, {size.x, 1.4f, size.y}), layers,
                                Triggers::Ignore)
        .empty();
  };
  return clear(needs, LayerMask{layers::kWall, layers::kInteractable}) &&
         clear(Grown(needs, kPassage), LayerMask{layers::kFurniture, layers::kBox});
}

/// Where a second counter might stand, nearest the first, each turned so that its queue and its cashier have room.
std::vector<Place> CounterPlaces() {
  constexpr size_t kMostTried = 6;
  constexpr float kStep = 0.5f;
  const Rect floor = plan::ShopFloor(SaveManager::Find()->Progression->StoreUpgradeLevel);
  const Vec3 computerStand = Scenes::FindFirst<Computer>()->Object().ToWorld({0, 0, -1.1f});
  const auto& counters = CheckoutManager::Find()->Pieces();
  const Vec3 first = !counters.empty() && counters.front() ? counters.front()->Object().Position()
                                                           : plan::OnGround(floor.Centre());
  std::vector<Place> all;
  for (float x = floor.min.x + kStep; x < floor.max.x; x += kStep) {
    for (float z = floor.min.y + kStep; z < floor.max.y; z += kStep) {
      for (const float yaw : {0.f, 90.f, 180.f, -90.f}) all.push_back({{x, 0, z}, yaw});
    }
  }
  std::ranges::stable_sort(all, {}, [&](const Place& place) { return FlatDistance(place.at, first); });
  std::vector<Place> places;
  for (const Place& place : all) {
    if (places.size() >= kMostTried) break;
    if (RoomForACounter(place, floor, computerStand)) places.push_back(place);
  }
  return places;
}

/// What the units on the shelves and in the boxes would cost at the market today.
float StockValue() {
  auto& prices = *PriceManager::Find();
  float value = 0;
  for (DisplaySlot* slot : AllSlots()) {
    if (slot->HasProduct()) value += prices.CurrentCost(slot->ProductID()) * static_cast<float>(slot->Data()->FirstItemCount());
  }
  for (const auto& box : InventoryManager::Find()->Boxes()) {
    if (box->ProductCount > 0) value += prices.CurrentCost(box->ProductID) * static_cast<float>(box->ProductCount);
  }
  return value;
}

/// Whether a product on the shelves has room for a box more than is on its way.
bool ShelvesRunLow() {
  for (DisplaySlot* slot : AllSlots()) {
    const ProductSO* product = slot->Data()->HasLabel() ? ProductOf(slot->ProductID()) : nullptr;
    if (product && Room(*product) - InBoxes(product->ID) >= BoxUnits(*product)) return true;
  }
  return false;
}

}  // namespace

Keeper::Keeper(Driver& play, Manner manner) : m_Play(play), m_Me(play), m_Manner(manner) {}

DayLog Keeper::PlayTheFirstDay() {
  m_Play.Say("start a new game, and follow the first day's lessons");
  m_Me.StartTutorial();
  m_Me.WaitUntilFree();
  m_MorningBalance = Balance();
  m_MorningStock = StockValue();
  auto& tutorial = *OnboardingManager::Find();
  for (int lessons = 0; !tutorial.Completed(); ++lessons) {
    m_Play.Expect(lessons < 3 * OnboardingManager::StepCount, "the lessons end");
    Learn(m_Play, m_Me, tutorial.Step());
  }
  m_Me.Press(InputActionID::CANCEL);
  m_Me.WaitUntilFree();
  ReadTheTips(m_Play);
  m_Play.Say("the lessons are over; on with the first day");
  DayLog log{.day = Clock().CurrentDay()};
  // The lessons served two customers: they count with the day.
  m_ServedToday = 2;
  CountSales();
  if (m_Manner != Manner::IDLE) {
    // The sign is turned while the shelves are filled: whoever is inside already is served first.
    m_Me.SetStoreOpen(false);
    ServeTheQueue();
    if (SitAtTheComputer()) {
      OrderWhatIsShort();
      StandUp(m_Me);
    }
    StockTheShelves();
    PriceTheShelves();
    m_Me.SetStoreOpen(true);
  }
  ServeUntilClosing();
  return CloseTheDay(std::move(log));
}

DayLog Keeper::PlayADay() {
  DayLog log{.day = Clock().CurrentDay()};
  m_ServedToday = 0;
  CountSales();
  m_Play.Say("day ", log.day, ": the morning, with ", Extensions::ToMoneyText(Balance()), " in the till");
  if (m_Manner != Manner::IDLE) {
    Morning(log);
    SetUpNewDisplays();
    StockTheShelves();
    PriceTheShelves();
  }
  m_Me.SetStoreOpen(true);
  ServeUntilClosing();
  return CloseTheDay(std::move(log));
}

void Keeper::Morning(DayLog& log) {
  if (!SitAtTheComputer()) return;
  PayBills();
  OrderWhatIsShort();
  BuyWhatTheMoneyAllows(log);
  StandUp(m_Me);
}

void Keeper::PayBills() {
  SceneObject& window = OpenApp(m_Play, "Bills");
  auto& bills = m_Play.Find<BillsTab>();
  for (int paid = 0; paid < 20; ++paid) {
    BillItem* due = nullptr;
    for (const auto& items : {bills.BillItems(), bills.RentItems()}) {
      for (const auto& item : items) {
        if (!due && item && CanPress(item->Object().ComponentBelow<Button>())) due = item;
      }
    }
    if (!due) break;
    m_Play.Note("pay ", Extensions::ToMoneyText(due->Data()->Amount));
    m_Play.TapText("Pay", &due->Object());
  }
  (void)window;
  CloseApp(m_Play, "Bills");
}

float Keeper::Reserve() const {
  // Two days of rent and wages, and a morning's stock.
  const auto& roster = *EmployeeManager::Find();
  float wages = 0;
  for (const auto& cashier : roster.CashiersData()) {
    if (const auto* setup = IDManager::Find()->CashierSO(cashier)) wages += setup->DailyWage;
  }
  for (const auto& restocker : roster.RestockersData()) {
    if (const auto* setup = IDManager::Find()->RestockerSO(restocker)) wages += setup->DailyWage;
  }
  return 2 * (ExpensesManager::Find()->RentAmount() + wages) + 120;
}

void Keeper::OrderWhatIsShort() {
  auto& cart = *Scenes::FindFirst<MarketShoppingCart>(Include::Inactive);
  // The market takes orders until 8 PM: from 7 the keeper leaves it for the morning, lest the cart is still being
  // filled when it closes.
  constexpr int kLastOrderHour = 7;
  const bool evening = !Clock().AM() && Clock().CurrentHour() >= kLastOrderHour && Clock().CurrentHour() < 12;
  if (cart.TooLateToOrderGoods() || evening) return;
  SceneObject& window = OpenApp(m_Play, "Market");
  auto& viewer = *window.ComponentsBelow<ProductViewer>(Include::Inactive).front();
  m_Play.WaitUntil(
      "the market lists products", [&] { return !viewer.SalesItems().empty(); }, 2);
  auto& prices = *PriceManager::Find();
  // A line left in the cart from before is taken out: the keeper orders afresh.
  while (!cart.CartItems().empty()) m_Play.Tap(FindNamed(cart.CartItems().front()->Object(), "Remove"));
  constexpr float kMostShipping = 25;
  float budget = Balance() - 2 * ExpensesManager::Find()->RentAmount() - kMostShipping;
  int ordered = 0;
  std::vector<const DisplaySlot*> claimed;
  for (const auto& card : viewer.SalesItems()) {
    const ProductSO& product = card->Product();
    const int boxes = (Room(product, &claimed) - InBoxes(product.ID)) / BoxUnits(product);
    if (boxes <= 0 || SlotToFill(product) == nullptr) continue;
    const float boxCost = prices.CurrentCost(product.ID) * static_cast<float>(BoxUnits(product));
    const int affordable = std::min({boxes, static_cast<int>(budget / boxCost), kMostBoxesOrdered - ordered});
    if (affordable <= 0) continue;
    while (card->ItemCount() < affordable) m_Play.Tap(card->Object().Find("Count/More"));
    while (card->ItemCount() > affordable) m_Play.Tap(card->Object().Find("Count/Fewer"));
    m_Play.Tap(card->Object().Find("Add to cart"));
    budget -= boxCost * static_cast<float>(affordable);
    ordered += affordable;
  }
  if (ordered > 0 && !cart.TooLateToOrderGoods() && CanPress(cart.m_PurchaseButton)) {
    m_Play.Say("order ", ordered, " boxes for ", Extensions::ToMoneyText(cart.OrderTotalPrice()));
    m_Play.TapText("Order now", &window);
  } else if (ordered > 0) {
    m_Play.Say("the order of ", ordered, " boxes comes to more than the till holds: leave it");
    while (!cart.CartItems().empty()) m_Play.Tap(FindNamed(cart.CartItems().front()->Object(), "Remove"));
  }
  CloseApp(m_Play, "Market");
}

void Keeper::BuyWhatTheMoneyAllows(DayLog& log) {
  const float before = Balance();
  const auto spendable = [&](float cost) { return Balance() - cost >= Reserve(); };

  // A cashier first: the keeper is then free to keep the shelves full.
  if (EmployeeManager::Find()->CashiersData().empty()) {
    SceneObject& window = OpenApp(m_Play, "Staff");
    for (const auto& row : window.ComponentsBelow<CashierItem>()) {
      if (row->Hired() || !row->HireRule() || !spendable(row->m_CashierSetup->HiringCost)) continue;
      m_Play.Tap(row->m_HireButton->Object());
      log.purchases.push_back("cashier " + row->m_CashierSetup->CashierName);
      break;
    }
    CloseApp(m_Play, "Staff");
  }

  // Then a place for each product that has none: a display of its kind.
  if (const ProductSO* homeless = WithoutAPlace(); homeless && !m_FloorFull) {
    const DisplaySO* display = CheapestDisplay(homeless->ProductDisplayType);
    if (display && spendable(display->Cost)) BuyAPiece(log, *display);
  }

  // Then a licence, for more to sell, once every product has its place.
  if (!WithoutAPlace()) {
    OpenApp(m_Play, "Licences");
    for (const auto& row : m_Play.Find<LicensesTab>().LicenseItems()) {
      if (row->Purchased() || !CanPress(row->m_PurchaseButton)) continue;
      const auto& all = ProductLicenseManager::Find()->Licenses();
      const auto licence = std::ranges::find(all, row->LicenseID(), &ProductLicenseSO::ID);
      if (licence == all.end() || !spendable((*licence)->PurchasingCost)) break;
      const int id = row->LicenseID();
      m_Play.TapText("Buy licence", &row->Object());
      log.purchases.push_back(Concat("licence ", id));
      break;
    }
    CloseApp(m_Play, "Licences");
  }

  // Then room to grow: at once when the floor is full, and before that once the money is ample, so that the next
  // display finds a place.
  {
    const SectionSO* next = IDManager::Find()->SectionSO(SaveManager::Find()->Progression->StoreUpgradeLevel + 1);
    if (next && (m_FloorFull ? spendable(next->Cost) : spendable(next->Cost + kAmpleMargin))) {
      SceneObject& growth = OpenApp(m_Play, "Growth");
      const auto rows = growth.ComponentsBelow<GrowthSectionItem>();
      if (!rows.empty() && CanPress(rows.front()->m_PurchaseButton)) {
        m_Play.Tap(rows.front()->m_PurchaseButton->Object());
        log.purchases.push_back(Concat("section ", SaveManager::Find()->Progression->StoreUpgradeLevel));
        m_FloorFull = false;
      }
      CloseApp(m_Play, "Growth");
    }
  }

  // Once the store draws queues, a second counter, and a cashier for it; on a full floor it waits for the next
  // section, as a display does, or it would be bought and sold back at half its cost every morning.
  const auto& counters = CheckoutManager::Find()->Pieces();
  if (StoreLevelManager::Find()->CurrentLevel() >= kSecondCounterLevel && counters.size() < 2 && m_ToUnbox.empty() &&
      !m_FloorFull) {
    for (const FurnitureSO* piece : IDManager::Find()->Furnitures()) {
      if (dynamic_cast<const CheckoutSO*>(piece) && spendable(piece->Cost + kAmpleMargin)) {
        BuyAPiece(log, *piece);
        break;
      }
    }
  }
  const auto& roster = *EmployeeManager::Find();
  if (!roster.CashiersData().empty() && roster.CashiersData().size() < counters.size()) {
    SceneObject& window = OpenApp(m_Play, "Staff");
    for (const auto& row : window.ComponentsBelow<CashierItem>()) {
      if (row->Hired() || !row->HireRule() || !spendable(row->m_CashierSetup->HiringCost)) continue;
      m_Play.Tap(row->m_HireButton->Object());
      log.purchases.push_back("cashier " + row->m_CashierSetup->CashierName);
      break;
    }
    CloseApp(m_Play, "Staff");
  }

  // Then the storage room, and its sections as the level allows.
  BuyStorage(log, spendable);
  // And, on a day that brought nothing else, a new look for the store.
  if (log.purchases.empty()) BuyALook(log, spendable);
  Invested(log, before);
}

void Keeper::BuyStorage(DayLog& log, const std::function<bool(float)>& spendable) {
  auto& storage = *SaveManager::Find()->Storage;
  const StorageSO* next = IDManager::Find()->StorageSO(storage.StorageLevel + 1);
  const float cost = !storage.Purchased ? Scenes::FindFirst<StorageTab>(Include::Inactive)->m_Cost : next ? next->Cost : 0;
  if ((storage.Purchased && !next) || !spendable(cost + kAmpleMargin)) return;
  SceneObject& window = OpenApp(m_Play, "Storage");
  if (!storage.Purchased) {
    if (CanPress(Scenes::FindFirst<StorageTab>(Include::Inactive)->m_PurchaseButton)) {
      m_Play.TapText("Buy the storage room", &window);
      if (storage.Purchased) log.purchases.emplace_back("storage room");
    }
  } else if (const auto rows = window.ComponentsBelow<StorageSectionItem>();
             !rows.empty() && CanPress(rows.front()->m_PurchaseButton)) {
    m_Play.Tap(rows.front()->m_PurchaseButton->Object());
    log.purchases.push_back(Concat("storage section ", storage.StorageLevel));
  }
  CloseApp(m_Play, "Storage");
}

void Keeper::BuyALook(DayLog& log, const std::function<bool(float)>& spendable) {
  SceneObject& window = OpenApp(m_Play, "Decor");
  // The cheapest look not owned yet, of whichever surface.
  const char* bestShop = nullptr;
  int bestID = -1;
  float bestPrice = 0;
  for (const char* shop : {"Walls", "Floors", "Ceilings"}) {
    m_Play.TapText(shop, &window);
    m_Play.Wait(0.2f);
    for (const auto& card : window.ComponentsBelow<DecorSaleItem>()) {
      if (card->Owned() || !card->buyButton->IsActive()) continue;
      if (!bestShop || card->price < bestPrice) {
        bestShop = shop;
        bestID = card->id;
        bestPrice = card->price;
      }
    }
  }
  if (bestShop && spendable(bestPrice + kAmpleMargin)) {
    m_Play.TapText(bestShop, &window);
    m_Play.Wait(0.2f);
    for (const auto& card : window.ComponentsBelow<DecorSaleItem>()) {
      if (card->id != bestID) continue;
      m_Play.Tap(*card->buyButton);
      if (card->Owned()) {
        m_Play.Tap(*card->selectButton);
        log.purchases.push_back(Concat(bestShop, " look ", bestID));
        m_Play.Say("put up a new look: ", bestShop, " ", bestID);
      }
      break;
    }
  }
  CloseApp(m_Play, "Decor");
}

void Keeper::Invested(DayLog& log, float before) { log.invested += before - Balance(); }

void Keeper::BuyAPiece(DayLog& log, const FurnitureSO& display) {
  SceneObject& window = OpenApp(m_Play, "Market");
  m_Play.Tap(FindNamed(window, "Furniture tab"));
  auto& viewer = *window.ComponentsBelow<FurnituresViewer>(Include::Inactive).front();
  FurnitureSalesItem* card = nullptr;
  for (const auto& item : viewer.SalesItems()) {
    if (item->ItemID() == display.ID) card = item;
  }
  if (card) {
    m_Play.Tap(card->Object().Find("Add to cart"));
    const auto before = SaveManager::Find()->Progression->FurnitureBoxDatas;
    m_Play.TapText("Order now", &window);
    for (const auto& box : SaveManager::Find()->Progression->FurnitureBoxDatas) {
      if (std::ranges::count(before, box) == 0) m_ToUnbox.push_back(box);
    }
    log.purchases.push_back(display.ItemName);
    m_Play.Say("buy a ", display.ItemName);
  }
  m_Play.Tap(FindNamed(window, "Products tab"));
  CloseApp(m_Play, "Market");
}

void Keeper::SetUpNewDisplays() {
  while (!m_ToUnbox.empty()) {
    const auto record = m_ToUnbox.front();
    m_ToUnbox.erase(m_ToUnbox.begin());
    FurnitureBox* box = nullptr;
    for (FurnitureBox* candidate : Scenes::FindAll<FurnitureBox>()) {
      if (candidate->Data() == record && !Pool::IsWaiting(candidate->Object())) box = candidate;
    }
    if (!box) continue;
    if (!TryUse(m_Play, m_Me, *box) ||
        !m_Play.WaitAtMost(3, [&] { return FurnitureBoxMode().Box() == box; })) {
      m_Play.Say("the new piece's box cannot be picked up");
      m_Me.WaitUntilFree();
      continue;
    }
    // A counter is turned so that its queue and its cashier have room, which the floor along the walls does not give.
    const bool counter = record->Furniture() && dynamic_cast<const CheckoutSO*>(record->Furniture());
    bool placed = false;
    for (const Place& spot : counter ? CounterPlaces() : FloorSpots()) {
      // In front of where it will stand, which is where it faces once it is out of its box.
      const Vec3 from = spot.at - Facing(spot.yaw) * 1.8f;
      if (!Moving()) {
        if (!WalkRound(m_Play, m_Me, from)) continue;
        m_Me.Face(spot.yaw, 35);
        if (!m_Me.Offered(InputActionID::USE)) continue;
        m_Me.Press(InputActionID::USE);
        if (!m_Play.WaitAtMost(3, [] { return Moving(); })) continue;
      } else if (!WalkRound(m_Play, m_Me, from)) {
        continue;
      }
      m_Me.AimAt(spot.at);
      const auto turnedRight = [&] {
        return glm::dot(FurniturePlacer::Instance()->MovedFurniture()->Forward(), Facing(spot.yaw)) > 0.9f;
      };
      for (int turns = 0; turns < 3 && Moving() && !turnedRight() && m_Me.Offered(InputActionID::SCROLLRIGHT);
           ++turns) {
        m_Me.Press(InputActionID::SCROLLRIGHT);
        m_Play.Wait(0.2f);
      }
      auto* mode = FurniturePlacer::Instance()->MovedPlacingMode();
      if (mode && turnedRight() && m_Play.WaitAtMost(counter ? 2.f : 0.6f, [&] { return mode->AvailablePosition(); })) {
        m_Me.Press(InputActionID::USE);
        placed = m_Play.WaitAtMost(3, [] { return !Moving(); });
        if (placed) {
          if (counter) {
            m_Play.Say("the new counter stands at ", Describe(spot.at), ", the cashier's side to ",
                       Describe(Facing(spot.yaw)));
            m_Me.WaitUntilFree();
            m_Me.Face(spot.yaw, 25);
            m_Play.Photograph("second-counter");
          }
          break;
        }
      }
    }
    if (!placed) {
      m_Play.Say("the shop floor is full: the new piece goes back in its box and is sold again, at half its cost");
      m_FloorFull = true;
      if (Moving() && m_Me.Offered(InputActionID::CLOSE)) m_Me.Press(InputActionID::CLOSE);
      m_Play.WaitUntil(
          "the piece is back in its box", [] { return !Moving() && FurnitureBoxMode().Box() != nullptr; }, 3);
      m_Me.HoldUntil(
          InputActionID::SELL, "the box is sold", [] { return !FurnitureBoxMode().Enabled(); }, 4);
      m_Me.WaitUntilFree();
      continue;
    }
    m_Me.WaitUntilFree();
    m_Play.Say("a new display stands in the shop");
  }
}

void Keeper::StockTheShelves(bool yieldToCustomers) {
  std::vector<const Box*> passedOver;
  for (int trips = 0; trips < 60; ++trips) {
    if (yieldToCustomers && !Carried() && CustomersWaiting()) {
      m_Play.Say("customers wait at the counter: the shelves can wait");
      break;
    }
    Box* box = Carried();
    if (!box) box = NearestBoxWithGoods(m_Me, passedOver);
    if (!box) break;
    if (Carried() != box) {
      m_Play.Note("carry a box of ", box->Product()->ProductName);
      if (!TryUse(m_Play, m_Me, *box, 1)) {
        m_Play.Say("a box of ", box->Product()->ProductName, " cannot be reached");
        m_Me.WaitUntilFree();
        passedOver.push_back(box);
        // Boxes piled in the bay come within reach as the top ones go.
        if (passedOver.size() >= kMostPassedOver) break;
        continue;
      }
      // In a pile the touch may take the box beside it: the keeper goes on with whichever it holds.
      if (!m_Play.WaitAtMost(3, [&] { return Carried() != nullptr; })) {
        m_Me.WaitUntilFree();
        passedOver.push_back(box);
        continue;
      }
      m_Play.Wait(0.4f);
      if (Carried() != box) {
        box = Carried();
        if (!box->Product() || Room(*box->Product()) == 0) {
          SetDown();
          passedOver.push_back(box);
          continue;
        }
      }
    }
    const ProductSO& product = *box->Product();
    if (!box->IsOpen() && m_Me.Offered(InputActionID::USE)) {
      m_Me.Press(InputActionID::USE);
      m_Play.Wait(0.6f);
    }
    DisplaySlot* slot = SlotToFill(product);
    const int unitsBefore = box->Data()->ProductCount;
    if (slot && box->Data()->ProductCount > 0 && m_Me.TryApproach(*slot, BoxMode().m_BoxInteractionLayer)) {
      HoldUseUntil(
          m_Play, m_Me, [&] { return box->Data()->ProductCount; },
          [&] { return box->Data()->ProductCount == 0 || slot->Full(); });
    }
    if (box->Data()->ProductCount == 0) {
      if (m_Me.TryApproach(m_Play.Find<TrashBin>().Object(), BoxMode().m_BoxInteractionLayer) &&
          m_Play.WaitAtMost(2, [&] { return m_Me.Offered(InputActionID::USE); })) {
        m_Me.Press(InputActionID::USE);
        m_Play.WaitAtMost(3, [] { return !Carried(); });
      }
      SetDown();
    } else if (!SlotToFill(product) || box->Data()->ProductCount == unitsBefore) {
      m_Play.Say("no way to shelve the rest of the ", product.ProductName, " now: leave the box in the bay");
      passedOver.push_back(box);
      WalkRound(m_Play, m_Me, plan::OnGround(plan::kDeliveryBay.Centre()));
      SetDown();
    }
  }
  SetDown();
}

void Keeper::SetDown() {
  const auto press = [&](InputActionID action) {
    if (m_Me.Offered(action)) m_Me.Press(action);
    m_Play.Wait(0.5f);
  };
  for (int turn = 0; turn < 6 && Carried(); ++turn) {
    press(InputActionID::DROP);
    press(InputActionID::USE);
    if (!Carried()) break;
    press(InputActionID::THROW);
    if (!Carried()) break;
    m_Me.Face(m_Me.Yaw() + 60, 40);
  }
  m_Play.Expect(!Carried(), "the keeper can set the box down somewhere");
  m_Me.WaitUntilFree();
}

void Keeper::PriceTheShelves() {
  auto& prices = *PriceManager::Find();
  auto& menu = *SettingPriceCanvas::Find();
  for (DisplaySlot* slot : AllSlots()) {
    if (!slot->HasProduct()) continue;
    const int id = slot->ProductID();
    const ProductSO& product = *ProductOf(id);
    const float fair = prices.OptimumPrice(id);
    const float wanted =
        m_Manner == Manner::GREEDY
            ? prices.CurrentCost(id) *
                  (1 + (product.OptimumProfitRate + kGreed * (product.MaxProfitRate - product.OptimumProfitRate)) / 100)
            : fair;
    const std::string typed = Cents(RoundToCents(wanted));
    if (prices.HasPriceSetByPlayer(id) && Cents(prices.SellingPrice(id)) == typed) continue;
    m_Play.Note("price ", product.ProductName, " at ", typed);
    if (!TryUse(m_Play, m_Me, *slot->m_PriceTag)) {
      m_Play.Say("the tag of ", product.ProductName, " cannot be reached now; it waits for the next round");
      continue;
    }
    if (!m_Play.WaitAtMost(3, [&] { return menu.Enable(); })) {
      m_Play.Say("the tag of ", product.ProductName, " did not open its menu; it waits for the next round");
      m_Me.WaitUntilFree();
      continue;
    }
    m_Play.Tap(menu.m_PriceInput);
    TypeOnPad(m_Play, typed);
    m_Play.TapText("Done", menu.m_Menu.Get());
    m_Me.WaitUntilFree();
  }
}

void Keeper::ServeUntilClosing() {
  auto& clock = Clock();
  const bool serving = m_Manner != Manner::IDLE;
  const Ref<Checkout> mine(Unstaffed());
  if (!serving || !mine) {
    m_Play.Say(serving ? "the cashier serves; the keeper keeps the shelves" : "the keeper waits for the day to end");
    while (!clock.EndOfDay()) {
      m_Play.WaitAtMost(60, [&] { return clock.EndOfDay(); });
      if (serving && !clock.EndOfDay()) RestockIfLow();
    }
    m_Play.WaitAtMost(90, [] { return !CustomerManager::Find()->AnyCustomers(); });
    return;
  }
  m_Play.Say("serve at the counter until closing time");
  const auto busy = [&] { return !mine->Customers().empty(); };
  // After closing time the queue is served, but a customer who never comes up to the belt is not waited for all night.
  constexpr double kLastQueue = 180;
  std::optional<double> closed;
  while (!clock.EndOfDay() || busy()) {
    if (clock.EndOfDay() && !closed) closed = m_Play.Elapsed();
    if (closed && m_Play.Elapsed() - *closed > kLastQueue) {
      const auto& first = mine->Customers().front();
      m_Play.Say("the last ", mine->Customers().size(), " customers do not come up to the belt (the first stands at ",
                 first ? Describe(first->Object().Position()) : "none", ", state ", static_cast<int>(mine->CurrentState()),
                 "): close without them");
      break;
    }
    if (!mine->InInteraction()) {
      // Behind the counter, or from wherever it can be reached when the queue stands in the way.
      WalkRound(m_Play, m_Me, mine->Object().ToWorld({0.2f, 0, 1.6f}));
      if (!TryUse(m_Play, m_Me, *mine) || !m_Play.WaitAtMost(3, [&] { return mine->InInteraction(); })) {
        m_Play.Note("the way behind the counter is blocked: wait a little");
        m_Me.WaitUntilFree();
        m_Play.Wait(3);
        continue;
      }
    }
    if (!m_Play.WaitAtMost(30, [&] { return !mine->Belt().Products().empty() || mine->OfferedPayment(); })) {
      if (clock.EndOfDay() && !busy()) break;
      if (!busy() && !clock.EndOfDay() && RestockDue()) {
        StandUp(m_Me);
        RestockIfLow();
      }
      continue;
    }
    ServeOne();
  }
  if (mine->InInteraction()) StandUp(m_Me);
}

bool Keeper::RestockDue() const {
  constexpr double kBetweenRounds = 90;
  const std::vector<const Box*> none;
  return m_Play.Elapsed() - m_LastRestock >= kBetweenRounds && !CustomersWaiting() &&
         (ShelvesRunLow() || NearestBoxWithGoods(m_Me, none) != nullptr);
}

bool Keeper::SitAtTheComputer() {
  // In front of it first: boxes and customers about the shop may hide it from farther off.
  auto& computer = m_Play.Find<Computer>();
  for (int attempt = 0; attempt < 3; ++attempt) {
    WalkRound(m_Play, m_Me, Flat(computer.Object().ToWorld({0, 0, -1.1f})));
    if (TryUse(m_Play, m_Me, computer, 1) && m_Play.WaitAtMost(3, [&] { return computer.OpenPC(); })) {
      m_Play.WaitForText("Exit");
      return true;
    }
    m_Me.WaitUntilFree();
    m_Play.Wait(5);
  }
  m_Play.Say("customers crowd the computer: its round waits");
  return false;
}

void Keeper::ServeTheQueue() {
  Checkout* counter = Unstaffed();
  if (!counter) return;
  for (int served = 0; served < 10 && (!counter->Customers().empty() || counter->InInteraction()); ++served) {
    if (!counter->InInteraction()) {
      WalkRound(m_Play, m_Me, counter->Object().ToWorld({0.2f, 0, 1.6f}));
      if (!TryUse(m_Play, m_Me, *counter) || !m_Play.WaitAtMost(3, [&] { return counter->InInteraction(); })) return;
    }
    if (counter->Customers().empty() || !ServeOne()) break;
  }
  if (counter->InInteraction()) StandUp(m_Me);
}

bool Keeper::CustomersWaiting() const {
  if (m_Manner == Manner::IDLE) return false;
  const auto& counters = CheckoutManager::Find()->Pieces();
  return std::ranges::any_of(counters, [](const auto& counter) {
    return counter && !counter->HasCashier() && !counter->Customers().empty();
  });
}

void Keeper::RestockIfLow() {
  if (!RestockDue()) return;
  m_LastRestock = m_Play.Elapsed();
  m_Play.Say("the shelves run low at ", Clock().CurrentHour(), Clock().AM() ? " AM" : " PM", ": restock");
  if (SitAtTheComputer()) {
    OrderWhatIsShort();
    StandUp(m_Me);
  }
  StockTheShelves(true);
  PriceTheShelves();
}

bool Keeper::ServeOne() {
  Checkout* unstaffed = Unstaffed();
  if (!unstaffed) return false;
  Checkout& counter = *unstaffed;
  const bool paid = m_Play.WaitAtMost(kServingPatience, [&] {
    if (!counter.Belt().Products().empty()) return true;
    return counter.OfferedPayment() != nullptr;
  });
  if (!paid) return false;
  while (!counter.OfferedPayment()) {
    if (!counter.Belt().Products().empty()) {
      m_Play.Wait(0.3f);
      ScanTheBelt(m_Play, counter);
    }
    if (!m_Play.WaitAtMost(kServingPatience,
                           [&] { return counter.OfferedPayment() || !counter.Belt().Products().empty(); })) {
      return false;
    }
  }
  const float before = Balance();
  const float total = counter.TotalPrice();
  const bool card = counter.CurrentState() == Checkout::State::CUSTOMER_HANDING_CARD;
  m_Play.Tap(*counter.OfferedPayment());
  if (card) {
    m_Play.WaitUntil(
        "the reader opens", [&] { return counter.PosInteraction(); }, 3);
    m_Play.Wait(0.3f);
    TypeOnReader(m_Play, *counter.m_PosTerminal, Extensions::ToMoneyText(total).substr(1));
    m_Play.Tap(*counter.m_PosTerminal->m_Buttons.back());
  } else {
    m_Play.WaitUntil(
        "the drawer opens", [&] { return counter.CurrentState() == Checkout::State::PAYMENT_CASH; }, 3);
    m_Play.Wait(0.3f);
    CountOutChange(m_Play, counter, counter.CorrectChange());
    m_Me.Press(InputActionID::APPROVE);
  }
  m_Play.WaitUntil(
      "the sale is booked", [&] { return Balance() > before + total - 0.01f; }, 5);
  return true;
}

void Keeper::CountSales() {
  MoneyManager::Find()->onMoneyTransition.Remove(&m_Play);
  MoneyManager::Find()->onMoneyTransition.Add(&m_Play, [this](float, MoneyManager::TransitionType type) {
    if (type == MoneyManager::TransitionType::CHECKOUT_INCOME) ++m_ServedToday;
  });
}

DayLog Keeper::CloseTheDay(DayLog log) {
  m_Me.WaitUntilFree();
  MoneyManager::Find()->onMoneyTransition.Remove(&m_Play);
  const auto& today = DailyStatisticsManager::Find()->DailyStatisticsData();
  log.balance = Balance();
  const float stock = StockValue();
  log.profit = Balance() - m_MorningBalance + stock - m_MorningStock + log.invested;
  log.stock = stock;
  m_MorningBalance = Balance();
  m_MorningStock = stock;
  log.level = StoreLevelManager::Find()->CurrentLevel();
  log.served = m_ServedToday;
  log.lost = std::max(0, today.TotalCustomerCount - m_ServedToday);
  log.refusedAsDear = today.ExpensiveProducts;
  m_Play.Say("day ", log.day, " closes with ", Extensions::ToMoneyText(log.balance), " (",
             Extensions::ToMoneyText(log.profit), " on the day), level ", log.level, ", ", log.served, " served, ",
             log.lost, " lost (", today.CouldntFindProduct, " found nothing they wanted, ", today.SatisfiedCustomerCount,
             " of ", today.TotalCustomerCount, " left satisfied)");
  m_Me.FinishDay();
  m_Play.Wait(2);
  log.bankrupt = m_Play.Find<DailyStatisticsScreen>().Bankrupt();
  if (log.bankrupt) {
    m_Play.WaitForText("Bankrupt");
    m_Play.Say("bankrupt at the end of day ", log.day);
  } else {
    m_Me.StartNextDay();
  }
  return log;
}

std::vector<std::string> Keeper::StillWanted() const {
  std::vector<std::string> wanted;
  const auto& licences = *ProductLicenseManager::Find();
  for (const auto& licence : licences.Licenses()) {
    if (!licences.IsLicenseUnlocked(licence->ID)) wanted.push_back(Concat("licence ", licence->ID));
  }
  const auto& save = *SaveManager::Find();
  const auto& ids = *IDManager::Find();
  for (const auto& section : ids.Sections()) {
    if (section->ID > save.Progression->StoreUpgradeLevel) wanted.push_back(Concat("section ", section->ID));
  }
  if (!save.Storage->Purchased) wanted.emplace_back("storage room");
  for (const auto& section : ids.StorageSections()) {
    if (section->ID > save.Storage->StorageLevel) wanted.push_back(Concat("storage section ", section->ID));
  }
  if (CheckoutManager::Find()->Pieces().size() < 2) wanted.emplace_back("second counter");
  const auto& roster = *EmployeeManager::Find();
  for (const auto& cashier : ids.m_Cashiers) {
    if (!roster.IsCashierHired(cashier->ID)) wanted.push_back("cashier " + cashier->CashierName);
  }
  for (const auto& restocker : ids.m_Restockers) {
    if (!roster.IsRestockerHired(restocker->ID)) wanted.push_back("restocker " + restocker->RestockerName);
  }
  return wanted;
}

}  // namespace aisle::playtest
