/*
 * Copies a node tree from the top down: clone picks the way to copy by the node's type,
 * copyNodeProperties carries over the common state, and cloneChildren calls clone again for each
 * child. Widgets leave this path at once through their own clone. A node that cannot be copied
 * yields null, and its parent's copy simply goes without it.
 */
#include "engine/ui/NodeCloner.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

void NodeCloner::copyNodeProperties(const Node* from, Node* to) {
    to->setName(from->getName());
    to->setTag(from->getTag());
    // Cleared in the other case, so a target that already had a user object does not keep it when
    // the source has none.
    if (from->hasUserObject())
        to->setUserObject(from->getUserObject());
    else
        to->clearUserObject();
    to->setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setContentSize(from->getContentSize());
    to->setPosition(from->getPosition());
    to->setScale(from->getScaleX(), from->getScaleY());
    to->setRotation(from->getRotation());
    to->setFlippedX(from->isFlippedX());
    to->setFlippedY(from->isFlippedY());
    to->setVisible(from->isVisible());
    to->setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    to->setOpacity(from->getOpacity());
    to->setCascadeColorEnabled(from->isCascadeColorEnabled());
    to->setColor(from->getColor());
    to->setLocalZOrder(from->getLocalZOrder());
}

void NodeCloner::cloneChildren(const Node* from, Node* to) {
    for (Node* child : from->getChildren()) {
        Node* copy = clone(child);
        // A null copy drops this child with its subtree; its siblings are still copied.
        if (copy) to->addChild(copy, child->getLocalZOrder());
    }
}

Node* NodeCloner::clone(const Node* node) {
    if (!node) return nullptr;
    // Tested before the other kinds, so that a widget's own virtual functions decide the type and
    // contents of the copy.
    if (auto* widget = dynamic_cast<const Widget*>(node)) return widget->clone();

    Node* copy = nullptr;
    if (auto* sprite = dynamic_cast<const Sprite*>(node)) {
        Sprite* s = Sprite::create();
        if (s) s->copyPictureFrom(sprite);
        copy = s;
    } else if (auto* label = dynamic_cast<const Label*>(node)) {
        Label* l = Label::create();
        if (l) l->copyTextFrom(label);
        copy = l;
    } else if (auto* atlas = dynamic_cast<const LabelAtlas*>(node)) {
        LabelAtlas* a = LabelAtlas::create();
        if (a) a->copyFrom(atlas);
        copy = a;
    } else if (auto* particles = dynamic_cast<const ParticleSystem*>(node)) {
        ParticleSystem* p = ParticleSystem::create();
        if (p) {
            p->setFile(particles->getFile());
            p->setDuration(particles->getDuration());
            // A system that has stopped emitting must not start again in its copy.
            if (!particles->isActive()) p->stopSystem();
        }
        copy = p;
    } else if (typeid(*node) == typeid(Node)) {
        // Compares the exact type. A dynamic_cast would match every Node subclass and turn an
        // unknown kind into a plain node without its own data; such kinds go to the warning below.
        copy = Node::create();
    } else {
        Log::warn("UI", "cannot copy \"%s\" (%s); it is left out of the copy", node->getName().c_str(),
                  node->getDescription().c_str());
        return nullptr;
    }
    // Reached with null when the create call of the chosen kind failed.
    if (!copy) return nullptr;
    copyNodeProperties(node, copy);
    cloneChildren(node, copy);
    return copy;
}

}  // namespace engine
