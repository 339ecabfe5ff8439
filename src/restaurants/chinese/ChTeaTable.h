#pragma once

#include <map>
#include <string>

#include "level/machines/PourTaps.h"

namespace engine {
class ImageView;
}

// The Chinese restaurant's tea pots (equipment 2078, drag kind 65): a row of tea cups and one pot that
// fills one cup at a time, always the lowest empty one, moving on once it is full. A used cup comes back
// empty and waits its turn; when no cup is empty the teapot rests as a picture. Not built when not owned.
class ChTeaTable : public PourTaps {
public:
    static ChTeaTable* create(int shopId, int chapterId, int equipmentId);
    std::string getDescription() const override { return "ChTeaTable"; }

    ChTeaTable();
    virtual bool init(int shopId, int chapterId, int equipmentId);

    void removeMaterial(int index) override;

    // Moves the pot on: while it pours, every empty cup shows empty; otherwise it fills the lowest empty
    // cup, or the teapot picture shows when none is empty.
    void activeMachine();
    // The lowest empty cup, -1 when none.
    int getFreeCup() const;

    // 0 empty, 1 being filled, 2 full (also while dragged).
    int cupState(int index) const { return m_mapcupstate.at(index); }
    bool isPouring() const { return m_bpouring; }
    float getPourTime() const { return m_fpourtime; }
    engine::ImageView* getTeaPotImage() const { return m_pteapotimg; }
    // The pot of each cup, shown only while that cup fills.
    const std::vector<engine::SkeletonAnimation*>& getPotAnis() const { return getFlowAnis(); }

protected:
    void pourStarting(int index) override;
    void cupFull(int index) override;

private:
    float m_fpourtime = 0.0f;
    engine::ImageView* m_pteapotimg = nullptr;
    std::map<int, int> m_mapcupstate;
    bool m_bpouring = false;
};
