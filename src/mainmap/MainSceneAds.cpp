#include <string>

#include "app/AudioManager.h"
#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "host/SDKManager.h"
#include "mainmap/MainScene.h"
#include "meta/VideoTag.h"
#include "screens/NativeAdArea.h"
#include "state/AchieveType.h"
#include "state/GlobalData.h"
#include "state/SaveWriteGroup.h"
#include "state/TaskType.h"
#include "ui/UiManager.h"
#include "ui/WidgetLook.h"

using namespace engine;

namespace {

const char* const kVideoTag = "mainvideo";
// The host's places: the ready check asks for 0, the main map's video plays in 1; native and banner 1.
constexpr int kVideoReadyPlace = 0;
constexpr int kVideoPlace = 1;
constexpr int kAdPlace = 1;
// The sources of a reward in the host's analytics.
constexpr int kBonusVideo = 2;
constexpr int kBonusRating = 3;
constexpr int kGoldTip = 0;
constexpr int kDiamondTip = 1;
const char* const kAdShownFirst = "AllRes/Picture/MainScene/S196.png";
const char* const kAdShownOther = "AllRes/Picture/MainScene/S195.png";
const char* const kNoAd = "AllRes/Picture/MainScene/S233.png";

int configured(const char* group, const char* key) {
    const VariantMap& row = DataManager::shareDataManager()->requireMainConfigItemRow(group, 0);
    return ConfigValue::require(row, key, group).asInt();
}

void showPicture(ImageView* picture, const char* name) {
    picture->setVisible(true);
    WidgetLook::showSized(picture, name);
}

}  // namespace

void MainScene::videoclicked(Ref* /*sender*/) {
    AudioManager::shareManager()->PlayVoiceEffect("voice/Tap_Button", false);
    if (SDKManager::hasAwardAd(kVideoReadyPlace)) {
        // The report that comes back is the map's only while the tag is still its own.
        VideoTag::request(kVideoTag, kVideoPlace);
    } else {
        UiManager::ShowWavePrompt("text1056");
    }
}

void MainScene::videofinish() {
    grantAdGold("videogold");
}

void MainScene::Interstitialfinish() {
    grantAdGold("interstitialgold");
}

void MainScene::grantAdGold(const char* goldKey) {
    GlobalData* data = GlobalData::shareGlobalData();
    // The reward and what it counts land together.
    SaveWriteGroup group;
    data->addupStatistics(kAchieveAdsWatched, 0, 1, -1);
    data->finishDailyTask(kTaskWatchVideo, 0, 0, 1);
    const int gold = configured("mainmenuvideo", goldKey);
    if (data->updateUserData(gold, 0, 0)) {
        AudioManager::shareManager()->PlayVoiceEffect("voice/Coins_Buy", false);
        UiManager::ShowAddRewardTip(gold, kGoldTip);
        SDKManager::bonus(gold, kBonusVideo);
    }
    updateVideo();
    updatebtnpos();
}

void MainScene::evaluatefinish() {
    const int diamonds = configured("evaluate", "diamond");
    GlobalData* data = GlobalData::shareGlobalData();
    VariantMap& player = data->getPlayerData();
    // The host may report a rating again: only the first one pays.
    if (player.at("evaluate").asInt() != 0) return;
    player.at("evaluate") = 1;
    if (data->updateUserData(0, diamonds, 0))
        SDKManager::bonus(diamonds, kBonusRating);
    else
        data->FlushUserData(true);  // the mark is kept even when the credit was refused
    AudioManager::shareManager()->PlayVoiceEffect("voice/Diamends_Buy", false);
    UiManager::ShowAddRewardTip(diamonds, kDiamondTip);
    UiManager::CloseUI(0.0f);  // the rating prompt
    updateEvaluateBtn();
    updatebtnpos();
}

void MainScene::updateAdStatus() {
    if (SDKManager::hasNative()) {
        if (m_padpanel) NativeAdArea::showOver(m_padpanel, kAdPlace);
        for (size_t i = 0; i < m_vadimglist.size(); ++i)
            showPicture(m_vadimglist[i], i == 0 ? kAdShownFirst : kAdShownOther);
    } else {
        if (m_padpanel) m_padpanel->setVisible(false);
        for (size_t i = 0; i < m_vadimglist.size(); ++i) {
            if (i == 0)
                showPicture(m_vadimglist[i], kNoAd);
            else
                m_vadimglist[i]->setVisible(false);
        }
    }
    SDKManager::showBanner(kAdPlace);  // shown only when the host has one
}
