#pragma once

#include "engine/base/Variant.h"

// The values a view is opened with; each view defines their order and meaning and reads them by index.
using ViewArgs = engine::VariantList;
