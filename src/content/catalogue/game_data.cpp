/*
 * Fills the run's catalogue on first use by calling the readers in an order that suits their
 * checks.
 */
#include "content/catalogue/game_data.h"

#include "content/catalogue/business.h"
#include "content/catalogue/checkouts.h"
#include "content/catalogue/decor.h"
#include "content/catalogue/decorative_pieces.h"
#include "content/catalogue/texts.h"
#include "content/catalogue/tuning.h"
#include "content/catalogue/wares.h"

namespace aisle {

bool GameData::Load() {
  Get();
  return DataNode::AllSound();
}

const GameData& GameData::Get() {
  if (const auto* known = App().Find<GameData>()) return *known;
  // Registered before it is filled, so a call to Get from within a reader finds the partly filled
  // data instead of starting over.
  auto& data = App().State<GameData>();

  ReadTexts();

  ReadBoxes(data);
  ReadProducts(data);
  ReadLicences(data);
  ReadFixtures(data);
  ReadLoans(data);
  ReadSections(data);
  ReadStaff(data);
  ReadDecor(data);
  ReadDecorativePieces(data);

  ReadAllTuning();
  // Comes after the products and the tuning, because the belt check uses both.
  ReadCheckouts(data);
  return data;
}

}  // namespace aisle
