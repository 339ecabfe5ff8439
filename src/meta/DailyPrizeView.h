#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/BaseView.h"
#include "ui/ViewArgs.h"

namespace engine {
class FiniteTimeAction;
class ImageView;
class TextAtlas;
}  // namespace engine

// What a daily-task claim has just granted: [gold, diamonds, lottery coupons], each amount above 0 one
// entry, shown one after the other with a shrink-and-grow swap and the reward sound. It credits nothing
// (the daily tasks have paid before they open it), is closed only by its opener's timer, saves and posts
// nothing.
class DailyPrizeView : public BaseView {
public:
    static constexpr const char* kLayout = "DailyTask/DailyPrizeView.csb";
    static constexpr const char* kPictureFormat = "AllRes/Picture/OneArmBandit/%s";
    // The picture of each position of the values: gold, diamonds, coupons.
    static constexpr const char* kPictures[] = {"S252.png", "S245.png", "S241.png"};

    static engine::Node* createWithVec(ViewArgs values);
    bool initwithWithVec(engine::Node* root, const ViewArgs& values);
    std::string getDescription() const override { return "DailyPrizeView"; }

    // The layout's "Rotate" looped for as long as the view exists.
    void setUpUIWithData();
    // The next entry swapped in; past the last the last one stays.
    void actionshowcallback();

    float activeAction() override;
    float getActiveDuration() override;
    float closeAction() override { return 0.0f; }
    float getCloseDuration() override { return 0.0f; }
    void CloseCallBack() override {}

    int getPrizeCount() const { return m_nprizecount; }
    int getPrizeIndex() const { return m_nprizeindex; }
    // The full sprite-frame name of a position's picture (0 gold, 1 diamonds, 2 coupons).
    static std::string pictureOf(size_t position);

private:
    void showPrize(size_t index);
    void playRewardSound();
    void swapIn();
    // Over the swap's half: scale and opacity reached together.
    static engine::FiniteTimeAction* looks(float scale, int opacity);
    void afterPrizeLooks(engine::FiniteTimeAction* change, const std::function<void()>& then);

    engine::Node* m_prootnode = nullptr;
    engine::ImageView* m_pbgimg = nullptr;
    engine::ImageView* m_pprizeimg = nullptr;
    engine::TextAtlas* m_pnumlabel = nullptr;
    int m_nprizecount = 0;
    int m_nprizeindex = 0;
    std::vector<std::string> m_vprizepics;
    std::vector<int> m_vprizenums;
    int m_nrewardsoundid = -1;
};
