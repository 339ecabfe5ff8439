/*
 * Announces the kind of red packet just found. The layout holds one picture and label pair per
 * kind; the init shows the pair that matches, shifts it and plays its sound, and hides the other.
 * No player data is changed here, and the close event tells the opener that the prompt is gone.
 */
#include "events/newyear/NYPrizePrompt.h"

#include "app/AudioManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "screens/ViewBuilder.h"
#include "ui/UiManager.h"

using namespace engine;

namespace {

// One packet is found per level.
constexpr int kFound = 1;
constexpr float kShift = 70.0f;

// One entry per kind, in kind order: kind k is found at index k - 1.
struct KindLook {
    const char* picture;
    const char* label;
    float shift;  // kind 1's pair moves right, kind 2's left
    const char* sound;
};
const KindLook kLooks[] = {{"RedPackage_Image1", "Num_Label1", kShift, "voice/Hint_Get_RE_Min"},
                           {"RedPackage_Image2", "Num_Label2", -kShift, "voice/Hint_Get_RE_Big"}};

}  // namespace

Node* NYPrizePrompt::createWithVec(ViewArgs values) {
    return ViewBuilder::build<NYPrizePrompt>(
        kLayout, [&values](NYPrizePrompt& view, Node* root) { return view.initwithWithVec(root, values); });
}

bool NYPrizePrompt::initwithWithVec(Node* root, const ViewArgs& values) {
    const int kind = values.at(0).asInt();
    m_prootnode = root;
    // Both pairs are visited, not just the wanted one, because the other has to be hidden.
    for (int pair = 1; pair <= 2; ++pair) {
        const KindLook& look = kLooks[pair - 1];
        auto* picture = UiManager::GetWidgetByName<ImageView>(root, look.picture, kLayout);
        auto* label = UiManager::GetWidgetByName<TextAtlas>(root, look.label, kLayout);
        if (label) label->setString(std::to_string(kFound));
        // Any other kind leaves both pairs as laid out.
        if (kind != 1 && kind != 2) continue;
        // For kind 2 the first pass hides pair 1, and the second shows pair 2 and moves it by -70,
        // for example from x 400 to 330. The shift is relative to the laid-out position, so it
        // must be applied once per view.
        const bool shown = pair == kind;
        for (Node* node : {static_cast<Node*>(picture), static_cast<Node*>(label)}) {
            if (!node) continue;
            node->setVisible(shown);
            if (shown) node->setPositionX(node->getPositionX() + look.shift);
        }
        if (shown) AudioManager::shareManager()->PlayVoiceEffect(look.sound, false);
    }
    setUpUIWithData();
    return true;
}

void NYPrizePrompt::CloseCallBack() {
    postEvent("Event_NYPrizePromptClose");
}
