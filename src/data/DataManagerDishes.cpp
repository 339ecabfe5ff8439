/*
 * Answers which dish a list of foods makes, which raw material a cooked food goes back to, and
 * what a dish looks like at the player's levels. The dish and origin indexes hold table positions
 * and ids under text keys and are filled on first use if start-up has not done so. Drawing joins
 * the two: a dish or layout id selects a layout from the restaurant data, each item in it is
 * traced to its raw food, and the saved level of that food selects the pieces to draw. The tables
 * and the restaurant's layouts must be loaded before the look-ups that use them.
 */
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "data/RowIndex.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ImageView.h"
#include "state/GlobalData.h"
#include "ui/CommonMethod.h"

using namespace engine;

namespace {

// The carrier of a composed picture: drawLayout gives it the layout's size and hangs the pieces on
// it.
const char* const kBlankFrame = "AllRes/Picture/Common/null.png";

// The index maps have text keys, so an id is looked up by its decimal form: 12 becomes "12".
std::string key(int id) {
    return std::to_string(id);
}

bool holds(const VariantList& list, int id) {
    for (const Variant& value : list) {
        if (value.asInt() == id) return true;
    }
    return false;
}

// Every entry of the dish's pieces is somewhere in the list: neither order nor repeats are compared.
bool sameDish(const VariantList& pieces, const VariantList& foods) {
    // With equal sizes required, pieces {1, 1, 2} fit foods {2, 1, 1} but not foods {1, 2}.
    if (pieces.size() != foods.size()) return false;
    for (const Variant& piece : pieces) {
        if (!holds(foods, piece.asInt())) return false;
    }
    return true;
}

// The player's level of a food, 0 when the save has no word on it.
int ownedLevel(int shopId, int foodId) {
    const VariantMap* row = GlobalData::shareGlobalData()->getFoodDatabyid(shopId, foodId);
    if (!row) return 0;
    auto level = row->find("materiallv");
    return level == row->end() ? 0 : level->second.asInt();
}

}  // namespace

// Builds two indexes over the same rows: per shop, the row positions in table order, which
// getComposeId scans, and per shop and dish id one position, which getComposeData uses. A second
// run would append the positions to m_mapshopcompose again, so callers first check that
// m_mapshopcomposerow is empty.
void DataManager::initComposeKeyData() {
    const VariantList& rows = tableRows(kConfihecheng);
    for (size_t i = 0; i < rows.size(); ++i) {
        const VariantMap& row = rows[i].asMap();
        const std::string shop = key(ConfigValue::read(row, "sid").asInt());
        m_mapshopcompose[shop].asList().emplace_back(static_cast<int>(i));
        // A dish named twice: the first row wins.
        m_mapshopcomposerow[shop].asMap().emplace(key(ConfigValue::read(row, "psid").asInt()),
                                                  Variant(static_cast<int>(i)));
    }
}

const VariantMap* DataManager::getComposeData(int shopId, int dishId) {
    if (m_mapshopcomposerow.empty()) initComposeKeyData();
    return RowIndex::find(tableRows(kConfihecheng), m_mapshopcomposerow, shopId, dishId);
}

// Tries the shop's rows in table order and answers with the "psid" of the first that fits, so when
// two dishes share the same foods the earlier row decides.
int DataManager::getComposeId(int shopId, const VariantList& foods) {
    if (m_mapshopcomposerow.empty()) initComposeKeyData();
    const VariantList& positions =
        ConfigValue::require(m_mapshopcompose, key(shopId), "confihecheng (shop id)").asList();
    const VariantList& rows = tableRows(kConfihecheng);
    for (const Variant& position : positions) {
        const VariantMap& row = rows.at(static_cast<size_t>(position.asInt())).asMap();
        if (sameDish(ConfigValue::require(row, "hecheng", "confihecheng").asList(), foods)) {
            return ConfigValue::require(row, "psid", "confihecheng").asInt();
        }
    }
    return -1;
}

namespace {

// For each stage of one restaurant, the food that turns into it: the first food of the restaurant's list
// (each read by its first record) whose "upid" names the stage.
using Predecessors = std::unordered_map<int, int>;

// Turns the forward links of the food table round. If food 1 has "upid" 2 and food 2 has "upid" 3,
// the result is {2: 1, 3: 2}, which walkBack follows from 3 to 2 to 1.
Predecessors predecessors(DataManager& data, int shopId, const VariantList& foods) {
    Predecessors before;
    before.reserve(foods.size());
    for (const Variant& id : foods) {
        const VariantMap* row = data.getFoodData(shopId, id.asInt());
        if (!row) continue;
        auto next = row->find("upid");
        // emplace leaves an existing entry alone, which is what makes the first food win when
        // several turn into the same stage.
        if (next != row->end()) before.emplace(next->second.asInt(), ConfigValue::read(*row, "ID").asInt());
    }
    return before;
}

// Walks back one stage at a time; a loop in the data ends the walk where it closes.
int walkBack(const Predecessors& before, int foodId) {
    std::set<int> seen{foodId};
    int current = foodId;
    for (;;) {
        auto found = before.find(current);
        const int previous = found == before.end() ? current : found->second;
        // A stage without a predecessor, or naming itself, gives previous == current and is the
        // origin. The set catches longer loops: with 1 and 2 turning into each other, a walk from
        // 2 goes to 1, meets 2 again and returns 1.
        if (previous == current || !seen.insert(previous).second) return current;
        current = previous;
    }
}

}  // namespace

