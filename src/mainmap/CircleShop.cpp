#include "mainmap/CircleShop.h"

using namespace engine;

CircleShop* CircleShop::create() {
    return createAndInit<CircleShop>();
}

bool CircleShop::init() {
    if (!Layer::init()) return false;
    initUI();
    return true;
}
