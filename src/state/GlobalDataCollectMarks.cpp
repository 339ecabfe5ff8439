#include <cstdint>
#include <vector>

#include "state/GlobalData.h"
#include "state/ShopStatus.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

constexpr int kNoMark = -1;
constexpr int kMarkWaiting = 0;

// Restaurants 13 and 14 are the event restaurants: the passes never mark them.
bool takesCollectMark(const VariantMap& chapter) {
    const int shopid = chapter.at("shopid").asInt();
    return shopid >= 1 && shopid <= 12;
}

int starsOf(const VariantMap& chapter) {
    return chapter.at("starlv").asInt();
}

bool isMarked(const VariantMap& chapter) {
    return chapter.at("comact").asInt() != kNoMark;
}

// wanted marks drawn among the won chapters still unmarked. When there are fewer of them, each is marked and
// the caller still counts all it asked for.
void markDrawnWonChapters(VariantList& chapters, int64_t wanted) {
    std::vector<VariantMap*> won;
    for (Variant& entry : chapters) {
        VariantMap& chapter = entry.asMap();
        if (takesCollectMark(chapter) && !isMarked(chapter) && starsOf(chapter) >= 1) won.push_back(&chapter);
    }
    if (won.empty()) return;
    const int count = wanted > static_cast<int64_t>(won.size()) ? static_cast<int>(won.size()) + 1
                                                                : static_cast<int>(wanted);
    // Past the list's size the draw only repeats its last position, so asking one more is enough.
    for (int position : CommonMethod::getRandVec(0, static_cast<int>(won.size()) - 1, count))
        (*won[static_cast<size_t>(position)])["comact"] = kMarkWaiting;
}

}  // namespace

void GlobalData::resetChapterCollectActData(bool async) {
    for (Variant& chapter : chapterRows) chapter.asMap()["comact"] = kNoMark;
    if (async) FlushAllChapterData();
}

void GlobalData::generateChapterCollectActData(int count) {
    const int64_t quota = 2 * static_cast<int64_t>(count) / 3;
    int64_t placed = 0;
    auto mark = [&placed](VariantMap& chapter) {
        chapter["comact"] = kMarkWaiting;
        ++placed;
    };

    // About two thirds of the marks go to chapters to replay for a third star.
    for (Variant& entry : chapterRows) {
        VariantMap& chapter = entry.asMap();
        const int stars = starsOf(chapter);
        if (takesCollectMark(chapter) && (stars == 1 || stars == 2)) mark(chapter);
        if (placed >= quota) break;
    }
    // Topped up with drawn three-star chapters once the second restaurant is open.
    const VariantMap* secondShop = getShopDatabyid(2);
    if (placed < quota && secondShop && secondShop->at("shopstatus").asInt() == kShopOpen) {
        markDrawnWonChapters(chapterRows, quota - placed);
        placed = quota;
    }
    // The rest go to the next chapters not yet won, then to drawn won ones.
    for (Variant& entry : chapterRows) {
        VariantMap& chapter = entry.asMap();
        const int stars = starsOf(chapter);
        if (takesCollectMark(chapter) && (stars == -1 || stars == 0)) mark(chapter);
        if (placed >= count) break;
    }
    if (placed < count) markDrawnWonChapters(chapterRows, count - placed);
    FlushAllChapterData();
}

void GlobalData::checkColActNumData() {
    const VariantMap& row = getComActData();
    if (row.at("collectopen").asInt() != 1) return;
    int64_t marked = 0;
    for (const Variant& chapter : chapterRows) marked += isMarked(chapter.asMap());
    int64_t missing = row.at("collecttarget").asInt() - marked;
    if (missing <= 0) return;
    // Whatever the restaurant and the stars: the marks the placing could not find room for.
    for (Variant& entry : chapterRows) {
        VariantMap& chapter = entry.asMap();
        if (isMarked(chapter)) continue;
        chapter["comact"] = kMarkWaiting;
        if (--missing == 0) break;
    }
    FlushAllChapterData();
}
