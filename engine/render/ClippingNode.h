#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil node draws (or, inverted, only where it does not). The stencil
// is kept, not shown; the alpha threshold says how opaque the stencil must be to count (1 = any drawing).
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    ClippingNode() = default;
    ~ClippingNode() override;
    std::string getDescription() const override { return "ClippingNode"; }

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

private:
    Node* m_stencil = nullptr;
    bool m_inverted = false;
    float m_alphaThreshold = 1.0f;
};

}  // namespace engine
