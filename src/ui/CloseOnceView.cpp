/*
 * Guards closing with one flag: CloseEnable sets it on its first call, while askToClose only tests
 * it.
 */
#include "ui/CloseOnceView.h"

#include "ui/UiManager.h"

bool CloseOnceView::CloseEnable() {
    if (m_bclosing) return false;
    m_bclosing = true;
    return true;
}

bool CloseOnceView::askToClose(TapSound sound) {
    if (m_bclosing) return false;
    if (sound == TapSound::Before) playTapSound();
    UiManager::CloseUI(0.0f);
    if (sound == TapSound::After) playTapSound();
    return true;
}
