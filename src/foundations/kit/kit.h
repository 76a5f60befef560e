#pragma once

// Everything that a view needs to lay out a screen.
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text.h"
#include "foundations/kit/basics.h"
#include "foundations/kit/buttons.h"
#include "foundations/kit/controls.h"
#include "foundations/kit/frames.h"
#include "foundations/kit/indicators.h"
#include "foundations/kit/lists.h"
#include "foundations/kit/motion.h"
