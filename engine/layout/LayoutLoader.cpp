#include "engine/layout/LayoutLoader.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/SingletonRegistry.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutParser.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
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

std::unique_ptr<LayoutLoader>& holder() {
    static std::unique_ptr<LayoutLoader> instance;
    return instance;
}

// A widget's size follows its picture unless the layout gives one.
bool followsPicture(const LayoutNodeSpec& spec) {
    return spec.unifySize || !spec.hasSize;
}

void applyScrollProperties(const LayoutNodeSpec& spec, ScrollView* view) {
    view->setDirection(spec.direction);
    view->setBounceEnabled(spec.bounce);
    view->setScrollBarEnabled(spec.scrollBar);
    view->setClippingEnabled(spec.hasClipping ? spec.clipping : true);
}

void applyPanelBackground(const LayoutNodeSpec& spec, Panel* panel) {
    if (spec.hasBackgroundColor) {
        panel->setBackGroundColorType(Panel::BackgroundColorType::Solid);
        panel->setBackGroundColor(
            Color3B(spec.backgroundColor.r, spec.backgroundColor.g, spec.backgroundColor.b));
        panel->setBackGroundColorOpacity(spec.backgroundColor.a);
    }
    if (!spec.image.empty()) {
        panel->setBackGroundImageScale9Enabled(spec.scale9);
        panel->setBackGroundImageCapInsets(spec.capInsets);
        panel->setBackGroundImage(spec.image, spec.source);
    }
}

// The properties every node has, in an order where the stated size wins over a picture's.
void applyCommon(const LayoutNodeSpec& spec, Node* node, bool nested) {
    if (!spec.name.empty() || !nested) node->setName(spec.name);
    if (spec.tag != Node::INVALID_TAG || !nested) node->setTag(spec.tag);
    if (spec.hasAnchor) node->setAnchorPoint(spec.anchor);
    if (spec.hasSize) node->setContentSize(spec.size);
    node->setPosition(spec.position);
    node->setScale(spec.scaleX, spec.scaleY);
    node->setRotation(spec.rotation);
    node->setVisible(spec.visible);
    node->setOpacity(static_cast<uint8_t>(spec.opacity));
    node->setColor(spec.color);
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        if (spec.touchEnabled >= 0) widget->setTouchEnabled(spec.touchEnabled == 1);
        if (!spec.enabled) widget->setEnabled(false);
    }
}
}  // namespace

LayoutLoader* LayoutLoader::getInstance() {
    auto& h = holder();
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
    m_registered[key] = std::make_shared<const LayoutDocument>(std::move(document));
}

void LayoutLoader::unregisterLayout(const std::string& key) {
    m_registered.erase(key);
}

bool LayoutLoader::hasLayout(const std::string& key) {
    return m_registered.count(key) || m_read.count(key) ||
           FileUtils::getInstance()->isFileExist(fileForKey(key));
}

void LayoutLoader::clear() {
    m_registered.clear();
    m_read.clear();
}

LayoutDocumentPtr LayoutLoader::findDocument(const std::string& key) {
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
    m_read[key] = document;
    return document;
}

Node* LayoutLoader::createNode(const std::string& key) {
    LayoutLoader* loader = getInstance();
    LayoutDocumentPtr document = loader->findDocument(key);
    return document ? loader->build(document->root, 0) : nullptr;
}

ActionTimeline* LayoutLoader::createTimeline(const std::string& key) {
    LayoutDocumentPtr document = getInstance()->findDocument(key);
    if (!document) return nullptr;
    return ActionTimeline::create(std::shared_ptr<const TimelineSpec>(document, &document->timeline));
}

Node* LayoutLoader::build(const LayoutNodeSpec& spec, int depth) {
    Node* node = buildOne(spec, depth);
    if (!node) return nullptr;
    applyCommon(spec, node, spec.type == LayoutNodeType::NestedLayout);
    if (spec.type == LayoutNodeType::ScrollView) {
        auto* view = static_cast<ScrollView*>(node);
        view->setInnerContainerSize(spec.hasInnerSize ? spec.innerSize : view->getContentSize());
    }
    for (const auto& childSpec : spec.children) {
        Node* child = build(childSpec, depth);
        if (child) node->addChild(child, childSpec.zOrder);
    }
    return node;
}

