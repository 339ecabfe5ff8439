#include "screens/LayoutView.h"

#include "engine/ui/Button.h"
#include "ui/UiManager.h"

using namespace engine;

std::string LayoutView::getDescription() const {
    return m_traits ? m_traits->className : "LayoutView";
}

std::string LayoutView::layoutPathOf(const LayoutViewTraits& traits, const ViewArgs& values) {
    const bool alternative = traits.altLayoutFile && values.at(0).asInt() != 0;
    return alternative ? traits.altLayoutFile : traits.layoutFile;
}

void LayoutView::initWithTraits(const LayoutViewTraits& traits, Node* root, ViewArgs values) {
    // Reading past the end is the caller's error, raised as the list raises it.
    if (traits.valuesRead > 0) static_cast<void>(values.at(static_cast<size_t>(traits.valuesRead - 1)));
    m_traits = &traits;
    m_proot = root;
    m_values = std::move(values);
    bindCloseButton();
}

void LayoutView::bindCloseButton() {
    // Many stand-ins have no close button: a layout without one is not worth a log line.
    auto* close = dynamic_cast<Button*>(UiManager::GetChildByName(m_proot, "Close_Button"));
    if (close) close->addClickEventListener([this](Ref*) { closeByButton(); });
}

bool LayoutView::closeByButton() {
    // The panel stays on the stack while it shrinks: a second tap would start its closing (and sound) again.
    if (m_bclosing) return false;
    m_bclosing = true;
    playTapSound();
    UiManager::CloseUI(0.0f);
    return true;
}

void LayoutView::CloseCallBack() {
    for (const std::string& name : m_traits->closeEvents) postEvent(name);
    const LayoutViewTraits::ValueEvent& extra = m_traits->valueEvent;
    if (extra.index >= 0 && m_values.at(static_cast<size_t>(extra.index)).asInt() == extra.equals)
        postEvent(extra.name);
}
