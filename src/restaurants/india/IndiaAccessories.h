#pragma once

#include "level/machines/MachineShelf.h"

// The Indian restaurant's supply shelf (drag kind 72): eight endless ingredients. Seven show the picture of
// their level and stay behind their lock while not owned; the rice (1262) is always there in the layout's
// own picture. A pick of a shown item sounds "voice/Food_Drop"; a food nothing took flies back with
// "voice/Drop". A food without its save row stays locked.
class IndiaAccessories : public SupplyShelf<BaseMachine> {
public:
    static constexpr int kItems = 8;

    static IndiaAccessories* create(int shopId, int chapterId);
    std::string getDescription() const override { return "IndiaAccessories"; }

    IndiaAccessories();
    virtual bool init(int shopId, int chapterId);
};