Node* LayoutLoader::buildOne(const LayoutNodeSpec& spec, int depth) {
    switch (spec.type) {
        case LayoutNodeType::Node: {
            Node* node = Node::create();
            return node;
        }
        case LayoutNodeType::Layer:
            return Layer::create();
        case LayoutNodeType::Sprite: {
            Sprite* sprite = Sprite::create();
            if (sprite && !spec.image.empty()) sprite->setPicture(spec.image, spec.source);
            return sprite;
        }
        case LayoutNodeType::ImageView: {
            ImageView* image = ImageView::create();
            if (!image) return nullptr;
            image->setUnifySizeEnabled(followsPicture(spec));
            if (!spec.image.empty()) image->loadTexture(spec.image, spec.source);
            // After the picture: a nine-slice image without a stated size starts at the picture's.
            if (spec.scale9) image->setScale9Enabled(true);
            image->setCapInsets(spec.capInsets);
            return image;
        }
        case LayoutNodeType::Button: {
            Button* button = Button::create();
            if (!button) return nullptr;
            button->setUnifySizeEnabled(followsPicture(spec));
            button->loadTextures(spec.image, spec.pressedImage, spec.disabledImage, spec.source);
            if (spec.scale9) button->setScale9Enabled(true);
            button->setCapInsets(spec.capInsets);
            button->setZoomScale(spec.zoomScale);
            return button;
        }
        case LayoutNodeType::Text:
            return Text::create(spec.text, spec.font, spec.fontSize);
        case LayoutNodeType::TextBMFont:
            return TextBMFont::create(spec.text, spec.font);
        case LayoutNodeType::TextAtlas:
            return TextAtlas::create(spec.text, spec.charMap, spec.itemWidth, spec.itemHeight,
                                     spec.startChar);
        case LayoutNodeType::LoadingBar: {
            LoadingBar* bar = LoadingBar::create();
            if (!bar) return nullptr;
            bar->setUnifySizeEnabled(followsPicture(spec));
            if (!spec.image.empty()) bar->loadTexture(spec.image, spec.source);
            if (spec.scale9) bar->setScale9Enabled(true);
            bar->setCapInsets(spec.capInsets);
            bar->setPercent(spec.hasPercent ? spec.percent : 100.0f);
            bar->setDirection(spec.fromRight ? LoadingBar::Direction::Right : LoadingBar::Direction::Left);
            return bar;
        }
        case LayoutNodeType::Slider: {
            Slider* slider = Slider::create();
            if (!slider) return nullptr;
            slider->setUnifySizeEnabled(followsPicture(spec));
            slider->setScale9Enabled(spec.scale9);
            slider->setCapInsets(spec.capInsets);
            if (!spec.image.empty()) slider->loadBarTexture(spec.image, spec.source);
            slider->loadProgressBarTexture(spec.progressImage, spec.source);
            slider->loadSlidBallTextures(spec.ballImage, spec.source);
            slider->setPercent(spec.hasPercent ? static_cast<int>(spec.percent) : 0);
            return slider;
        }
        case LayoutNodeType::ListView: {
            ListView* list = ListView::create();
            if (!list) return nullptr;
            applyScrollProperties(spec, list);
            applyPanelBackground(spec, list);
            list->setItemsMargin(spec.itemMargin);
            return list;
        }
        case LayoutNodeType::ScrollView: {
            ScrollView* view = ScrollView::create();
            if (!view) return nullptr;
            applyScrollProperties(spec, view);
            applyPanelBackground(spec, view);
            return view;
        }
        case LayoutNodeType::Panel: {
            Panel* panel = Panel::create();
            if (!panel) return nullptr;
            panel->setClippingEnabled(spec.clipping);
            applyPanelBackground(spec, panel);
            return panel;
        }
        case LayoutNodeType::TextField: {
            TextField* field = TextField::create(spec.placeholder, spec.font, spec.fontSize);
            if (!field) return nullptr;
            field->setMaxLength(spec.maxLength);
            field->setString(spec.text);
            return field;
        }
        case LayoutNodeType::Particle: {
            ParticleSystem* particles = ParticleSystem::create();
            if (!particles) return nullptr;
            particles->setFile(spec.file);
            particles->setDuration(spec.duration);
            if (!spec.active) particles->stopSystem();
            return particles;
        }
        case LayoutNodeType::NestedLayout: {
            if (depth >= kMaxNesting) {
                Log::warn("Assets", "layout %s: nested more than %d deep, left out", spec.file.c_str(),
                          kMaxNesting);
                return nullptr;
            }
            LayoutDocumentPtr document = findDocument(spec.file);
            return document ? build(document->root, depth + 1) : nullptr;
        }
    }
    return nullptr;
}

}  // namespace engine
