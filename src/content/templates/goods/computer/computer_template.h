#pragma once

#include "content/screens/computer/desktop.h"

namespace aisle {

class Computer;

struct ComputerParts {
  Ref<Computer> computer;
  DesktopParts desktop;
  Ref<SceneObject> pointer;  ///< Bobs over the monitor; inactive at first.
};

/// The desk with its computer, chair and desktop, standing at `pose`. The apps are added to `desktop` afterwards.
ComputerParts BuildComputer(SceneObject& parent, const Pose& pose);

}  // namespace aisle
