#pragma once

#include "app/AppDelegate.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// The design area every layout is drawn for, and its centre, where views, reward tips and floating prompts
// stand.
constexpr engine::Size kDesignSize(AppDelegate::kDesignWidth, AppDelegate::kDesignHeight);
constexpr engine::Vec2 kDesignCentre(AppDelegate::kDesignWidth / 2.0f, AppDelegate::kDesignHeight / 2.0f);
