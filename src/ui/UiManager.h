#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/TextFormat.h"
#include "ui/ViewArgs.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Panel;
class TextBMFont;
}  // namespace engine

// The nine preset animations of UiManager::PlayActionCombination.
enum ActionCombination : int {
    kActionWobble = 0,
    kActionSideShake = 1,
    kActionPopIn = 2,
    kActionGrow = 3,
    kActionShrink = 4,
    kActionFadeOut = 5,
    kActionFadeIn = 6,
    kActionJitter = 7,
    kActionDropIn = 8,
};

// How an open view closes besides by code and the back key.
enum class CloseType : int {
    Code = 0,   // only by code (its own buttons) or the back key
    Tap = 1,    // also by a tap on the dimmed panel
    Timed = 2,  // by itself after a delay
};

// The effect shown above a view opened with ShowUIWithEffect; any other number means none.
enum class UiEffectType : int {
    None = 0,
    HornRibbon = 1,  // the ribbon celebration
};

// The view manager and its static helpers. Sources by concern: UiManagerPresets.cpp (preset animations,
// the node search and placement), UiManagerStack.cpp (the view stack), UiManagerCatalogue.cpp (views and
// effects built by the builders the game registered, ViewRegistry), UiManagerTexts.cpp (texts by text key),
// UiManagerPrompts.cpp (prize pop-up, reward tips, prompts and the guide overlay); each further concern adds
// its own section here and its own source file. Engine thread only.
class UiManager {
public:
    // Much calling code reaches the static operations through this instance, which has no state of its own.
    static UiManager* shareManager();
    bool init() { return true; }

    // ---- View stack: modal views of the running scene, each over a dimmed panel under "rootlayer" ----
    // Opens the view of the layout path and gives its root ("rootNode"); null when the running scene has no
    // "rootlayer" or the catalogue builds nothing for the path. delay is read only for CloseType::Timed.
    static engine::Node* ShowUI(const std::string& path, const ViewArgs& values, CloseType closeType,
                                float delay = 2.0f);
    // The same with an effect above the view; the view grows in once the effect's opening has run.
    static engine::Node* ShowUIWithEffect(const std::string& path, const ViewArgs& values,
                                          CloseType closeType, UiEffectType effectType,
                                          const ViewArgs& effectValues);
    // The effect's layout root with the effect object "EffectClass" under it; null for no effect.
    static engine::Node* createEffectUi(UiEffectType effectType, const ViewArgs& values);
    // Closes the top view, when it and its effect allow it, delay seconds after their closing animations.
    static void CloseUI(float delay);
    // The back key: closes the top view when it is one the back key closes, and then says true.
    static bool EscCloseUI();
    // Forgets every open view without touching any scene (the scene they were on is gone).
    static void clearUI();
    static int getUiCount();
    // Open views that keep the advertisement banner hidden.
    static int getHideBannerUiCount();
    static bool isexistUI(const std::string& path);
    // The open views' layout paths and the values each was opened with, bottom first.
    static std::vector<std::pair<std::string, ViewArgs>> getOpenViews();
    // The top view's dimmed panel, which holds its layout root and its effect; null when none is open.
    static engine::Node* getTopUiPanel();
    // A full-screen panel under "rootlayer" that takes every touch; one at most.
    static void LockScreen();
    static void UnLockScreen();

    // ---- Catalogue: the view class of each layout path, as the game registered them (ViewRegistry) ----
    // The new view's layout root, or null for a path that is not a key (keys are exact).
    static engine::Node* createUi(const std::string& path, ViewArgs values);

    // ---- Texts by text key, in the current language and the bitmap font of the key's row ----
    // The empty text for an empty key or a key without a row.
    static std::string getStrByKey(const std::string& key);
    // The key's text used as a C format for the arguments (see TextFormat).
    template <typename... Args>
    static std::string getStrByFormatKey(const std::string& key, const Args&... args) {
        return formatByKey(key, {TextFormat::Arg(args)...});
    }
    // Font of the key's row, and for the text types "describe", "title" and "label" the text
    // head + key's text + tail; an empty key gives "describe.fnt" and head + tail; a key without a row
    // changes nothing.
    static void setBMFontValue(engine::TextBMFont* label, const std::string& key,
                               const std::string& tail = "", const std::string& head = "");
    // Font of the key's row and the formatted text, whatever the type; nothing for an empty or unknown key.
    template <typename... Args>
    static void setFormatBMFontValue(engine::TextBMFont* label, const std::string& key, const Args&... args) {
        setFormatBMFontValueWithArgs(label, key, {TextFormat::Arg(args)...});
    }
    // Kind 0: the unpacking notice in "describe.fnt"; any other kind changes nothing.
    static void setBMFontValueManual(engine::TextBMFont* label, int kind);
    // Pieces between separators; a text without the separator is one piece.
    static std::vector<std::string> splitStr(const std::string& text, const std::string& separator);
    // Line feeds after every count characters of a long text.
    static std::string InsertEnter(int count, const std::string& text);