// Works the origin out afresh, building the shop's predecessor table on each call and leaving
// m_mapshoporigin untouched. getOriginMaterialId gives the stored answer instead.
int DataManager::getOriginMaterialInner(int shopId, int foodId) {
    const VariantList* foods = getShopFoodDataByid(shopId);
    if (!foods) return foodId;
    return walkBack(predecessors(*this, shopId, *foods), foodId);
}

// Stores the origin of each stage that some "upid" names. A raw food that nothing turns into gets
// no entry, and getOriginMaterialId reads that gap as the food being its own origin.
void DataManager::initOriginMaterialKeyData() {
    if (!m_mapshoporigin.empty()) return;
    // One table of predecessors per restaurant, made when its first stage comes up.
    std::unordered_map<int, Predecessors> byShop;
    for (const Variant& value : tableRows(kFood)) {
        const VariantMap& row = value.asMap();
        auto next = row.find("upid");
        if (next == row.end()) continue;
        const int shop = ConfigValue::read(row, "sid").asInt();
        const int stage = next->second.asInt();
        VariantMap& origins = m_mapshoporigin[key(shop)].asMap();
        // Several foods can lead to the same stage; its walk is done once, since the predecessor
        // table is the same for the whole shop.
        if (origins.contains(key(stage))) continue;
        auto known = byShop.find(shop);
        if (known == byShop.end()) {
            const VariantList* foods = getShopFoodDataByid(shop);
            known = byShop.emplace(shop, foods ? predecessors(*this, shop, *foods) : Predecessors()).first;
        }
        origins.emplace(key(stage), Variant(walkBack(known->second, stage)));
    }
}

// For a chain 1 to 2 to 3 the index holds 1 for both 2 and 3, while 1 itself is absent and comes
// back unchanged. An unknown shop or food also returns the id it was given.
int DataManager::getOriginMaterialId(int shopId, int foodId) {
    if (m_mapshoporigin.empty()) initOriginMaterialKeyData();
    auto shop = m_mapshoporigin.find(key(shopId));
    if (shop == m_mapshoporigin.end()) return foodId;
    const VariantMap& origins = static_cast<const Variant&>(shop->second).asMap();
    auto origin = origins.find(key(foodId));
    return origin == origins.end() ? foodId : origin->second.asInt();
}

// Looks at the layouts already in m_mapshopdata and loads nothing, so a restaurant whose data has
// not been read looks the same as one without the layout: null.
const VariantMap* DataManager::getShopLayout(int shopId, int layoutId) const {
    auto shop = m_mapshopdata.find(key(shopId));
    if (shop == m_mapshopdata.end()) return nullptr;
    const VariantMap& layouts = static_cast<const Variant&>(shop->second).asMap();
    auto layout = layouts.find(key(layoutId));
    return layout == layouts.end() ? nullptr : ConfigValue::asRow(layout->second);
}

// The dish id doubles as the layout id, and the null list passed on means that no item is filtered
// out.
ImageView* DataManager::generateimgbyid(int shopId, int dishId) {
    if (!getComposeData(shopId, dishId)) {
        Log::warn("Assets", "restaurant %d: no dish %d in confihecheng, no picture", shopId, dishId);
        return nullptr;
    }
    const VariantMap* layout = getShopLayout(shopId, dishId);
    if (!layout) {
        Log::warn("Assets", "Data/%d/%d.json: no layout of dish %d, no picture", shopId, shopId, dishId);
        return nullptr;
    }
    return drawLayout(shopId, *layout, nullptr);
}

// Foods that make a dish are drawn with that dish's own layout, and layoutId is then ignored. With
// partial set, or when getComposeId answers -1, the layout named by layoutId is drawn with just
// the listed foods.
ImageView* DataManager::generateimgbyIdVec(int shopId, int layoutId, const VariantList& foods, bool partial) {
    const int dish = getComposeId(shopId, foods);
    if (dish != -1 && !partial) return generateimgbyid(shopId, dish);
    const VariantMap* layout = getShopLayout(shopId, layoutId);
    if (!layout) {
        Log::warn("Assets", "Data/%d/%d.json: no layout %d, no picture", shopId, shopId, layoutId);
        return nullptr;
    }
    return drawLayout(shopId, *layout, &foods);
}

