#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_graph.h"
#include "platform/animation/clip_player.h"
