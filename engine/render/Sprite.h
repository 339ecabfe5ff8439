#pragma once

#include <string>

#include "engine/render/PictureSource.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A picture on screen: a sprite frame of the cache or a whole texture file. Its content size is the
// picture's size. The gray switch stands for the grayscale shader the game can put on a picture.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null (and a log line) when the file is missing or no picture.
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null (and a log line) when the frame is not in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    ~Sprite() override;
    std::string getDescription() const override { return "Sprite"; }

    // The whole texture; its size becomes the content size.
    void setTexture(Texture2D* texture);
    // A file of the asset tree; false (picture unchanged) when it cannot be read.
    bool setTexture(const std::string& file);
    Texture2D* getTexture() const { return m_texture; }

    void setSpriteFrame(SpriteFrame* frame);
    // False (picture unchanged, a log line) when the frame is not in the cache.
    bool setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    // Either of the two; an empty name clears the picture. False (picture cleared) when it cannot be loaded.
    bool setPicture(const std::string& name, PictureSource source);
    // The frame name or the texture key of what is shown; empty for nothing.
    const std::string& getPictureName() const { return m_pictureName; }
    const Rect& getTextureRect() const { return m_textureRect; }
    bool hasPicture() const { return m_texture != nullptr; }
    // Shows what the other sprite shows (same frame or texture).
    void copyPictureFrom(const Sprite* other);
    // Forgets the picture; the content size stays.
    void clearPicture();

    void setGrayRendering(bool gray) { m_gray = gray; }
    bool isGrayRendering() const { return m_gray; }

    Sprite() = default;

private:
    Texture2D* m_texture = nullptr;
    SpriteFrame* m_frame = nullptr;
    std::string m_pictureName;
    Rect m_textureRect;
    bool m_gray = false;
};

}  // namespace engine
