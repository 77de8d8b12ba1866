#pragma once

#include "content/catalogue/tuning.h"

namespace aisle {

struct MenuTuning {
  static constexpr const char* kFile = "tuning/menus.json";

  struct Link {
    std::string caption;
    std::string address;
  };

  int frameRate = 0;
  /// While the main menu stands, whose picture changes only while its camera drifts.
  int menuFrameRate = 0;
  std::vector<std::string> tips;  ///< One shows on each loading screen.
  std::vector<Link> links;        ///< At the foot of the main menu.

  void Read(const DataNode& file) {
    frameRate = file["FrameRate"].Int(10, 240);
    menuFrameRate = file["MenuFrameRate"].Int(10, 240);
    for (const DataNode& tip : file["Tips"].Items()) tips.push_back(tip.Text());
    for (const DataNode& link : file["Links"].Items(0)) links.push_back({link["Caption"].Text(), link["Address"].Text()});
  }
};

}  // namespace aisle
