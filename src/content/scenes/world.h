#pragma once

#include <vector>

#include "platform/rendering/material.h"
#include "platform/scene/scene_object.h"

namespace aisle {

class Environment;
class Light;
class ReflectionProbe;
class Text;

/// The store building and its street, as looks and colliders: the parts that the scene gives rules to.
struct World {
  /// All its objects are out of sight at `plan::kSunkHeight`.
  struct Section {
    std::vector<Ref<SceneObject>> closing;  ///< Active at first.
    std::vector<Ref<SceneObject>> coming;   ///< Inactive at first.
  };
  /// Off at first. Those of a section are among its `coming` objects.
  struct Fitting {
    Ref<SceneObject> object;
    Ref<SceneObject> lit;
    Ref<SceneObject> unlit;
    Ref<SceneObject> light;
  };
  struct HingedDoor {
    Ref<SceneObject> leaf;          ///< Shut at no local rotation; it opens inwards at a local yaw of about -90.
    Ref<SceneObject> lockedNotice;  ///< On the leaf; the gate has none.
  };

  Ref<SceneObject> sign;  ///< With a collider that can be aimed at from both sides of the window.
  Ref<SceneObject> openBoard;
  Ref<SceneObject> closedBoard;  ///< The one shown at first. Both have a scale of 1.
  Ref<Text> title;
  Ref<SceneObject> deliveryPoint;  ///< On the ground.
  Ref<SceneObject> trashBin;       ///< With its renderer and its solid collider.
  Ref<SceneObject> trashBinStand;  ///< Where a worker stands to use it.

  std::vector<Section> shopSections;
  std::vector<Section> storageSections;
  HingedDoor storageStreetDoor;
  HingedDoor storageShopDoor;
  HingedDoor alleyGate;  ///< Nothing that the player needs lies behind it.

  std::vector<Fitting> fittings;
  Ref<SceneObject> lightSwitch;   ///< With its collider.
  Ref<SceneObject> switchRocker;  ///< Its local pitch is `kRockerTilt` when on, and minus that when off.
  static constexpr float kRockerTilt = 12;

  Ref<SceneObject> streetLamps;  ///< The parent of their light objects, which are inactive at first.
  Ref<SceneObject> fan;          ///< Turns about its own Z axis.
  Ref<ReflectionProbe> probe;
  Ref<Light> sun;
  Ref<Environment> environment;

  MaterialPtr skyMaterial;
  /// The shop's own three, showing the default decor.
  MaterialPtr wallMaterial;
  MaterialPtr floorMaterial;
  MaterialPtr ceilingMaterial;
};

/// With the scene's `NavSurface`. `parent` must stand at the world's origin.
World BuildWorld(SceneObject& parent);

}  // namespace aisle
