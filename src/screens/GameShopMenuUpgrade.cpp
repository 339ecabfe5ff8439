#include "screens/GameShopMenu.h"

void GameShopMenu::showUpgradeView(int /*level*/) {}
