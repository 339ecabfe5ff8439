/*
 * Creates clipping nodes and manages their stencil through the retain helpers: setStencil swaps
 * the reference and the destructor gives it up.
 */
#include "engine/render/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create() {
    return createAndInit<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

ClippingNode::~ClippingNode() {
    releaseAndClear(m_stencil);
}

void ClippingNode::setStencil(Node* stencil) {
    assignRetained(m_stencil, stencil);
}

}  // namespace engine
