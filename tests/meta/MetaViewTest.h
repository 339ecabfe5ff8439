#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "support/LevelTest.h"
#include "ui/BaseView.h"

namespace engine {
class Layer;
}  // namespace engine

// The prize and offer views, opened as their openers open them: over the fixture's own scene, which has
// a "rootlayer", or over a level entered with enterLevel() (LevelTest: the save started, the recording
// host, every view's small layout, the ribbon's cannons and particles). The prize pictures are in the
// frame cache.
class MetaViewTest : public testing_support::LevelTest {
protected:
    void SetUp() override;

    engine::Layer* rootLayer() const { return m_rootLayer; }
    // The view object under a view's root.
    template <typename View>
    static View* viewOf(engine::Node* root) {
        return root ? dynamic_cast<View*>(root->getChildByName(BaseView::kViewName)) : nullptr;
    }
    // Sound effects started whose file holds the fragment.
    static int plays(const std::string& fragment);
    int diamonds() const;
    int gold() const;

private:
    engine::Layer* m_rootLayer = nullptr;
};