// Works in two passes: the first settles the frame of each piece and may refuse the whole picture,
// the second creates the images. A check that can refuse belongs in the first pass.
ImageView* DataManager::drawLayout(int shopId, const VariantMap& layout, const VariantList* onlyItems) {
    const std::string file = "Data/" + key(shopId) + "/" + key(shopId) + ".json";
    const float height = ConfigValue::require(layout, "mh", file.c_str()).asFloat();
    const float width = ConfigValue::require(layout, "mw", file.c_str()).asFloat();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();

    // Every check comes before the first picture is made, so a refused picture leaves nothing behind.
    struct Piece {
        std::string frame;
        // Points into the layout's own data, so the layout must stay unchanged until the second
        // pass is done.
        const VariantMap* record;
    };
    std::vector<Piece> pieces;
    for (const Variant& value : ConfigValue::read(layout, "items").asList()) {
        const VariantMap& item = value.asMap();
        const int itemId = ConfigValue::require(item, "itemid", file.c_str()).asInt();
        // The list is compared with the item's own id, before it is traced to its raw food; a list
        // of raw ids would miss cooked items.
        if (onlyItems && !holds(*onlyItems, itemId)) continue;
        // The level is looked up for the raw food, so a cooked stage is drawn at the level of the
        // material it came from.
        const int origin = getOriginMaterialId(shopId, itemId);
        const int level = ownedLevel(shopId, origin);
        // Has to come before the cast to size_t below: a negative level would turn into a huge
        // number and select the last drawing.
        if (level < 0) {
            char text[160];
            std::snprintf(text, sizeof(text),
                          "shopid =%d,submaterialid = %d,noriginid = %d,nmateriallv %d is lock", shopId,
                          itemId, origin, level);
            CommonMethod::ShowWarning(text);
            Log::warn("Assets", "%s", text);
            return nullptr;
        }
        auto levels = item.find("lv");
        // An item without drawings is left out and the rest still drawn, unlike a missing picture
        // further down, which refuses the whole result.
        if (levels == item.end()) continue;
        // Levels index this list from 0: with three drawings, level 0 takes the first and level 5
        // takes min(5, 2) = 2, the last. A food missing from the save counts as level 0.
        const VariantList& drawings = levels->second.asList();
        if (drawings.empty()) continue;
        // A food upgraded past its last drawing keeps showing that drawing.
        const size_t at = std::min(static_cast<size_t>(level), drawings.size() - 1);
        for (const Variant& piece : ConfigValue::read(drawings[at].asMap(), "pic").asList()) {
            const VariantMap& record = piece.asMap();
            auto name = record.find("pn");
            if (name == record.end()) continue;
            const std::string shopFrame =
                "AllRes/Picture/Gameshop/" + key(shopId) + "/" + name->second.asString() + ".png";
            const std::string materialFrame =
                "AllRes/Picture/Material/" + key(shopId) + "/" + name->second.asString() + ".png";
            // The restaurant's own folder goes before the material folder. The check below then
            // fails only if neither has the picture.
            const std::string& frame = frames->hasSpriteFrame(shopFrame) ? shopFrame : materialFrame;
            if (!frames->hasSpriteFrame(frame)) {
                Log::warn("Assets", "%s: no picture %s for food %d, no picture", file.c_str(), frame.c_str(),
                          itemId);
                return nullptr;
            }
            pieces.push_back({frame, &record});
        }
    }

    ImageView* base = ImageView::create(kBlankFrame);
    if (!base) return nullptr;
    base->setScale9Enabled(true);
    base->setContentSize(Size(width, height));
    base->setAnchorPoint(Vec2(0.5f, 0.5f));
    for (const Piece& piece : pieces) {
        ImageView* image = ImageView::create(piece.frame);
        if (!image) return nullptr;
        if (auto* sprite = dynamic_cast<Sprite*>(image->getVirtualRenderer())) {
            if (Texture2D* texture = sprite->getTexture()) texture->setAntiAliasTexParameters();
        }
        image->setUnifySizeEnabled(false);
        const VariantMap& record = *piece.record;
        // The size is replaced only when both numbers are present; a record with one of them keeps
        // the image's size.
        if (record.contains("w") && record.contains("h")) {
            image->setContentSize(Size(record.at("w").asFloat(), record.at("h").asFloat()));
        }
        // Read after the possible resize, because the position below depends on the final size.
        const Size& size = image->getContentSize();
        image->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The record's x and y give the piece's low corner while the anchor is its centre, so half
        // the size is added: x 10 with width 40 puts the centre at 30.
        image->setPosition(ConfigValue::read(record, "x").asFloat() + size.width / 2,
                           ConfigValue::read(record, "y").asFloat() + size.height / 2);
        base->addChild(image);
    }
    return base;
}
