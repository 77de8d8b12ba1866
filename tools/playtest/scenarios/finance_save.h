#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/enums.h"

namespace aisle::playtest {

/// Changes the save file of a game that is shut down: its whole JSON.
inline void EditWholeSave(const std::filesystem::path& file, const std::function<void(nlohmann::json& save)>& edit) {
  nlohmann::json save;
  {
    std::ifstream in(file);
    save = nlohmann::json::parse(in);
  }
  edit(save);
  save["HasSave"] = true;
  std::ofstream(file, std::ios::trunc) << save.dump();
}

/// A saved bill, rent or loan repayment.
inline nlohmann::json SavedOwed(int date, float amount, PlayerPaymentType type) {
  return {{"Date", date}, {"Amount", amount}, {"PaymentType", static_cast<int>(type)}, {"LatePaymentFee", 0}};
}

}  // namespace aisle::playtest
