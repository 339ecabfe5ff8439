/*
 * Gives access by name to the row groups of the continuousconfig table. A fixed list of names
 * assigns each group a slot, and initMainConfigItemKey stores in that slot a pointer to the
 * group's rows. The getters read the slots and do not fill them, so the table must be loaded and
 * initMainConfigItemKey run before they can answer. The pointers lead into the table's own data,
 * so they last only as long as that data stays in place.
 */
#include <string_view>

#include "data/ConfigValue.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {
// Slot order of the group pointers, which is also the order a row's name is compared in.
constexpr std::array<std::string_view, DataManager::kGroupCount> kGroupNames = {"continuouselogin",
                                                                                "dorbuygold",
                                                                                "dorbuydiamond",
                                                                                "goldprivilege",
                                                                                "diamondprivilege",
                                                                                "mainmenuvideo",
                                                                                "settlementvideo",
                                                                                "shops",
                                                                                "adron",
                                                                                "evaluate",
                                                                                "Tiger",
                                                                                "DailyRechargePack",
                                                                                "FailRechargePack",
                                                                                "FirstRechargePack",
                                                                                "PreferentialRechargePack",
                                                                                "ThanksGiving",
                                                                                "ThanksGivingActivity",
                                                                                "Christmas",
                                                                                "ChristmasActivity",
                                                                                "ChristmasMan",
                                                                                "ChristmasPrize",
                                                                                "NewYear",
                                                                                "NewYearActivity",
                                                                                "RedPackage1",
                                                                                "RedPackage2",
                                                                                "RedPackage3",
                                                                                "DailyTask",
                                                                                "RedeemCode",
                                                                                "PigStorage",
                                                                                "RealName",
                                                                                "dailyvideo",
                                                                                "dailylv",
                                                                                "dailyres",
                                                                                "dailyactivity",
                                                                                "collectactivity",
                                                                                "sprintactivity",
                                                                                "yiyuan"};

// The match is exact and case-sensitive, and the position in the list is the slot: "shops" gives 7
// and "Tiger" gives 10, but "tiger" gives -1. Moving a name therefore moves its slot as well.
int groupSlot(std::string_view name) {
    for (size_t i = 0; i < std::size(kGroupNames); ++i) {
        if (kGroupNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

// The names come in slot order, so index i here belongs to m_pgrouprows[i]. The array is a
// constant with static lifetime, so the reference can be kept.
const std::array<std::string_view, DataManager::kGroupCount>& DataManager::groupNames() {
    return kGroupNames;
}

// No rows are copied, only their addresses are stored, so this has to run again if the table's
// rows are ever replaced. When two rows share a name the later one overwrites the slot, even with
// null. A slot that no row names keeps the value it had.
void DataManager::initMainConfigItemKey() {
    for (const Variant& value : tableRows(kContinuousConfig)) {
        const VariantMap* row = ConfigValue::asRow(value);
        // An entry that is not usable as a row is passed over, and the rest of the table is still
        // read.
        if (!row) continue;
        int slot = groupSlot(ConfigValue::read(*row, "name").asString());
        // A name outside the fixed list has no slot, so its row is ignored without a log line. A
        // new group needs its name in kGroupNames, and kGroupCount raised to match, before it can
        // be found.
        if (slot < 0) continue;
        // A "configuration" that is no list leaves the group absent, like a missing one.
        const Variant& rows = ConfigValue::read(*row, "configuration");
        m_pgrouprows[static_cast<size_t>(slot)] =
            rows.getType() == Variant::Type::List ? &rows.asList() : nullptr;
    }
}

// Null stands both for a name outside the list and for a group that has no rows list, so a caller
// cannot tell the two apart.
const VariantList* DataManager::getMainConfigItemData(const std::string& name) const {
    int slot = groupSlot(name);
    return slot < 0 ? nullptr : m_pgrouprows[static_cast<size_t>(slot)];
}

// For rows the caller cannot do without: it never returns a substitute. An absent group ends in
// KeyNotFound and a position past the end in the exception of at(), each after the same log line.
// Use findMainConfigItemRow where a missing row can be handled.
const VariantMap& DataManager::requireMainConfigItemRow(const std::string& name, size_t position) const {
    const VariantList* rows = getMainConfigItemData(name);
    // The position is unsigned, so a negative int passed by a caller arrives as a huge number and
    // is caught by this comparison as well.
    if (!rows || position >= rows->size())
        Log::error("Data", "continuousconfig group \"%s\" has no row %zu", name.c_str(), position);
    // This has to come before the dereference below, because the log line above does not end the
    // call.
    if (!rows) throw KeyNotFound();
    return rows->at(position).asMap();
}

// The lenient counterpart of requireMainConfigItemRow: it logs and returns null instead of
// throwing. In a group of three rows, positions 0 to 2 give a row, while 3 and -1 give null.
const VariantMap* DataManager::findMainConfigItemRow(const std::string& name, int position) const {
    const VariantList* rows = getMainConfigItemData(name);
    // The sign is tested before the cast to size_t, so the size comparison only sees real
    // positions.
    if (!rows || position < 0 || static_cast<size_t>(position) >= rows->size()) {
        Log::error("Data", "continuousconfig group \"%s\" has no row %d", name.c_str(), position);
        return nullptr;
    }
    return &(*rows)[static_cast<size_t>(position)].asMap();
}
