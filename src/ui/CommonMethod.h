#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {
class Action;
class ClippingNode;
class FiniteTimeAction;
class ImageView;
class Node;
class Panel;
class Sprite;
}  // namespace engine

// Static helpers every scene, machine and view uses. The class is spread over several sources by concern
// (CommonMethodRandom.cpp, CommonMethodGeometry.cpp, CommonMethodActions.cpp, CommonMethodSound.cpp,
// CommonMethodDiagnostics.cpp, ...); a new concern adds its own section here and its own source file.
class CommonMethod {
public:
    CommonMethod() = delete;

    // ---- Geometry. "World" is the design area; a node without a parent is taken to be at world level ----
    // The vector b - a.
    static engine::Vec2 GetDistance(const engine::Vec2& a, const engine::Vec2& b);
    static float GetDistanceInPoints(const engine::Vec2& a, const engine::Vec2& b);
    static float getTriangularLength(float x, float y);
    // Twice the angle at the origin between the position vectors a and b, in radians; 0 when either is the
    // origin.
    static float GetDegreesInPoints(const engine::Vec2& a, const engine::Vec2& b);
    // The bounding box in the parent's space with only its origin taken to world space (the size stays).
    static engine::Rect getWorldBoundingBox(const engine::Node* node);
    static engine::Vec2 getWorldPoint(const engine::Node* node);
    static engine::Vec2 getLeftWorldPoint(const engine::Node* node);
    // The middle of the bounding box's lower edge, in world space.
    static engine::Vec2 getWorldCenterPoint(const engine::Node* node);
    // A point of from's space in to's space.
    static engine::Vec2 getInNodePoint(const engine::Node* from, const engine::Vec2& point,
                                       const engine::Node* to);

    // ---- Random numbers: the C library's generator, shared by the whole process ----
    // Seeds from the device clock: seconds * 1000 + microseconds / 1000, wrapping in 32 bits.
    static void SetRandomSeed();
    static bool getRandBool();
    // A whole number in [a, b].
    static int getRand(int a, int b);
    // count distinct values of [a, b] in draw order; when the range is too small, a, a + 1, ..., b and then
    // b repeated, without drawing.
    static std::vector<int> getRandVec(int a, int b, int count);

    // ---- Node actions: each runs at once on the node, which owns it. Angles in degrees ----
    using NodeCallback = std::function<void(engine::Node*)>;

    // The pick-up bounce of a food: from a start scale (the reference's width over the node's, else 0.1)
    // up to scale, a small dip and back.
    static void PlayfoodPickAction(engine::Node* node, float scale, const engine::Node* reference = nullptr);
    // Swings of angle, times in a row, then the delay and the callback; times below 1 swings for ever
    // (three swings, the delay, again) and never calls back.
    static void PlayShake(engine::Node* node, int times, float swingDuration, int angle, int delaySeconds,
                          engine::FiniteTimeAction* callback = nullptr);
    // The badge shake of the charge shop, the activity centre and the settlement: three swings of 20 degrees
    // at 0.04 s a step and two seconds of rest; then the node's actions are stopped and the next round
    // starts.
    static void PlayBadgeShake(engine::Node* node);
    // Pulses to scale and back, twice per round, times rounds (for ever below 1).
    static void PlayPopOutAndIn(engine::Node* node, int times, float stepDuration, float scale);
    // After the delay, times hops by offset, each snapping back; then the callback.
    static void PlayUpDown(engine::Node* node, int times, float delay, float moveDuration,
                           const engine::Vec2& offset, engine::FiniteTimeAction* callback = nullptr);
    static void ShowUIWithAnimation(engine::Node* node, const NodeCallback& callback);
    static void HidUIWithAnimation(engine::Node* node, const NodeCallback& callback);
    // A new endless action for the caller to run: 0 wobble, 1 blink, 2 spin; null for any other number.
    static engine::Action* GetActionByIndex(int index);

    // ---- Sound (the game plays its sounds through AudioManager) ----
    // name + ".ogg" through the audio engine; -1 when "MusicOn" is off or the name is "~".
    static int PlayVoice(const std::string& name, bool loop, float volume);
    static void ProLoadvoiceEffect() {}

    // ---- Diagnostics: shown to nobody in this build, only written to the log ----
    static void ShowDebugWavePrompt(const std::string& text);

    // ---- Floating prompts, debug drawing and sprite effects (CommonMethodPrompts.cpp) ----
    // The localized text of key rising from the screen centre for 2 s; nothing for an empty or unknown key.
    static void ShowWavePrompt(const std::string& key);
    // Digits ("+", "-" and 0 to 9 of the number sheet) rising from a world point for 0.8 s; z 0 keeps the
    // default order.
    static void ShowWaveNumPrompt(const std::string& text, engine::Node* parent,
                                  const engine::Vec2& worldPoint, int zOrder);
    // Red system text at the centre for 60 s; line 0 above, 1 on, anything else below the middle.
    static void ShowWavePromptAtCenter(const std::string& text, int line);
    static void ShowWarning(const std::string& /*text*/) {}
    // A full-screen panel that takes every touch.
    static void showShieldLayer(engine::Node* node);
    // That panel, not yet added: touches enabled, the design area's size, at (0, 0) with anchor (0, 0).
    static engine::Panel* createShieldPanel();
    static void drawDebug(engine::Node* node);
    // The children first, depth first, then the node.
    static void drawDebugAll(engine::Node* node);
    static void drawDebugCircle(engine::Node* node, float radius);
    // A clipping node showing node with rounded corners; the caller places it. Fewer than one segment per
    // corner counts as one.
    static engine::ClippingNode* drawRoundRect(engine::Node* node, float radius, unsigned int segments);
    static void convSpriteGray(engine::Sprite* sprite);
    static void convSpriteNormal(engine::Sprite* sprite);
    static void convImageViewGray(engine::ImageView* image);
    static void convImageViewNormal(engine::ImageView* image);
    // Every from in text becomes to, searching on after each replacement; an empty from changes nothing.
    static std::string& replaceEnter(std::string& text, const std::string& from, const std::string& to);
    static void doMethodCostTime(const std::string& name);
    // Hooks into host classes outside the game's own host packages.
    static void SendJavaEvent(int value);
    static void SendJavaString(const std::string& text);
};
