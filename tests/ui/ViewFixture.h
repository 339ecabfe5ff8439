#pragma once

#include <deque>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "support/UiTest.h"
#include "ui/BaseView.h"

namespace engine {
class Button;
class Layer;
}  // namespace engine

// What the view manager asked of a recorded view, in order, and what the view answers.
struct ViewCalls {
    std::vector<std::string> calls;  // "ShowCallback", "activeAction", "CloseEnable", ...
    bool allowClose = true;
    float activeLength = 0.0f;
    float closeLength = 0.0f;
    int count(const std::string& call) const;
};

// A view that records the manager's calls; it replaces a built view under its root, so that the manager,
// which finds views by name each time, drives the recorder instead.
class RecordingView : public BaseView {
public:
    static RecordingView* create(ViewCalls* calls);
    float activeAction() override;
    void ShowCallback() override;
    bool CloseEnable() override;
    float closeAction() override;
    void CloseCallBack() override;

private:
    ViewCalls* m_calls = nullptr;
};

// A running scene with its "rootlayer", the dim picture's frame, an empty layout for every layout file
// the views load, a log of every custom event posted, and recorders for open views.
class ViewTest : public testing_support::UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Layer* rootLayer() const { return m_rootLayer; }
    // The recorder now standing in for the view under root (or for the effect, by its name).
    ViewCalls& record(engine::Node* root, const char* name = BaseView::kViewName);
    // A button under the views that counts its clicks.
    engine::Button* addButtonBelow(const std::string& name);
    int belowClicks() const { return m_belowClicks; }

    // The Language table with these rows ("text1" first): {Chinese text, Type}; an empty type leaves the
    // row without "Type".
    void loadTexts(const std::vector<std::pair<std::string, std::string>>& rows);

    // Every custom event posted since SetUp, by name.
    std::vector<std::string> m_events;

private:
    engine::Layer* m_rootLayer = nullptr;
    std::deque<ViewCalls> m_recorded;
    // The views the recorders replaced, kept alive: the layout's widgets still call them.
    std::vector<engine::Node*> m_replaced;
    int m_belowClicks = 0;
};

// The same with the game's data behind the views, which read the configuration and the save when they are
// built (the settlement its video reward, the offers their goods and counters): the sample tables, a loaded
// save in a writable folder of its own, the first restaurant selected.
class GameViewTest : public ViewTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    testing_support::TempDir m_writable;
};
