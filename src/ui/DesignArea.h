#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// The design area every layout is drawn for (the application sets the design resolution to it at launch),
// and its centre, where views, reward tips and floating prompts stand.
constexpr engine::Size kDesignSize(1664.0f, 768.0f);
constexpr engine::Vec2 kDesignCentre(kDesignSize.width / 2.0f, kDesignSize.height / 2.0f);
