#pragma once

// Everything that a screen is built from, for source files that want most of it.

#include "engine/base/lists.h"
#include "engine/engine.h"
#include "engine/widgets/fit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"
#include "ui/buttons.h"
#include "ui/dialog.h"
#include "ui/look.h"
#include "ui/meters.h"
#include "ui/motion.h"
#include "ui/page.h"
#include "ui/surfaces.h"
