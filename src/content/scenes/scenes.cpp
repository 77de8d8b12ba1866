#include "content/scenes/scenes.h"

#include "content/scenes/store_scene.h"
#include "platform/scene/scenes.h"

namespace aisle {

void RegisterScenes() { Scenes::Register("Main Scene", StoreScene); }

}  // namespace aisle
