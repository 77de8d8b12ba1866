#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
