#pragma once

#include <string>

#include "screens/GameShopMenu.h"
#include "ui/UiManager.h"

// The upgrade screen's sources find their widgets through this: a layout lacking one is logged with the
// layout's key and the widget skipped.
namespace game_shop_menu {

template <typename T>
T* widget(engine::Node* below, const std::string& name, const char* layout = GameShopMenu::kLayout) {
    return UiManager::GetWidgetByName<T>(below, name, layout);
}

}  // namespace game_shop_menu
