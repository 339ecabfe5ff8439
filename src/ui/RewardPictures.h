#pragma once

// The pictures of the three rewards, as the views that show a reward beside its amount name them in the
// sprite-frame cache (the prize pop-ups use the lottery's own set instead).
struct RewardPictures {
    static constexpr const char* kGold = "AllRes/Picture/Common/S121.png";
    static constexpr const char* kDiamonds = "AllRes/Picture/Common/S123.png";
    static constexpr const char* kCoupons = "AllRes/Picture/DailyTask/S305.png";
};
