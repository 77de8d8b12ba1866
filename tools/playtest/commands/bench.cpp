// `playtest bench`: the full store, built as a shopkeeper who has bought everything would have it, and the figures of
// the budget table measured on it. Nothing here judges a time: the run fails only when the store could not be built
// with its counts.

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "content/art/store_plan.h"
#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/shoppers/customer_manager.h"
#include "customers/staff/employee_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "app/game.h"
#include "core/people/character_parts.h"
#include "goods/furniture/movable_piece.h"
#include "goods/products/product.h"
#include "platform/application.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene.h"
#include "platform/traffic.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/playtest.h"
#include "playtest/goods/full_store.h"
#include "playtest/scenarios/finance_save.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"
#include "street/pedestrians/npc_traffic_manager.h"

namespace aisle::playtest {
namespace {

using namespace furniture;

using nlohmann::json;
using Clock = std::chrono::steady_clock;  // For the load and the save; frames are timed by the driver.

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The full store's counts.
constexpr int kUnitsOnDisplay = 10'000;
constexpr int kStockedRacks = 30;
constexpr int kCounters = 4;
constexpr int kCashiers = 4;
constexpr int kRestockers = 3;
constexpr int kCustomers = 40;
constexpr int kPedestrians = 20;  ///< As many as the street has out at its busiest.

/// The displays of a store with every section bought: the starting shop as it came, gondolas in the middle, fridges
/// and freezers along the far walls, crates of produce in the last section. The first section's front is kept free for
/// the counters, so most compact shelves stand in the fifth.
std::vector<Piece> Displays() {
  std::vector<Piece> pieces = {{kWallShelf, {{3.2f, 0, 7.7f}, 0}},
                               {kWallShelf, {{5.4f, 0, 7.7f}, 0}},
                               {kLargeFridge, {{7.4f, 0, 7.55f}, 0}}};
  Row(pieces, kWideShelf, {2.2f, 0, 9.7f}, {3.0f, 0, 0}, 4, 0);
  Row(pieces, kWideShelf, {2.2f, 0, 10.4f}, {3.0f, 0, 0}, 4, 180);
  Row(pieces, kSmallFridge, {16.5f, 0, 2.2f}, {0, 0, 1.1f}, 4, -90);
  Row(pieces, kSmallFridge, {16.5f, 0, 7.0f}, {0, 0, 1.1f}, 4, -90);
  Row(pieces, kSmallFridge, {15.8f, 0, 2.2f}, {0, 0, 1.1f}, 4, 90);
  Row(pieces, kSmallFridge, {15.8f, 0, 7.0f}, {0, 0, 1.1f}, 4, 90);
  Row(pieces, kCompactShelf, {9.6f, 0, 6.9f}, {1.3f, 0, 0}, 3, 0);
  Row(pieces, kCompactShelf, {9.6f, 0, 7.5f}, {1.3f, 0, 0}, 3, 180);
  Row(pieces, kFreezer, {3.0f, 0, 14.0f}, {2.8f, 0, 0}, 5, 0);
  Row(pieces, kLargeFridge, {23.45f, 0, 1.8f}, {0, 0, 1.9f}, 7, 90);
  Row(pieces, kCompactShelf, {20.3f, 0, 7.2f}, {0, 0, 1.3f}, 4, 90);
  Row(pieces, kCompactShelf, {20.9f, 0, 7.2f}, {0, 0, 1.3f}, 4, -90);
  Row(pieces, kWallShelf, {1.5f, 0, 20.55f}, {2.2f, 0, 0}, 10, 0);
  Row(pieces, kCrate, {4.0f, 0, 18.0f}, {1.8f, 0, 0}, 10, 0);
  Row(pieces, kWideShelf, {17.0f, 0, 13.7f}, {3.0f, 0, 0}, 2, 0);
  Row(pieces, kWideShelf, {17.0f, 0, 14.4f}, {3.0f, 0, 0}, 2, 180);
  return pieces;
}

/// The counter of a new game, and three more beside it, each with room for its queue and its cashier.
std::vector<plan::Spot> Counters() {
  return {plan::kCounter,
          {{10.2f, 0, 2.6f}, 90},
          {{12.9f, 0, 2.6f}, 90},
          {{20.6f, 0, 2.6f}, 90}};
}

/// The storage room's racks: its own, the shop's, and 28 more, down both long walls and back to back in the middle.
std::vector<plan::Spot> ExtraRacks() {
  std::vector<plan::Spot> racks;
  for (int i = 0; i < 7; ++i) {
    const float z = 6.15f + 2.25f * static_cast<float>(i);
    for (const auto& [x, yaw] : {std::pair{-7.55f, 90.f}, std::pair{-4.55f, -90.f}, std::pair{-3.85f, 90.f},
                                 std::pair{-0.85f, -90.f}}) {
      racks.push_back({{x, 0, z}, yaw});
    }
  }
  return racks;
}

/// Every licence bought, and every product priced at a fair markup; read while a game runs.
struct Catalogue {
  std::vector<int> licences;
  json prices = json::array();
};

Catalogue ReadCatalogue() {
  const IDManager& ids = *IDManager::Find();
  Catalogue catalogue;
  for (const ProductLicenseSO* licence : ids.m_ProductLicenses) catalogue.licences.push_back(licence->ID);
  for (const ProductSO* product : ids.Products()) {
    catalogue.prices.push_back({{"ProductID", product->ID}, {"Price", RoundToCents(product->BasePrice * 1.3f)}});
  }
  return catalogue;
}

/// Everything bought and priced, the displays standing (stocked, or bare with only their labels), the counters and
/// racks standing, the staff hired. Runs while no game does.
void GrowTheSave(Driver& play, const std::map<int, Kind>& goods, const Catalogue& catalogue, bool stocked) {
  const auto& [licences, prices] = catalogue;
  EditWholeSave(play.Settings().dataFolder / "save.json", [&](json& save) {
    json& progress = save["Progression"];
    progress["Money"] = 60000;
    progress["CurrentStoreLevel"] = 25;
    progress["CompletedCheckoutCount"] = 400;
    progress["UnlockedLicenses"] = licences;
    save["Price"]["PricesSetByPlayer"] = prices;
    progress["StoreUpgradeLevel"] = static_cast<int>(plan::kShopSections.size());
    save["Storage"] = {{"Purchased", true}, {"StorageLevel", static_cast<int>(plan::kStorageSections.size())}};
    save["Onboarding"]["CompletedShelfObjective"] = true;
    save["Employees"] = {{"CashiersData", {1, 2, 3, 4}}, {"RestockersData", {1, 2, 3}}};

    json displays = json::array();
    json counts = json::object();
    std::map<int, size_t> ofKind;
    for (const Piece& piece : Displays()) {
      json slots = json::array();
      for (const auto& [product, units] : SlotsOf(goods.at(piece.furnitureID), ofKind[piece.furnitureID]++)) {
        slots.push_back(SavedSlot(product, stocked ? units : 0));
        counts[std::to_string(product)] = counts.value(std::to_string(product), 0) + (stocked ? units : 0);
      }
      displays.push_back(
          {{"Transform",
            {{"Position", SavedVector(piece.spot.position)}, {"Rotation", SavedRotation(piece.spot.Rotation())}}},
           {"DisplaySlots", slots},
           {"FurnitureID", piece.furnitureID}});
    }
    progress["DisplayDatas"] = displays;
    progress["DisplayedProductData"] = counts;

    json counters = json::array();
    for (const plan::Spot& spot : Counters()) {
      counters.push_back(
          {{"Transform", {{"Position", SavedVector(spot.position)}, {"Rotation", SavedRotation(spot.Rotation())}}},
           {"FurnitureID", kCheckoutCounter}});
    }
    progress["CheckoutDatas"] = counters;

    json& racks = progress["RackDatas"];
    json storageRack;
    for (const json& rack : racks) {
      if (rack["Transform"]["Position"]["x"].get<float>() < 0) storageRack = rack;
    }
    play.Expect(!storageRack.is_null(), "a new game has a rack in the storage room");
    for (const plan::Spot& spot : ExtraRacks()) {
      json rack = storageRack;
      rack["Transform"] = {{"Position", SavedVector(spot.position)}, {"Rotation", SavedRotation(spot.Rotation())}};
      racks.push_back(rack);
    }
  });
}

/// Every slot of every rack holds closed boxes of one product, as deliveries racked by the shopkeeper would.
void StockTheRacks(Driver& play) {
  const auto& products = IDManager::Find()->Products();
  size_t next = 0;
  for (const auto& rack : RackManager::Find()->Racks()) {
    for (RackSlot* slot : rack->RackSlots()) {
      const ProductSO& product = *products[(++next * 7) % products.size()];
      while (!slot->Full()) {
        Box* box = BoxGenerator::Instance()->SpawnBox(product, slot->Object().Position(), slot->Object().Rotation());
        play.Expect(box != nullptr, "a box of ", product.ProductName, " can be made");
        box->Setup(product.ID, true);
        if (auto* body = box->Object().Get<RigidBody>()) body->SetKinematic(true);
        box->SetRacked(true);
        slot->AddBox(box->BoxID(), *box);
      }
    }
  }
}

struct Counts {
  int sections = 0;
  int unitsOnDisplay = 0;
  int racksStocked = 0;
  int counters = 0;
  int cashiers = 0;
  int restockers = 0;
  int customers = 0;
  int pedestrians = 0;
  int cars = 0;
};

Counts CountTheStore(Driver& play) {
  Counts counts;
  const SaveManager& saves = *SaveManager::Find();
  counts.sections = saves.Progression->StoreUpgradeLevel + saves.Storage->StorageLevel;
  for (const auto& display : DisplayManager::Find()->Displays()) {
    for (const auto& slot : display->DisplaySlots()) counts.unitsOnDisplay += static_cast<int>(slot->Products().size());
  }
  for (const auto& rack : RackManager::Find()->Racks()) {
    const auto slots = rack->RackSlots();
    counts.racksStocked += std::ranges::any_of(slots, &RackSlot::HasBox) ? 1 : 0;
  }
  counts.counters = static_cast<int>(CheckoutManager::Find()->Pieces().size());
  counts.cashiers = static_cast<int>(EmployeeManager::Find()->ActiveCashiers().size());
  counts.restockers = static_cast<int>(EmployeeManager::Find()->ActiveRestockers().size());
  counts.customers = static_cast<int>(CustomerManager::Find()->ActiveCustomers().size());
  counts.pedestrians = static_cast<int>(NPCTrafficManager::Find()->ActiveNPCs().size());
  counts.cars = static_cast<int>(play.Find<Traffic>().Cars().size());
  return counts;
}

/// The store open, 40 customers in it and the street at its busiest, topped up as people leave.
void FillTheStore() {
  CustomerManager& customers = *CustomerManager::Find();
  NPCTrafficManager& street = *NPCTrafficManager::Find();
  while (static_cast<int>(customers.ActiveCustomers().size()) < kCustomers) customers.SpawnCustomer();
  while (static_cast<int>(street.ActiveNPCs().size()) < kPedestrians) street.SpawnNPC();
}

/// Milliseconds of each frame without drawing, the crowd kept full.
std::vector<double> TimeSteps(Driver& play, int frames) {
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    if (i % 50 == 0) FillTheStore();
    times.push_back(play.TimedStep());
  }
  return times;
}

/// Megabytes held now, and at most so far; and of the heap, those in use and those mapped by themselves.
std::string Memory() {
  std::ifstream status("/proc/self/status");
  std::string line;
  std::string now;
  std::string peak;
  while (std::getline(status, line)) {
    const auto megabytes = [&] { return std::to_string(std::stol(line.substr(6)) / 1024); };
    if (line.starts_with("VmRSS:")) now = megabytes();
    if (line.starts_with("VmHWM:")) peak = megabytes();
  }
  const auto heap = mallinfo2();
  constexpr size_t kMegabyte = 1024 * 1024;
  return Concat(now, " MB held, ", peak, " MB at most; of the heap ", (heap.uordblks + heap.hblkhd) / kMegabyte,
                " MB in use, ", heap.hblkhd / kMegabyte, " MB of that in large blocks, ", heap.fordblks / kMegabyte,
                " MB free");
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

/// Where a player stands in the full store: the long views are the dear ones.
const StoreView kViews[] = {views::kEntrance, views::kFromTheBack, views::kAcross,   views::kCounters,
                            views::kFridges,  views::kStorageRoom, views::kStreet};

/// What a renderer shows, for the breakdown of a view's triangles.
enum class Share { Figures, ShelvedUnits, Boxes, Furniture, Cars, Street, Building, Count };
constexpr const char* kShareNames[] = {"figures", "shelved_units", "boxes", "furniture", "cars", "street", "building"};

Share ShareOf(const Renderer& renderer) {
  const SceneObject& object = renderer.Object();
  if (object.ComponentAbove<FigureBody>()) return Share::Figures;
  if (object.ComponentAbove<Product>()) return Share::ShelvedUnits;
  if (object.ComponentAbove<Box>()) return Share::Boxes;
  if (object.ComponentAbove<TrafficCar>()) return Share::Cars;
  if (object.ComponentAbove<MovablePiece>()) return Share::Furniture;
  // The shop's front wall stands at z = 0.
  const Bounds bounds = renderer.WorldBounds();
  return !bounds.Empty() && bounds.Centre().z < 0 ? Share::Street : Share::Building;
}

std::vector<Renderer*> LiveRenderers() {
  std::vector<Renderer*> all = Renderer::Ungrouped().members;
  for (DrawGroup* group : DrawGroup::All()) {
    all.insert(all.end(), group->Renderers().members.begin(), group->Renderers().members.end());
  }
  return all;
}

/// The figures seen from the camera: how many stand in the picture's frustum, and at which level of detail (0 for the
/// near mesh, then each far mesh in turn), by the distance that the drawing goes by (to the nearest point of the
/// bounds, at the default quality).
struct FigureCount {
  int all = 0;
  int inView = 0;
  std::array<int, 3> atLevel{};
  /// Over those in view, as their meshes have them, before what faces away is left out.
  std::array<int, 3> meshTriangles{};
};

bool InFrustum(const Mat4& viewProjection, const Bounds& bounds) {
  const Mat4 rows = glm::transpose(viewProjection);
  const Vec4 planes[] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                         rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  const Vec3 centre = bounds.Centre();
  const Vec3 half = bounds.max - centre;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

FigureCount CountFigures() {
  FigureCount count;
  const Camera* camera = Camera::Current();
  if (!camera) return count;
  const Viewpoint viewpoint = camera->ShownViewpoint();
  const Vec2i size = App().ScreenSize();
  const Mat4 viewProjection = viewpoint.ViewProjection(static_cast<float>(size.x) / static_cast<float>(size.y));
  for (Renderer* renderer : LiveRenderers()) {
    const auto* skin = dynamic_cast<const SkinnedRenderer*>(renderer);
    if (!skin || !skin->GetMesh() || !renderer->Object().ComponentAbove<FigureBody>()) continue;
    ++count.all;
    const Bounds bounds = skin->WorldBounds();
    if (!InFrustum(viewProjection, bounds)) continue;
    ++count.inView;
    const Vec3 eye = viewpoint.pose.position;
    const float distance = glm::distance(glm::clamp(eye, bounds.min, bounds.max), eye);
    const Mesh* mesh = skin->GetMesh().get();
    size_t level = 0;
    for (size_t i = 0; i < skin->FarMeshes().size(); ++i) {
      const FarMesh& farMesh = skin->FarMeshes()[i];
      if (farMesh.mesh && distance >= farMesh.distance) {
        mesh = farMesh.mesh.get();
        level = std::min(i + 1, count.atLevel.size() - 1);
      }
    }
    ++count.atLevel[level];
    count.meshTriangles[level] += static_cast<int>(mesh->Data().indices.size() / 3);
  }
  return count;
}

/// The figures in the picture as it is now, by their level of detail; with `shares`, also the triangles that each
/// share takes, found by drawing the picture again without that share, and what no renderer draws (the screens'
/// overlays, canvases in the world, marks on the ground) as the rest. Those extra drawings fill the drawing's stores
/// anew, and so raise the peak memory of the run.
nlohmann::ordered_json Breakdown(Graphics& graphics, bool shares) {
  nlohmann::ordered_json breakdown;
  if (shares) {
    std::vector<std::vector<Renderer*>> members(static_cast<size_t>(Share::Count));
    for (Renderer* renderer : LiveRenderers()) {
      if (renderer->Enabled()) members[static_cast<size_t>(ShareOf(*renderer))].push_back(renderer);
    }
    graphics.Capture();
    const int all = graphics.LastFrame().triangles;
    breakdown["drawn"] = all;
    int rest = all;
    for (size_t share = 0; share < members.size(); ++share) {
      for (Renderer* renderer : members[share]) renderer->SetEnabled(false);
      graphics.Capture();
      const int without = graphics.LastFrame().triangles;
      for (Renderer* renderer : members[share]) renderer->SetEnabled(true);
      breakdown[kShareNames[share]] = all - without;
      rest -= all - without;
    }
    breakdown["ui_and_marks"] = rest;
  }
  const FigureCount figures = CountFigures();
  breakdown["figures_live"] = figures.all;
  breakdown["figures_in_frustum"] = figures.inView;
  const char* levels[] = {"near", "far", "distant"};
  for (size_t level = 0; level < figures.atLevel.size(); ++level) {
    breakdown[Concat("figures_", levels[level])] = figures.atLevel[level];
    breakdown[Concat("figures_", levels[level], "_mesh_triangles")] = figures.meshTriangles[level];
  }
  return breakdown;
}

/// Where the time of a whole frame goes: the step of the game, the drawing as sent (for the software rasteriser that
/// includes the wait for the frame before), and the wait for the picture to be finished (only after the last frame).
struct FrameSplit {
  double step = 0;
  double draw = 0;
  double finish = 0;
  /// The processor time that the game's own thread spent on the frame: what a busy machine changes least.
  double ownThread = 0;
  /// The processor time of the rasteriser's threads, on average over the frames timed.
  double rasteriser = 0;
  /// That of the driver's thread that takes the calls from the game's, and works out their vertices and triangles.
  double driver = 0;
};

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The processor time, in milliseconds, that the threads of the driver whose names hold `named` have spent so far (0
/// where it has none): the share of the drawing done apart from the game's thread. The software rasteriser's are
/// "llvmpipe-N", and the one that takes the game's calls "NAME:gl0".
double DriverThreadsMilliseconds(std::string_view named) {
  double total = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (!std::getline(comm, name) || name.find(named) == std::string::npos) continue;
    std::ifstream schedstat(task.path() / "schedstat");
    double nanoseconds = 0;
    if (schedstat >> nanoseconds) total += nanoseconds / 1e6;
  }
  return total;
}

/// Marks the ends of the step and of the drawing within each frame timed, as the last listener of their phases.
class Stopwatch : public Referable {
 public:
  Stopwatch() {
    App().On(Phase::Sound).Add(this, [this] { m_StepEnd = Clock::now(); });
    App().On(Phase::Draw).Add(this, [this] { m_DrawEnd = Clock::now(); });
  }

  /// One frame drawn, timed as the budget's frame is: as in the game, up to the start of the next if it is
  /// `followed` by one, or until its drawing is done.
  double Frame(Driver& play, FrameSplit& split, bool followed) {
    const auto start = Clock::now();
    const double processor = ThreadMilliseconds();
    const double total = play.TimedStep(Drawing::On, followed);
    split.ownThread = ThreadMilliseconds() - processor;
    split.step = std::chrono::duration<double, std::milli>(m_StepEnd - start).count();
    split.draw = std::chrono::duration<double, std::milli>(m_DrawEnd - m_StepEnd).count();
    split.finish = total - split.step - split.draw;
    return total;
  }

 private:
  Clock::time_point m_StepEnd;
  Clock::time_point m_DrawEnd;
};

struct Drawn {
  std::string view;
  DrawStats stats;
  DrawStats lowest;  ///< The same picture at the lowest quality.
  double frameMs = 0;
  FrameSplit split;  ///< Medians of each share.
  double passMs = 0;  ///< One textured full-screen pass, timed right after the frames, while the machine is as busy.
  nlohmann::ordered_json breakdown;
};

/// The frames of one view at the lowest quality, timed `frames` times; the median of each.
void TimeFrames(Driver& play, Stopwatch& watch, int frames, Drawn& seen) {
  std::vector<double> times;
  std::vector<double> steps;
  std::vector<double> draws;
  std::vector<double> finishes;
  std::vector<double> ownThread;
  const double rasteriser = DriverThreadsMilliseconds("llvmpipe");
  const double driver = DriverThreadsMilliseconds(":gl");
  for (int i = 0; i < frames; ++i) {
    FrameSplit split;
    times.push_back(watch.Frame(play, split, i + 1 < frames));
    steps.push_back(split.step);
    draws.push_back(split.draw);
    finishes.push_back(split.finish);
    ownThread.push_back(split.ownThread);
  }
  seen.frameMs = Percentile(times, 0.5);
  seen.split = {Percentile(steps, 0.5), Percentile(draws, 0.5), Percentile(finishes, 0.5), Percentile(ownThread, 0.5),
                (DriverThreadsMilliseconds("llvmpipe") - rasteriser) / std::max(frames, 1),
                (DriverThreadsMilliseconds(":gl") - driver) / std::max(frames, 1)};
}

/// What a whole frame costs in each view: the calls and triangles at the default quality, and at the lowest the time
/// of a frame, drawing included and waited for. The first frame that the store is drawn in also paints all six faces
/// of the reflection probe, once for the run; its triangles are `firstFrame`, apart from the views'.
std::vector<Drawn> DrawTheViews(Driver& play, Shopper& me, bool shares, int& firstFrame, const StoreView* only,
                                int frames) {
  Game& game = play.GetGame();
  // Made once the game draws, so that its marks come after the step's listeners and the drawing's.
  std::unique_ptr<Stopwatch> watch;
  std::vector<Drawn> drawn;
  for (const StoreView& view : kViews) {
    if (only && only != &view) continue;
    me.WalkTo(view.stand);
    me.AimAt(view.lookAt);
    play.Wait(0.3f);
    Drawn seen{view.name};
    App().SetQualityLevel(1);
    if (drawn.empty()) {
      game.DrawFrame(Driver::kFrame);
      play.Expect(App().Find<Graphics>() != nullptr, "the game can draw");
      firstFrame = App().Find<Graphics>()->LastFrame().triangles;
    }
    play.Photograph(Concat("bench-", view.name));
    if (play.Settings().photoFolder.empty()) game.DrawFrame(Driver::kFrame);
    Graphics* graphics = App().Find<Graphics>();
    play.Expect(graphics != nullptr, "the game can draw");
    // Each frame timed is drawn in full, even where nothing moves.
    graphics->SetReusingPictures(false);
    seen.stats = graphics->LastFrame();
    seen.breakdown = Breakdown(*graphics, shares);
    App().SetQualityLevel(0);
    if (only) seen.breakdown["lowest"] = Breakdown(*graphics, true);
    if (!play.Settings().photoFolder.empty()) play.Photograph(Concat("bench-", view.name, "-lowest"));
    if (!watch) watch = std::make_unique<Stopwatch>();
    TimeFrames(play, *watch, frames, seen);
    seen.lowest = graphics->LastFrame();
    seen.passMs = graphics->TimeFullScreenPass();
    App().SetQualityLevel(1);
    play.Say("  ", view.name, ": ", seen.stats.drawCalls, " calls, ", seen.stats.triangles, " triangles; at the lowest "
             "quality ", seen.lowest.drawCalls, " calls, ", seen.lowest.triangles, " triangles, ", seen.frameMs,
             " ms a frame (step ", seen.split.step, ", drawing ", seen.split.draw, ", finishing ", seen.split.finish,
             "; the game's thread busy for ", seen.split.ownThread, ", the driver's for ", seen.split.driver,
             ", the rasteriser's threads for ", seen.split.rasteriser, "), ", seen.passMs, " ms a full-screen pass; ", Memory());
    play.Say("    ", seen.breakdown.dump());
    drawn.push_back(seen);
  }
  return drawn;
}

/// What a run of the bench is asked for.
struct BenchOptions {
  bool shares = false;
  /// To profile one view: only that view is drawn, over many frames, and the figures of the rest are left out.
  const StoreView* only = nullptr;
  /// Of each view. A busy moment of a shared machine takes a few frames; over two seconds their median holds.
  int frames = 120;
};

/// The frames of the full store timed without drawing.
constexpr int kStepsTimed = 1000;

void Bench(Playtest& playtest, Driver& play, const BenchOptions& options) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  const auto goods = Goods(play);
  const Catalogue catalogue = ReadCatalogue();
  me.Save();

  play.Say("the full store: every section, displays, counters, racks and staff");
  play.Restart([&] { GrowTheSave(play, goods, catalogue, true); });
  me.ContinueGame();
  me.WaitUntilFree();
  StockTheRacks(play);
  play.Wait(0.5f);
  me.Save();

  play.Say("load it again, timed");
  play.Restart();
  play.WaitForText("Continue");
  auto start = Clock::now();
  play.TapText("Continue");
  play.WaitForScene("Main Scene");
  const double loadMs = MillisecondsSince(start);
  me.WaitUntilFree();
  me.SetStoreOpen(true);
  FillTheStore();
  play.Wait(20);

  play.Say("save it, timed without the wait for the disk");
  start = Clock::now();
  const bool saved = SaveManager::Find()->Save();
  const double saveMs = MillisecondsSince(start);
  play.Expect(saved, "the full store can be saved");

  FillTheStore();
  play.Step();
  const Counts counts = CountTheStore(play);
  play.Say("in the store: ", counts.sections, " sections, ", counts.unitsOnDisplay, " units on display, ",
           counts.racksStocked, " racks stocked, ", counts.counters, " counters, ", counts.cashiers, " cashiers, ",
           counts.restockers, " restockers, ", counts.customers, " customers; on the street ", counts.pedestrians,
           " pedestrians and ", counts.cars, " cars");

  play.Say("memory before drawing: ", Memory());
  if (options.only) {
    // As many frames pass as the full bench times without drawing, so that people stand where they would.
    play.Step(kStepsTimed);
    play.Say("draw ", options.only->name, " over ", options.frames, " frames");
    int firstFrame = 0;
    const Drawn seen = DrawTheViews(play, me, options.shares, firstFrame, options.only, options.frames).front();
    playtest.Record("frame_ms", seen.frameMs);
    playtest.Result()["lowest_breakdown"] = seen.breakdown["lowest"];
    playtest.Result()["frame_split_ms"] = {{"step", seen.split.step}, {"draw", seen.split.draw},
                                           {"finish", seen.split.finish}, {"own_thread", seen.split.ownThread},
                                           {"rasteriser_threads", seen.split.rasteriser},
                                           {"driver_thread", seen.split.driver}};
    return;
  }
  play.Say("time frames without drawing");
  const auto steps = TimeSteps(play, kStepsTimed);
  const double stepMs = Mean(steps);

  play.Say("draw it from several views");
  int firstFrame = 0;
  const auto drawn = DrawTheViews(play, me, options.shares, firstFrame, nullptr, options.frames);
  // The pass is timed along the way, after each view's frames, since the machine may be shared and busier at times.
  std::vector<double> passes;
  for (const Drawn& seen : drawn) passes.push_back(seen.passMs);
  const double pass = Percentile(passes, 0.5);
  const auto byTriangles = std::ranges::max_element(drawn, {}, [](const Drawn& d) { return d.stats.triangles; });
  const auto byCalls = std::ranges::max_element(drawn, {}, [](const Drawn& d) { return d.stats.drawCalls; });
  const auto byTime = std::ranges::max_element(drawn, {}, &Drawn::frameMs);

  play.Say("memory after drawing: ", Memory());
  play.Say("the same store with bare shelves");
  me.Save();
  play.Restart([&] {
    EditWholeSave(play.Settings().dataFolder / "save.json", [](json& save) {
      json& progress = save["Progression"];
      for (json& display : progress["DisplayDatas"]) {
        for (json& slot : display["DisplaySlots"]) {
          for (auto& [product, units] : slot["Products"].items()) units = 0;
        }
      }
      for (auto& [product, units] : progress["DisplayedProductData"].items()) units = 0;
    });
  });
  me.ContinueGame();
  me.WaitUntilFree();
  me.SetStoreOpen(true);
  FillTheStore();
  play.Wait(20);
  const Counts bare = CountTheStore(play);
  const double bareMs = Mean(TimeSteps(play, 1000));

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  playtest.Record("step_ms", stepMs);
  playtest.Record("step_p99_ms", Percentile(steps, 0.99));
  playtest.Record("stocked_ratio", stepMs / bareMs);
  playtest.Record("draw_calls", byCalls->stats.drawCalls);
  playtest.Result()["draw_calls_view"] = byCalls->view;
  playtest.Record("triangles", byTriangles->stats.triangles);
  playtest.Result()["triangles_view"] = byTriangles->view;
  playtest.Result()["triangles_breakdown"] = byTriangles->breakdown;
  playtest.Result()["first_frame_triangles"] = firstFrame;
  playtest.Record("frame_ratio", byTime->frameMs / pass);
  playtest.Result()["frame_ratio_view"] = byTime->view;
  playtest.Record("frame_ms", byTime->frameMs);
  playtest.Result()["frame_split_ms"] = {{"step", byTime->split.step}, {"draw", byTime->split.draw},
                                         {"finish", byTime->split.finish}, {"own_thread", byTime->split.ownThread},
                                         {"rasteriser_threads", byTime->split.rasteriser},
                                         {"driver_thread", byTime->split.driver}};
  playtest.Result()["frame_lowest_triangles"] = byTime->lowest.triangles;
  playtest.Result()["frame_lowest_draw_calls"] = byTime->lowest.drawCalls;
  playtest.Record("full_screen_pass_ms", pass);
  // Each view's frame over the pass timed right after it: how far the busy moments of a shared machine move the ratio.
  nlohmann::ordered_json byView;
  for (const Drawn& seen : drawn) byView[seen.view] = seen.passMs > 0 ? seen.frameMs / seen.passMs : 0;
  playtest.Result()["frame_ratio_by_view"] = byView;
  playtest.Record("bare_step_ms", bareMs);
  playtest.Record("load_ms", loadMs);
  playtest.Record("save_ms", saveMs);
  playtest.Record("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
  playtest.Result()["store"] = nlohmann::ordered_json{{"sections", counts.sections},
           {"units_on_display", counts.unitsOnDisplay},
           {"racks_stocked", counts.racksStocked},
           {"counters", counts.counters},
           {"cashiers", counts.cashiers},
           {"restockers", counts.restockers},
           {"customers", counts.customers},
           {"pedestrians", counts.pedestrians},
           {"cars", counts.cars}};
  playtest.Result()["bare_units_on_display"] = bare.unitsOnDisplay;

  const int allSections = static_cast<int>(plan::kShopSections.size() + plan::kStorageSections.size());
  play.Expect(counts.sections == allSections, "every section is bought");
  play.Expect(counts.unitsOnDisplay >= kUnitsOnDisplay, "10,000 units are on display (", counts.unitsOnDisplay, ")");
  play.Expect(counts.racksStocked >= kStockedRacks, "30 racks are stocked (", counts.racksStocked, ")");
  play.Expect(counts.counters == kCounters && counts.cashiers == kCashiers, "4 counters have their cashiers (",
              counts.counters, " counters, ", counts.cashiers, " cashiers)");
  play.Expect(counts.restockers == kRestockers, "3 restockers work (", counts.restockers, ")");
  play.Expect(counts.customers >= kCustomers, "40 customers are in (", counts.customers, ")");
  play.Expect(counts.pedestrians >= kPedestrians && counts.cars > 0, "the street is busy (", counts.pedestrians,
              " pedestrians, ", counts.cars, " cars)");
}

void RunBench(Playtest& playtest) {
  const auto arguments = playtest.Arguments();
  BenchOptions options;
  if (arguments.size() == 1 && arguments[0] == "breakdown") {
    options.shares = true;
  } else if (arguments.size() == 3 && arguments[0] == "profile") {
    const auto view = std::ranges::find_if(kViews, [&](const StoreView& v) { return v.name == arguments[1]; });
    if (view == std::end(kViews)) return playtest.Fail(Concat("bench profile: there is no view ", arguments[1]));
    options.only = &*view;
    options.frames = std::max(1, std::atoi(arguments[2].c_str()));
  } else if (!arguments.empty()) {
    return playtest.Fail("bench takes no argument but breakdown, or profile VIEW FRAMES");
  }
  playtest.Settings().waitForDisk = false;
  playtest.Play("bench", [&](Driver& play) { Bench(playtest, play, options); });
}

const Register<Command> kBench({.name = "bench",
                                .arguments = "[breakdown | profile VIEW FRAMES]",
                                .summary = "builds the full store and measures the figures of the budget table; with "
                                           "breakdown, also what draws the triangles of each view; with profile, only "
                                           "the frames of one view at the lowest quality, so many times over",
                                .run = RunBench,
                                .checks = {""}});

}  // namespace
}  // namespace aisle::playtest
