#pragma once

#include "platform/rendering/camera.h"
#include "platform/rendering/effects.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/lighting.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/renderer.h"
#include "platform/rendering/skeleton.h"
#include "platform/rendering/texture.h"
