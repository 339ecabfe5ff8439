#pragma once

#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

// The tutorial overlay of one sub-step of a guide row; only UiManager::ShowGuidebyStep shows it (as
// "guidelayer") and UiManager::CloseGuide removes it. This overlay holds the sub-step it stands for and
// draws and takes nothing yet: a step without a guide row is an empty overlay, a sub-step outside the row's
// list is none at all.
class GuideLayer : public engine::Layer {
public:
    // Null when initWithStep refuses.
    static GuideLayer* createWithStep(int step, int subStep);
    bool initWithStep(int step, int subStep);
    std::string getDescription() const override { return "GuideLayer"; }

    const engine::VariantMap* getGuideData() const { return m_pguidedata; }
    const engine::VariantMap* getSubStep() const { return m_psubstep; }
    int getType() const { return m_ntype; }
    bool isLocked() const { return m_block; }

private:
    const engine::VariantMap* m_pguidedata = nullptr;  // the guide row; null when the table has none
    const engine::VariantMap* m_psubstep = nullptr;
    int m_ntype = -1;      // 0 dialogue, 1 click, 2 drag
    bool m_block = false;  // the sub-step is completed only by the game, never by a touch here
};
