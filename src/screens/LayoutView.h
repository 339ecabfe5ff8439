#pragma once

#include <string>
#include <utility>
#include <vector>

#include "screens/ViewBuilder.h"
#include "ui/BaseView.h"

// What a view built as a LayoutView says about itself.
struct LayoutViewTraits {
    // A close event posted only when one of the view's values has a given value.
    struct ValueEvent {
        int index = -1;  // -1: none
        int equals = 0;
        const char* name = nullptr;
    };

    const char* className;
    const char* layoutFile;
    const char* altLayoutFile;  // loaded instead when value 0 is not 0; null when the view has one layout
    int valuesRead;             // the view reads values 0 to valuesRead - 1
    std::vector<std::string> closeEvents;
    ValueEvent valueEvent;
    const char* objectName = BaseView::kViewName;
};

// A view that shows its layout and keeps its values: it loads its file, reads the values it is opened with
// (fewer than it reads raises the list's out-of-range error, as for every view), and posts its close events
// in order when the view manager has closed it. A "Close_Button" in its layout closes it. The screens of the
// game that have no behaviour of their own yet are these; each states its traits in its own file.
class LayoutView : public BaseView {
public:
    std::string getDescription() const override;
    void CloseCallBack() override;

    const ViewArgs& getValues() const { return m_values; }
    engine::Node* getRootNode() const { return m_proot; }
    const LayoutViewTraits& getTraits() const { return *m_traits; }

protected:
    // The layout's tree as the root (autoreleased) with a new View under it, named by the traits; null when
    // the layout is missing (the loader logs it) or the view cannot be made.
    template <typename View>
    static engine::Node* build(const LayoutViewTraits& traits, ViewArgs values) {
        return ViewBuilder::build<View>(
            layoutPathOf(traits, values),
            [&traits, &values](View& view, engine::Node* root) {
                view.initWithTraits(traits, root, std::move(values));
                return true;
            },
            ViewBuilder::FailedInit::Keep, traits.objectName);
    }

    void initWithTraits(const LayoutViewTraits& traits, engine::Node* root, ViewArgs values);
    // The tap sound, and the top view asked to close; a view asks once, however often it is tapped. True
    // for the tap that asked.
    bool closeByButton();

private:
    static std::string layoutPathOf(const LayoutViewTraits& traits, const ViewArgs& values);
    void bindCloseButton();

    const LayoutViewTraits* m_traits = nullptr;
    engine::Node* m_proot = nullptr;  // the layout root this view is a child of
    ViewArgs m_values;
    bool m_bclosing = false;
};
