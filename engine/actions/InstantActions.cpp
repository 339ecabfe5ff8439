// Small actions without a .cpp of their own.
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ShowHide.h"
#include "engine/scene/Node.h"

namespace engine {

// Without an update of its own, only its length matters: 0.5 between two parts of a sequence
// starts the second 0.5 later.
DelayTime* DelayTime::create(float duration) {
    return autoreleased(new DelayTime(duration));
}
DelayTime* DelayTime::clone() const {
    return create(getDuration());
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}
// The copy gets its own copy of the function object; what that captured by pointer or reference
// stays shared.
CallFunc* CallFunc::clone() const {
    return create(m_function);
}
// Calling an empty std::function would throw, so an action made without a function does nothing.
void CallFunc::execute() {
    if (m_function) m_function();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return autoreleased(new CallFuncN(std::move(function)));
}
CallFuncN* CallFuncN::clone() const {
    return create(m_function);
}
// The node is passed on as it is, without the null check that the actions below make.
void CallFuncN::execute() {
    if (m_function) m_function(m_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return autoreleased(new RemoveSelf(cleanup));
}
RemoveSelf* RemoveSelf::clone() const {
    return create(m_cleanup);
}
void RemoveSelf::execute() {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

Place* Place::create(const Vec2& position) {
    return autoreleased(new Place(position));
}
Place* Place::clone() const {
    return create(m_position);
}
// A MoveBy running on the node carries this jump along, while a MoveTo overwrites it at its next
// update.
void Place::execute() {
    if (m_target) m_target->setPosition(m_position);
}

Show* Show::create() {
    return autoreleased(new Show());
}
Show* Show::clone() const {
    return create();
}
void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}
Hide* Hide::clone() const {
    return create();
}
void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

}  // namespace engine
