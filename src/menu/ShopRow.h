#pragma once

#include "engine/base/VariantMap.h"

// The restaurant's row of the "shops" group by its position; a missing group is logged and fatal, as every
// strict look-up of the configuration is.
const engine::VariantMap& shopRow(int index);
