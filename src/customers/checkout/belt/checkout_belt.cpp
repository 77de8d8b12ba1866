/*
 * Lays a sale's goods on a grid of cells and moves the rest up as the front ones are scanned.
 * PlaceProducts walks the cells, FillCell picks a product for each, and Lay spawns the unit and
 * enters it in m_Grid and m_Products. ProductScanned frees a unit's cells, then either tells the
 * Checkout that nothing is left or lets the others slide. The Occupied flags must match the units'
 * base cells, so a move releases cells, changes the base and takes cells again.
 */
#include "customers/checkout/belt/checkout_belt.h"

#include "core/catalogue/id_manager.h"
#include "customers/checkout/checkout.h"
#include "platform/physics/collider.h"
#include "platform/pool.h"
#include "platform/tween.h"

namespace aisle {
namespace {

constexpr float kSlidingSeconds = 0.5f;

}  // namespace

// Negative sizes count as zero. AddOccupiedGrid is handed references to these cells, so rebuilding
// the grid while units lie on it could leave those references dangling.
void CheckoutBelt::GenerateGrid() {
  m_Grid.assign(std::max(m_LineSize.x, 0), std::vector<CheckoutBeltGrid>(std::max(m_LineSize.y, 0)));
  for (int c = 0; c < m_LineSize.x; ++c) {
    for (int l = 0; l < m_LineSize.y; ++l) m_Grid[c][l].Matrix = {c, l};
  }
}

// Gives the centre of the unit's footprint. With m_GridSize 0.1, a unit of 2 columns by 3 lines on
// base (1, 0) lies at x = -(0.5 + 1) * 0.1 = -0.15 and z = (1 + 0) * 0.1 = 0.1.
Vec3 CheckoutBelt::GetLocalProductPosition(Vec2i base, Vec2i size) const {
  const float x = -((static_cast<float>(size.x) - 1) * 0.5f + static_cast<float>(base.x)) * m_GridSize;
  const float z = ((static_cast<float>(size.y) - 1) * 0.5f + static_cast<float>(base.y)) * m_GridSize;
  return {x, 0, z};
}

bool CheckoutBelt::Fits(Vec2i base, Vec2i size) const {
  if (size.x <= 0 || size.y <= 0) return false;
  for (int k = 0; k < size.y; ++k) {
    for (int m = 0; m < size.x; ++m) {
      const int c = base.x + m;
      const int l = base.y + k;
      if (c >= m_LineSize.x || l >= m_LineSize.y || m_Grid[c][l].Occupied) return false;
    }
  }
  return true;
}

void CheckoutBelt::PlaceProducts(ItemQuantity cart) {
  if (m_Grid.empty()) GenerateGrid();
  for (int l = 0; l < m_LineSize.y; ++l) {
    for (int c = 0; c < m_LineSize.x; ++c) FillCell({c, l}, cart);
  }
}

// The first product of the cart that fits with its front-left corner on this cell lays one unit there.
void CheckoutBelt::FillCell(Vec2i cell, ItemQuantity& cart) {
  if (m_Grid[cell.x][cell.y].Occupied) return;
  // The loop runs over a copy, so id still refers to a live key while the erase below removes the
  // cart's own entry.
  const auto snapshot = cart.Products;
  for (const auto& [id, count] : snapshot) {
    const ProductSO* kind = IDManager::Instance()->ProductSO(id);
    if (!kind || count <= 0 || !Fits(cell, kind->ItemGridSize)) continue;
    Lay(*kind, cell, cart.ProductPrice.ValueOr(id, 0.f));
    if (--cart.Products[id] <= 0) cart.Products.erase(id);
    return;
  }
}

void CheckoutBelt::Lay(const ProductSO& kind, Vec2i base, float price) {
  // A unit shows its front to -Z; on the belt it faces the one who scans, against the belt's run.
  SceneObject* unit = Pool::Spawn(kind.ProductPrefab, Vec3{}, Object().Rotation() * Euler({0, 180, 0}), &Object());
  if (!unit) return Log::Error("No unit for the product ", kind.ID);
  // A unit is a product wherever it lies; one whose template is only its looks becomes one here.
  Product* product = &unit->GetOrAdd<Product>();
  product->SetProductSO(&kind);
  for (auto& collider : product->Object().ComponentsBelow<Collider>(Include::Inactive)) collider->SetEnabled(true);
  product->SetCheckout(m_Checkout.Get());
  product->SetSize(kind.ItemGridSize);
  product->SetBaseGrid(base);
  SetOccupied(*product, true);
  product->Object().SetLocalPosition(GetLocalProductPosition(base, kind.ItemGridSize));
  product->SetPrice(price);
  m_Products.emplace_back(*product);
  ShowIfInView(*product);
}

void CheckoutBelt::SetOccupied(Product& product, bool occupied) {
  const Vec2i base = product.BaseGrid();
  const Vec2i size = product.Size();
  for (int k = 0; k < size.y; ++k) {
    for (int m = 0; m < size.x; ++m) {
      const int c = base.x + m;
      const int l = base.y + k;
      if (c < 0 || l < 0 || c >= m_LineSize.x || l >= m_LineSize.y) continue;
      m_Grid[c][l].Occupied = occupied;
      if (occupied) product.AddOccupiedGrid(m_Grid[c][l]);
    }
  }
  if (!occupied) product.ResetProduct();
}

void CheckoutBelt::ShowIfInView(Product& product) const {
  product.SetVisible(product.BaseGrid().y + product.Size().y <= m_VisibleLineLength);
}

void CheckoutBelt::ProductScanned(Product& product) {
  const bool front = product.BaseGrid().y == 0;
  SetOccupied(product, false);
  // Dead references go out along with the scanned unit, since one left behind would keep the list
  // from becoming empty and FinishedScanning from being called.
  std::erase_if(m_Products, [&](const Ref<Product>& listed) { return !listed || listed.Get() == &product; });
  if (m_Products.empty()) {
    if (m_Checkout) m_Checkout->FinishedScanning();
    return;
  }
  if (front) CheckSlidingProducts();
}

void CheckoutBelt::CheckSlidingProducts() {
  int empty = 0;
  while (empty < m_LineSize.y) {
    bool occupied = false;
    for (int c = 0; c < m_LineSize.x; ++c) occupied = occupied || m_Grid[c][empty].Occupied;
    if (occupied) break;
    ++empty;
  }
  if (empty >= 1) SlideProducts(empty);
}

void CheckoutBelt::SlideProducts(int lines) {
  // Relies on m_Products running from front to back, as one PlaceProducts call lays it: a unit
  // then moves only into cells that were empty or that earlier units have left. In another order,
  // a later release could clear cells that a neighbour has just taken.
  for (const auto& product : m_Products) {
    if (!product) continue;
    SetOccupied(*product, false);
    Vec2i base = product->BaseGrid();
    base.y -= lines;
    product->SetBaseGrid(base);
    SetOccupied(*product, true);
    if (!product->Visible() && m_VisibleLineLength >= base.y + product->Size().y) product->SetVisible(true);
    Tween::KillAll(product->Object());
    Tween::LocalMove(product->Object(), GetLocalProductPosition(base, product->Size()), kSlidingSeconds);
  }
}

void CheckoutBelt::ClearBelt() {
  for (const auto& product : std::exchange(m_Products, {})) {
    if (!product) continue;
    product->ResetProduct();
    Pool::Despawn(*product);
  }
  for (auto& column : m_Grid) {
    for (auto& cell : column) cell.Occupied = false;
  }
}

}  // namespace aisle
