#pragma once

#include "core/catalogue/catalogue.h"

namespace nook {

/// The one table of Mindnook's scenes, games and assessment tests.
Catalogue MakeCatalogue();

}  // namespace nook
