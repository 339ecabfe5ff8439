/*
 * Fills the notice for one newly available food from its configuration row and a picture layout
 * found by shop and food number. Missing data only makes the notice barer, because the level is
 * waiting for the event that CloseCallBack() posts. Each step therefore logs what it lacks and
 * still reports success.
 */
#include "menu/UnlockView.h"

#include <cstdio>

#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/TextBMFont.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

template <typename T>
T* widget(Node* root, const char* name) {
    return UiManager::GetWidgetByName<T>(root, name, UnlockView::kLayout);
}

}  // namespace

Node* UnlockView::createWithVec(ViewArgs values) {
    return ViewBuilder::build<UnlockView>(
        kLayout, [&values](UnlockView& view, Node* root) { return view.initwithWithVec(root, values); });
}

// Shop 0 and food 1003 give "0/1003/1.csb". Even two ints of 11 characters each make only 29
// characters, so the buffer of 48 cannot cut the path.
std::string UnlockView::pictureLayoutOf(int shopId, int foodId) {
    char key[48];
    std::snprintf(key, sizeof key, "%d/%d/%d.csb", shopId, foodId, 1);
    return key;
}

// The title is set before the food is looked up, so it is there on every path that returns early.
bool UnlockView::initwithWithVec(Node* root, const ViewArgs& values) {
    const int shop = values.at(0).asInt();
    const int food = values.at(1).asInt();
    m_prootnode = root;
    auto* title = widget<TextBMFont>(root, "Title_Label");
    auto* description = widget<TextBMFont>(root, "Describe_Label");
    Node* holder = widget<Node>(root, "Material_Node");

    UiManager::setBMFontValue(title, "text246");
    const VariantMap* row = DataManager::shareDataManager()->getFoodData(shop, food);
    if (!row) {
        // The level waits for this notice to close: it shows its title and goes on.
        Log::error("Data", "food: no row of restaurant %d food %d; the notice shows its title only", shop,
                   food);
        return true;
    }
    auto key = row->find("key");
    UiManager::setBMFontValue(description, key == row->end() ? "" : key->second.asString());

    const std::string layout = pictureLayoutOf(shop, food);
    Node* picture = LayoutLoader::createNode(layout);
    if (!picture) {
        Log::error("Assets", "%s: no picture layout %s of food %d", kLayout, layout.c_str(), food);
        return true;
    }
    // The picture is placed relative to Material_Node, whose position in the layout decides where
    // it appears.
    if (holder) holder->addChild(picture);
    return true;
}

// This event is the signal that lets the level go on; without it the level would keep waiting.
void UnlockView::CloseCallBack() {
    postEvent("Event_UnlockViewClose");
}
