#pragma once

// Scenes, objects and components, with what nearly every component uses.

#include "platform/clock.h"
#include "platform/color.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
