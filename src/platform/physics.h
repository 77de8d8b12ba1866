#pragma once

// Colliders, bodies, the character controller and casts. Without a backend they exist and do nothing.

#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigid_body.h"
