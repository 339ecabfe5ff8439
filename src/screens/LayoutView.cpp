#include "screens/LayoutView.h"

using namespace engine;

std::string LayoutView::getDescription() const {
    return m_spec ? m_spec->className : "LayoutView";
}

std::string LayoutView::layoutFor(const LayoutViewSpec& spec, const ViewArgs& values) {
    if (spec.altLayoutFile && values.at(0).asInt() != 0) return spec.altLayoutFile;
    return spec.layoutFile;
}

void LayoutView::initWithSpec(const LayoutViewSpec& spec, Node* root, ViewArgs values) {
    // Reading past the end is the caller's error, raised as the list raises it.
    if (spec.valuesRead > 0) static_cast<void>(values.at(static_cast<size_t>(spec.valuesRead - 1)));
    m_spec = &spec;
    m_proot = root;
    m_values = std::move(values);
}

void LayoutView::CloseCallBack() {
    for (const std::string& name : m_spec->closeEvents) postEvent(name);
    const LayoutViewSpec::ValueEvent& extra = m_spec->valueEvent;
    if (extra.index >= 0 && m_values.at(static_cast<size_t>(extra.index)).asInt() == extra.equals)
        postEvent(extra.name);
}
