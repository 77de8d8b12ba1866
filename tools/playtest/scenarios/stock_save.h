#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/math.h"

namespace aisle::playtest {

/// Changes the save file of a game that is shut down, as a shopkeeper's earlier days would have left it.
inline void EditSave(const std::filesystem::path& file, const std::function<void(nlohmann::json& progression)>& edit) {
  std::ifstream in(file);
  nlohmann::json save = nlohmann::json::parse(in);
  edit(save["Progression"]);
  std::ofstream(file) << save.dump();
}

inline nlohmann::json SavedVector(Vec3 v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
inline nlohmann::json SavedRotation(Quat q) { return {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }

/// A display slot's content record: so many units of a product, or only its label with 0.
inline nlohmann::json SavedSlot(int productID, int units) {
  return {{"Products", {{std::to_string(productID), units}}}, {"ProductPrice", nlohmann::json::object()}};
}

}  // namespace aisle::playtest
