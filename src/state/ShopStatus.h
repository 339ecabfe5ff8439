#pragma once

// A restaurant's "shopstatus".
enum ShopStatus {
    kShopOpen = 0,
    kShopBuyable = 1,  // locked, the player's level is high enough to buy it
    kShopLocked = 2,   // locked until the player's level reaches its unlock level
};
