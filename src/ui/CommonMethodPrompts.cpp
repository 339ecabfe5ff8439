/*
 * Puts short-lived prompts, touch shields, debug outlines and rounded clips into the node tree,
 * and holds a few small helpers for gray rendering, text and the host. The prompts remove
 * themselves through the last action of their sequence, so the caller keeps nothing. Shields and
 * debug drawings stay until their parent goes or someone removes them.
 */
#include <cmath>
#include <cstdio>

#include "data/DataManager.h"
#include "data/DateUtils.h"
#include "engine/actions/Actions.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"
#include "ui/DesignArea.h"

using namespace engine;

namespace {

int64_t s_methodCostTime = 0;

const Color4F& opaqueRed() {
    static const Color4F red(1.0f, 0.0f, 0.0f, 1.0f);
    return red;
}

}  // namespace

void CommonMethod::ShowWavePrompt(const std::string& key) {
    if (key.empty()) return;
    // The text row has one column per language, and its Type column names the bitmap font to draw
    // with.
    const VariantMap* row = DataManager::shareDataManager()->getTextDescMapByStrKey(key);
    if (!row) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    const std::string text = row->at(GlobalData::shareGlobalData()->getcurLanguage()).asString();
    const std::string font = row->at("Type").asString() + ".fnt";

    Label* label = Label::createWithBMFont(font, text);
    label->setPosition(kDesignCentre);
    scene->addChild(label);
    // Two rises of 100 points take the label from y 384 to 584, and it fades only during the
    // second.
    label->runAction(
        Sequence::create(MoveBy::create(1.0f, Vec2(0.0f, 100.0f)),
                         Spawn::create(FadeOut::create(1.0f), MoveBy::create(1.0f, Vec2(0.0f, 100.0f))),
                         RemoveSelf::create()));
}

void CommonMethod::ShowWaveNumPrompt(const std::string& text, Node* parent, const Vec2& worldPoint,
                                     int zOrder) {
    if (!parent) return;
    // The sheet's cells run from '+' in character order: "+ , - . /" and then the digits.
    LabelAtlas* label = LabelAtlas::create(text, "Number/figure5.png", 22, 25, '+');
    // The label becomes a child of parent, so the world point has to be converted into that space
    // first; the rise of 75 is measured there too.
    const Vec2 place = parent->convertToNodeSpace(worldPoint);
    label->setPosition(place);
    if (zOrder != 0)
        parent->addChild(label, zOrder);
    else
        parent->addChild(label);
    label->setScale(0.8f);
    // The spawn lasts as long as its longer part: 0.5 s, then 0.1 s of rest and 0.2 s of fading
    // make 0.8 s.
    label->runAction(Sequence::create(
        Spawn::create(MoveTo::create(0.3f, place + Vec2(0.0f, 75.0f)), ScaleTo::create(0.5f, 1.0f)),
        DelayTime::create(0.1f), FadeOut::create(0.2f), RemoveSelf::create()));
}

void CommonMethod::ShowWavePromptAtCenter(const std::string& text, int line) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    Label* label = Label::createWithSystemFont(text, "Arial", 36.0f);
    label->setColor(Color3B(255, 0, 0));
    label->setOpacity(255);
    // Line 0 stands 50 points above the centre, line 1 at it, any other 50 below.
    const float offset = line == 0 ? 50.0f : line == 1 ? 0.0f : -50.0f;
    label->setPosition(Vec2(kDesignCentre.x, kDesignCentre.y + offset));
    scene->addChild(label);
    label->runAction(Sequence::create(DelayTime::create(60.0f), RemoveSelf::create()));
}

void CommonMethod::showShieldLayer(Node* node) {
    if (node) node->addChild(createShieldPanel());
}

// The shield starts at its parent's origin, so it covers the screen only under an unscaled parent
// whose origin is the lower left corner of the design area.
Panel* CommonMethod::createShieldPanel() {
    Panel* shield = Panel::create();
    shield->setTouchEnabled(true);
    shield->setContentSize(kDesignSize);
    shield->setPosition(Vec2::ZERO);
    shield->setAnchorPoint(Vec2::ZERO);
    return shield;
}

void CommonMethod::drawDebug(Node* node) {
    if (!node) return;
    const Size box = node->getBoundingBox().size;
    DrawNode* outline = DrawNode::create(2.0f);
    node->addChild(outline);
    // The fill has alpha 0, so only the green border shows and the node stays visible beneath it.
    outline->drawPolygon(
        {Vec2(0.0f, 0.0f), Vec2(0.0f, box.height), Vec2(box.width, box.height), Vec2(box.width, 0.0f)},
        Color4F(1.0f, 0.0f, 0.0f, 0.0f), 1.0f, Color4F(0.0f, 1.0f, 0.0f, 1.0f));
}

void CommonMethod::drawDebugAll(Node* node) {
    if (!node) return;
    // The outlines added on the way are children too; only the children from before are outlined.
    const std::vector<Node*> children = node->getChildren();
    for (Node* child : children) drawDebugAll(child);
    drawDebug(node);
}

