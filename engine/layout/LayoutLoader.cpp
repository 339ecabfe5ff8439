/*
 * Turns layout documents into live node trees and time lines. findDocument() resolves a key to a
 * shared, read-only document, from those registered in code, those already read, or a file.
 * build() then walks the entries recursively: buildOne() creates the node for a kind,
 * applyCommon() sets the general properties, and the children follow. An included layout sends
 * buildOne() back into findDocument() and build() one level deeper. Documents are held by shared
 * pointers, so replacing or clearing one does not disturb a build or time line still using it.
 */
#include "engine/layout/LayoutLoader.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/JsonFile.h"
#include "engine/layout/LayoutParser.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/TextField.h"

namespace engine {

namespace {
// Deeper than any real screen; stops a layout that includes itself.
constexpr int kMaxNesting = 16;

// Lets getInstance() and destroyInstance() share one pointer, which is created on first use.
std::unique_ptr<LayoutLoader>& holder() {
    static std::unique_ptr<LayoutLoader> instance;
    return instance;
}

// The cache reads a list once; one it cannot read is logged there and its pictures stay missing.
void loadSheets(const LayoutDocument& document) {
    for (const std::string& sheet : document.sheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

// A widget's size follows its picture unless the layout gives one.
bool followsPicture(const LayoutNodeData& entry) {
    // unifySize wins here even when a size is stated, but applyCommon() still sets the stated size
    // afterwards.
    return entry.unifySize || !entry.hasSize;
}

void applyScrollProperties(const LayoutNodeData& entry, ScrollView* view) {
    view->setDirection(entry.direction);
    view->setBounceEnabled(entry.bounce);
    view->setScrollBarEnabled(entry.scrollBar);
    // Reads clipping only when the layout states it, since the field's own default is false and
    // these views should clip by default.
    view->setClippingEnabled(entry.hasClipping ? entry.clipping : true);
}

void applyPanelBackground(const LayoutNodeData& entry, Panel* panel) {
    // Without a stated colour the panel's background settings are left alone. With one, the colour
    // is split: red, green and blue go to one setter and alpha to another.
    if (entry.hasBackgroundColor) {
        panel->setBackGroundColorType(Panel::BackgroundColorType::Solid);
        panel->setBackGroundColor(
            Color3B(entry.backgroundColor.r, entry.backgroundColor.g, entry.backgroundColor.b));
        panel->setBackGroundColorOpacity(entry.backgroundColor.a);
    }
    if (!entry.image.empty()) {
        panel->setBackGroundImageScale9Enabled(entry.scale9);
        panel->setBackGroundImageCapInsets(entry.capInsets);
        panel->setBackGroundImage(entry.image, entry.source);
    }
}

// The properties every node has, in an order where the stated size wins over a picture's.
void applyCommon(const LayoutNodeData& entry, Node* node, bool nested) {
    // For an included layout this runs a second time on the same node, after the included root's
    // own entry was applied. An including entry without a name or tag then keeps the root's: a
    // root named "Pause" stays "Pause". Position, scale, rotation, visibility, opacity and colour
    // have no such test, so the including entry's values replace the root's even when they are
    // defaults.
    if (!entry.name.empty() || !nested) node->setName(entry.name);
    if (entry.tag != Node::INVALID_TAG || !nested) node->setTag(entry.tag);
    if (entry.hasAnchor) node->setAnchorPoint(entry.anchor);
    // Must come after buildOne() has loaded the pictures, or a picture's size could replace the
    // stated one.
    if (entry.hasSize) node->setContentSize(entry.size);
    node->setPosition(entry.position);
    node->setScale(entry.scaleX, entry.scaleY);
    node->setRotation(entry.rotation);
    node->setVisible(entry.visible);
    node->setOpacity(static_cast<uint8_t>(entry.opacity));
    node->setColor(entry.color);
    // Sprites, layers and plain nodes are not widgets, so their touch and enabled settings are
    // ignored.
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        if (entry.touchEnabled >= 0) widget->setTouchEnabled(entry.touchEnabled == 1);
        // Only ever disables, so an including entry left at the default cannot re-enable a root
        // that its own layout disabled.
        if (!entry.enabled) widget->setEnabled(false);
    }
}
}  // namespace

LayoutLoader* LayoutLoader::getInstance() {
    auto& h = holder();
    // Also covers use after destroyInstance(): a new, empty loader is made and its destroy
    // function is registered again.
    if (!h) {
        h.reset(new LayoutLoader());
        SingletonRegistry::add("LayoutLoader", &LayoutLoader::destroyInstance);
    }
    return h.get();
}

void LayoutLoader::destroyInstance() {
    holder().reset();
}

void LayoutLoader::registerLayout(const std::string& key, LayoutDocument document) {
    // Replaces an earlier document under the same key. Nodes already built from the old one are
    // unaffected.
    m_registered[key] = std::make_shared<const LayoutDocument>(std::move(document));
}

void LayoutLoader::unregisterLayout(const std::string& key) {
    // Removes only the registered document; the key then falls back to one read earlier or to its
    // file.
    m_registered.erase(key);
}

std::string LayoutLoader::fileForKey(const std::string& key) {
    return JsonFile::descriptorPathFor(key);
}

bool LayoutLoader::hasLayout(const std::string& key) {
    // For a file only existence is tested, not content, so a file that fails to parse still counts
    // as present here while createNode() returns null for it.
    return m_registered.count(key) || m_read.count(key) ||
           FileUtils::getInstance()->isFileExist(fileForKey(key));
}

void LayoutLoader::clear() {
    m_registered.clear();
    m_read.clear();
}

LayoutDocumentPtr LayoutLoader::findDocument(const std::string& key) {
    // Registered documents come first, so a layout made in code overrides a file of the same key,
    // even one that was already read.
    auto registered = m_registered.find(key);
    if (registered != m_registered.end()) return registered->second;
    auto read = m_read.find(key);
    if (read != m_read.end()) return read->second;

    std::string file = fileForKey(key);
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        Log::warn("Assets", "layout %s: no file %s", key.c_str(), file.c_str());
        return nullptr;
    }
    auto document = std::make_shared<LayoutDocument>();
    std::string error;
    if (!LayoutParser::parse(files->getStringFromFile(file), *document, error)) {
        Log::warn("Assets", "layout %s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    // Stored only after a successful parse. A missing or broken file is therefore tried, and
    // logged, again on the next request, while a good one is not read again until clear().
    m_read[key] = document;
    return document;
}

Node* LayoutLoader::createNode(const std::string& key) {
    LayoutLoader* loader = getInstance();
    LayoutDocumentPtr document = loader->findDocument(key);
    if (!document) return nullptr;
    // The sheets go first because the entries name pictures by frame. Layouts made by
    // LayoutBuilder list no sheets, so their frames have to be loaded by other means.
    loadSheets(*document);
    // This local pointer keeps the document alive while build() holds references into it. The
    // root's zOrder is not used, as nothing is added to a parent here.
    return loader->build(document->root, 0);
}

ActionTimeline* LayoutLoader::createTimeline(const std::string& key) {
    LayoutDocumentPtr document = getInstance()->findDocument(key);
    if (!document) return nullptr;
    // The aliasing constructor gives a pointer to the timeline member that shares ownership of the
    // whole document, so the time line stays valid after clear() or a new registration.
    return ActionTimeline::create(std::shared_ptr<const TimelineData>(document, &document->timeline));
}

Node* LayoutLoader::build(const LayoutNodeData& entry, int depth) {
    Node* node = buildOne(entry, depth);
    if (!node) return nullptr;
    // Common properties come before the inner size and the children, because the inner size may
    // depend on the content size set here.
    applyCommon(entry, node, entry.type == LayoutNodeType::NestedLayout);
    if (entry.type == LayoutNodeType::ScrollView) {
        auto* view = static_cast<ScrollView*>(node);
        // Without a stated inner size the container matches the view: a view of 400 by 300 gets a
        // container of 400 by 300, leaving nothing to scroll.
        view->setInnerContainerSize(entry.hasInnerSize ? entry.innerSize : view->getContentSize());
    }
    for (const auto& childEntry : entry.children) {
        // Children keep their parent's depth, since only includes count towards the limit. A child
        // that cannot be built is left out along with its own subtree, and its siblings are still
        // added.
        Node* child = build(childEntry, depth);
        if (child) node->addChild(child, childEntry.zOrder);
    }
    return node;
}

Node* LayoutLoader::buildOne(const LayoutNodeData& entry, int depth) {
    switch (entry.type) {
        case LayoutNodeType::Node: {
            Node* node = Node::create();
            return node;
        }
        case LayoutNodeType::Layer:
            return Layer::create();
        case LayoutNodeType::Sprite: {
            Sprite* sprite = Sprite::create();
            // With no picture named, the sprite is kept as an empty node that code can give a
            // picture later.
            if (sprite && !entry.image.empty()) sprite->setPicture(entry.image, entry.source);
            return sprite;
        }
        case LayoutNodeType::ImageView: {
            ImageView* image = ImageView::create();
            if (!image) return nullptr;
            image->setUnifySizeEnabled(followsPicture(entry));
            if (!entry.image.empty()) image->loadTexture(entry.image, entry.source);
            // After the picture: a nine-slice image without a stated size starts at the picture's.
            if (entry.scale9) image->setScale9Enabled(true);
            image->setCapInsets(entry.capInsets);
            return image;
        }
        case LayoutNodeType::Button: {
            Button* button = Button::create();
            if (!button) return nullptr;
            button->setUnifySizeEnabled(followsPicture(entry));
            // Called even when names are empty, unlike the single-picture kinds, so the button
            // receives all three names together.
            button->loadTextures(entry.image, entry.pressedImage, entry.disabledImage, entry.source);
            if (entry.scale9) button->setScale9Enabled(true);
            button->setCapInsets(entry.capInsets);
            button->setZoomScale(entry.zoomScale);
            return button;
        }
        case LayoutNodeType::Text:
            return Text::create(entry.text, entry.font, entry.fontSize);
        case LayoutNodeType::TextBMFont:
            return TextBMFont::create(entry.text, entry.font);
        case LayoutNodeType::TextAtlas:
            return TextAtlas::create(entry.text, entry.charMap, entry.itemWidth, entry.itemHeight,
                                     entry.startChar);
        case LayoutNodeType::LoadingBar: {
            LoadingBar* bar = LoadingBar::create();
            if (!bar) return nullptr;
            bar->setUnifySizeEnabled(followsPicture(entry));
            if (!entry.image.empty()) bar->loadTexture(entry.image, entry.source);
            if (entry.scale9) bar->setScale9Enabled(true);
            bar->setCapInsets(entry.capInsets);
            // percent also defaults to 100 in the entry; the flag is what lets the slider below
            // start at 0 from the same field.
            bar->setPercent(entry.hasPercent ? entry.percent : 100.0f);
            bar->setDirection(entry.fromRight ? LoadingBar::Direction::Right : LoadingBar::Direction::Left);
            return bar;
        }
        case LayoutNodeType::Slider: {
            Slider* slider = Slider::create();
            if (!slider) return nullptr;
            slider->setUnifySizeEnabled(followsPicture(entry));
            slider->setScale9Enabled(entry.scale9);
            slider->setCapInsets(entry.capInsets);
            if (!entry.image.empty()) slider->loadBarTexture(entry.image, entry.source);
            slider->loadProgressBarTexture(entry.progressImage, entry.source);
            slider->loadSlidBallTextures(entry.ballImage, entry.source);
            // The slider takes whole percents, so the fraction is dropped: 62.7 becomes 62.
            slider->setPercent(entry.hasPercent ? static_cast<int>(entry.percent) : 0);
            return slider;
        }
        case LayoutNodeType::ListView: {
            ListView* list = ListView::create();
            if (!list) return nullptr;
            applyScrollProperties(entry, list);
            applyPanelBackground(entry, list);
            list->setItemsMargin(entry.itemMargin);
            return list;
        }
        case LayoutNodeType::ScrollView: {
            ScrollView* view = ScrollView::create();
            if (!view) return nullptr;
            applyScrollProperties(entry, view);
            applyPanelBackground(entry, view);
            return view;
        }
        case LayoutNodeType::Panel: {
            Panel* panel = Panel::create();
            if (!panel) return nullptr;
            // Reads the field directly, so a panel clips only when the layout asks for it.
            panel->setClippingEnabled(entry.clipping);
            applyPanelBackground(entry, panel);
            return panel;
        }
        case LayoutNodeType::TextField: {
            TextField* field = TextField::create(entry.placeholder, entry.font, entry.fontSize);
            if (!field) return nullptr;
            field->setString(entry.text);
            return field;
        }
        case LayoutNodeType::Particle: {
            ParticleSystem* particles = ParticleSystem::create();
            if (!particles) return nullptr;
            particles->setFile(entry.file);
            particles->setDuration(entry.duration);
            if (!entry.active) particles->stopSystem();
            return particles;
        }
        case LayoutNodeType::NestedLayout: {
            // The top layout is depth 0 and each include adds one, so layouts at depths 1 to 16
            // are built and an include found at depth 16 is refused. A layout that includes itself
            // thus ends after 16 nested copies.
            if (depth >= kMaxNesting) {
                Log::warn("Assets", "layout %s: nested more than %d deep, left out", entry.file.c_str(),
                          kMaxNesting);
                return nullptr;
            }
            LayoutDocumentPtr document = findDocument(entry.file);
            if (!document) return nullptr;
            // An included layout has its own list of sheets, which the top layout's list need not
            // repeat.
            loadSheets(*document);
            // The included root comes back fully built, with its children. The outer build() then
            // applies the including entry on top and adds that entry's children after them.
            return build(document->root, depth + 1);
        }
    }
    return nullptr;
}

}  // namespace engine
