/*
 * Shows either a whole texture or a sprite frame, and holds its own references to what it shows.
 * The name-based calls look the picture up in a cache and pass it to the pointer setters, which
 * swap the references and refresh the name, texture rectangle and content size. A frame sprite
 * holds both the frame and its texture; a plain texture sprite has no frame.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return createAndInit<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    if (sprite) sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    if (sprite) sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    // A failed lookup yields null, which createWithSpriteFrame passes on as null.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Sprite::~Sprite() {
    releaseAndClear(m_texture);
    releaseAndClear(m_frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) return;
    // Retained before the old picture is released, since it may be the very texture held now,
    // perhaps by this sprite alone.
    texture->retain();
    releaseAndClear(m_texture);
    releaseAndClear(m_frame);
    m_texture = texture;
    m_pictureName = texture->getKey();
    m_textureRect = Rect(Vec2::ZERO, texture->getContentSize());
    setContentSize(m_textureRect.size);
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame->retain();
    // The texture gets a reference of its own besides the frame's, because m_texture is released
    // separately. Both retains must precede the releases, as the new frame may be the current one.
    if (frame->getTexture()) frame->getTexture()->retain();
    releaseAndClear(m_texture);
    releaseAndClear(m_frame);
    m_frame = frame;
    m_texture = frame->getTexture();
    m_pictureName = frame->getName();
    m_textureRect = frame->getRect();
    setContentSize(frame->getOriginalSize());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::setPicture(const std::string& name, PictureSource source) {
    // The setters leave the old picture in place when they fail, so an empty name and a failed
    // load both go on to the explicit clear.
    if (!name.empty() && (source == PictureSource::Frame ? setSpriteFrame(name) : setTexture(name)))
        return true;
    clearPicture();
    return false;
}

void Sprite::copyPictureFrom(const Sprite* other) {
    // The frame is tested first because a frame sprite normally has a texture too; going by the
    // texture would show the whole sheet.
    if (other->m_frame)
        setSpriteFrame(other->m_frame);
    else if (other->m_texture)
        setTexture(other->m_texture);
    else
        clearPicture();
    m_gray = other->m_gray;
}

// The gray switch is left alone here, so it carries over to the next picture.
void Sprite::clearPicture() {
    releaseAndClear(m_texture);
    releaseAndClear(m_frame);
    m_pictureName.clear();
    m_textureRect = Rect::ZERO;
}

}  // namespace engine