void CommonMethod::drawDebugCircle(Node* node, float radius) {
    if (!node) return;
    DrawNode* circle = DrawNode::create(2.0f);
    node->addChild(circle);
    // The centre is the origin of the node's own space, which need not be its anchor point.
    circle->drawCircle(Vec2::ZERO, radius, 0.0f, 30, false, opaqueRed());
}

// Cuts the corners with a stencil polygon in the clip's space. The rectangle starts at the node's
// position, so the outline fits an unscaled node anchored at its lower left corner. The radius
// should not exceed half the shorter side, or the corner arcs would overlap.
ClippingNode* CommonMethod::drawRoundRect(Node* node, float radius, unsigned int segments) {
    if (!node) return nullptr;
    // The angle step divides by the segment count.
    const unsigned int n = segments == 0 ? 1 : segments;
    const Vec2 origin = node->getPosition();
    const Size size = node->getContentSize();
    // A negative width or height would swap the edges, so they are sorted first.
    const float left = std::min(origin.x, origin.x + size.width);
    const float right = std::max(origin.x, origin.x + size.width);
    const float bottom = std::min(origin.y, origin.y + size.height);
    const float top = std::max(origin.y, origin.y + size.height);

    ClippingNode* clip = ClippingNode::create();
    clip->setInverted(false);
    clip->setAnchorPoint(Vec2::ZERO);

    std::vector<float> dx(n + 1), dy(n + 1);
    // A quarter circle is worked out once and reused for the four corners, with offsets cut to
    // whole points. A radius of 10 and n = 2 give angles of 90, 45 and 0 degrees and the offsets
    // (10, 0), (7, 7) and (0, 10).
    const double step = (M_PI / 2.0) / n;
    for (unsigned int i = 0; i <= n; ++i) {
        const double angle = step * (n - i);
        dx[i] = static_cast<float>(static_cast<int>(std::sin(angle) * radius));
        dy[i] = static_cast<float>(static_cast<int>(std::cos(angle) * radius));
    }
    std::vector<Vec2> outline;
    outline.reserve(4 * (n + 1));
    // The points must run round the rectangle in order, or the polygon would cross itself. They go
    // clockwise from the left edge: top left, top right, bottom right, bottom left. The second and
    // fourth corners therefore read the offsets backwards.
    for (unsigned int i = 0; i <= n; ++i) outline.emplace_back(left + radius - dx[i], top - radius + dy[i]);
    for (unsigned int j = 0; j <= n; ++j)
        outline.emplace_back(right - radius + dx[n - j], top - radius + dy[n - j]);
    for (unsigned int j = 0; j <= n; ++j)
        outline.emplace_back(right - radius + dx[j], bottom + radius - dy[j]);
    for (unsigned int k = 0; k <= n; ++k)
        outline.emplace_back(left + radius - dx[n - k], bottom + radius - dy[n - k]);

    DrawNode* stencil = DrawNode::create(2.0f);
    stencil->setPosition(Vec2::ZERO);
    stencil->drawPolygon(outline, opaqueRed(), 0.0f, opaqueRed());
    clip->setStencil(stencil);
    // The node keeps its position under the clip, whose space the outline was computed in, so the
    // two coincide as long as the node is not moved.
    clip->addChild(node, 1);
    clip->setContentSize(size);
    return clip;
}

void CommonMethod::convSpriteGray(Sprite* sprite) {
    if (sprite) sprite->setGrayRendering(true);
}

void CommonMethod::convSpriteNormal(Sprite* sprite) {
    if (sprite) sprite->setGrayRendering(false);
}

void CommonMethod::convImageViewGray(ImageView* image) {
    // The cast gives null for a renderer that is not a Sprite, and convSpriteGray ignores null.
    if (image) convSpriteGray(dynamic_cast<Sprite*>(image->getVirtualRenderer()));
}

void CommonMethod::convImageViewNormal(ImageView* image) {
    if (image) convSpriteNormal(dynamic_cast<Sprite*>(image->getVirtualRenderer()));
}

std::string& CommonMethod::replaceEnter(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    // Searching goes on behind the inserted text. Otherwise a replacement that contains from would
    // be found again without end: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void CommonMethod::doMethodCostTime(const std::string& /*name*/) {
    s_methodCostTime = DateUtils::getCurrentTime();
}

void CommonMethod::SendJavaEvent(int value) {
    // The signature (I)V means one int argument and no result, and has to agree with the value
    // passed.
    HostBridge::callVoid("com/qorv/pipkinette/MainActivity", "ShowAll", "(I)V", {value});
}

void CommonMethod::SendJavaString(const std::string& /*text*/) {
    // Its host method lives in an activity class that this engine has no counterpart of, and takes a single
    // char, which the bridge cannot pass: the look-up can only fail, so nothing is called.
}
