#pragma once

// What every component needs.

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
