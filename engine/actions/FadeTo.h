#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"

namespace engine {

// Changes the node's opacity to a value, from its opacity when the action starts.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), m_end(opacity) {}

    uint8_t m_start = 255;
    uint8_t m_end;
};

// To full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// To opacity 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

// Changes the node's colour to a value.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    TintTo(float duration, const Color3B& color) : ActionInterval(duration), m_end(color) {}

    Color3B m_start;
    Color3B m_end;
};

}  // namespace engine