    // ---- Prize pop-up, reward tips, prompts and the guide overlay ----
    // The common prize pop-up for the amounts of 1 or more; nothing when both are below 1.
    static void ShowCommonPrize(int gold, int diamonds);
    // The common prize pop-up with one entry of that type (0 gold, 1 diamonds), whatever the amount.
    static void ShowCommonPrizeOf(int type, int amount);
    using NodeCallback = std::function<void(engine::Node*)>;
    // "+amount" with the gold (kind 0) or diamond (kind 1) icon, played once above the views; the call-back
    // gets the tip just before it removes itself. Null when the running scene has no "rootlayer".
    static engine::Node* ShowAddRewardTip(int amount, int kind, const NodeCallback& callBack = nullptr);
    static engine::Node* ShowAddRewardTipMulti(int gold, int diamonds,
                                               const NodeCallback& callBack = nullptr);
    // The key's text rising from the screen centre.
    static void ShowWavePrompt(const std::string& key);
    // Replaces the tutorial overlay "guidelayer" of the running scene; -1 for the save store's step or
    // sub-step. False when no overlay comes (no guide row at the step, a sub-step outside its list).
    static bool ShowGuidebyStep(int step = -1, int subStep = -1);
    static void CloseGuide();

    // ---- Presets, node search and placement ----
    // Prepares the node for the preset and runs it, then the call-back when one is given. The preset's
    // length in seconds, the call-back not counted; a number outside 0 to 8 runs only the call-back and
    // gives 0.
    static float PlayActionCombination(engine::Node* node, ActionCombination preset,
                                       engine::FiniteTimeAction* callBack = nullptr);
    // A new preset action, not run; null for a number outside 0 to 8.
    static engine::FiniteTimeAction* GetActionByIndex(ActionCombination preset);
    // A screen under the view opened over it (the upgrade screen's panel, the lottery's machine): shrunk
    // away and then hidden, or shown and grown back; nothing for null.
    static void ShrinkAndHide(engine::Node* node);
    static void ShowAndGrow(engine::Node* node);
    // Plays the layout file's named animation on the node times times with pause seconds between
    // (negative: until the node goes away; 0: not at all).
    static void PlayAnimation(engine::Node* node, const std::string& file, const std::string& name,
                              float pause, int times);
    // The first node below root with that name, depth first in child order; null for an empty name.
    static engine::Node* GetChildByName(engine::Node* root, const std::string& name);
    // The same as a widget of type T; a layout without it (or with another kind of node under that name) is
    // logged with the layout's key and gives null, so the caller skips what it would have done with it.
    template <typename T>
    static T* GetWidgetByName(engine::Node* root, const std::string& name, const std::string& layout) {
        T* found = dynamic_cast<T*>(GetChildByName(root, name));
        if (!found) logMissingWidget(layout, name);
        return found;
    }

    // Layouts place their edge elements for the 4:3 middle of the design area (x 320 to 1344); these move
    // them to the edges of what the screen shows.
    static void changeUIPosByResolution(engine::Node* node, bool toLeft);
    // Spreads an odd row out from its middle node on screens wider than 4:3.
    static void changeUIPosByHorizontalDistribution(const std::vector<engine::Node*>& nodes);
    // Spaces the nodes evenly between left's right edge and right's left edge.
    static void changeUIPosByHorizontalDistribution(engine::Node* left, engine::Node* right,
                                                    const std::vector<engine::Node*>& nodes);

private:
    static void logMissingWidget(const std::string& layout, const std::string& name);
    static std::string formatByKey(const std::string& key, const std::vector<TextFormat::Arg>& args);
    static void setFormatBMFontValueWithArgs(engine::TextBMFont* label, const std::string& key,
                                             const std::vector<TextFormat::Arg>& args);

    // An open view: its dimmed panel, retained by the stack, and the layout path and values it was opened
    // with.
    struct OpenView {
        engine::Panel* panel;
        std::string path;
        ViewArgs values;
    };
    // The view stack, bottom first.
    static std::vector<OpenView> s_openViews;

    static void pushView(engine::Panel* panel, const std::string& path, const ViewArgs& values);
    static void closePanel(engine::Panel* panel, float delay);
    static void removePanel(engine::Node* panel);
};
