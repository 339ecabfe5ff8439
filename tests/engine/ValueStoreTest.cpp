#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/ValueStore.h"
#include "engine/base/Variant.h"

using engine::ValueStore;
using engine::Variant;
using engine::VariantIntMap;
using engine::VariantList;
using engine::VariantMap;

#if defined(__SANITIZE_ADDRESS__)
#define SW_TEST_STORE_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SW_TEST_STORE_OFF 1
#endif
#endif

namespace {

#ifdef SW_TEST_STORE_OFF
constexpr bool kStoreOn = false;
#else
constexpr bool kStoreOn = true;
#endif

// A row with a long text, a map large enough for its hash table, a list and an int-keyed map.
Variant sampleRow() {
    VariantMap columns;
    for (int i = 0; i < 20; ++i) columns.emplace("column" + std::to_string(i), Variant(i));
    VariantIntMap byId;
    byId[7] = Variant("seven");
    VariantMap row;
    row.emplace("name", Variant("a name well past the short text's room"));
    row.emplace("columns", Variant(std::move(columns)));
    row.emplace("list", Variant(VariantList{Variant(1), Variant("two"), Variant(VariantList{Variant(3.5)})}));
    row.emplace("byId", Variant(std::move(byId)));
    return Variant(std::move(row));
}

}  // namespace

TEST(ValueStoreTest, StoredValuesReadAsHeapOnesAndCopiesOutliveTheStore) {
    const Variant onHeap = sampleRow();
    Variant copy;
    {
        auto store = std::make_unique<ValueStore>();
        Variant stored;
        {
            ValueStore::Use use(*store);
            stored = sampleRow();
            {
                // A nested use ends back on the outer store.
                ValueStore inner;
                ValueStore::Use innerUse(inner);
                EXPECT_EQ(sampleRow(), onHeap);
            }
            EXPECT_EQ(sampleRow(), onHeap);
        }
        // Under AddressSanitizer the store gives nothing, so freed values are still caught.
        if (kStoreOn) {
            EXPECT_GT(store->capacity(), 0u);
        }
        EXPECT_EQ(stored, onHeap);
        copy = stored;

        // A stored map changed after the reading: grown past its block, an entry removed, a value replaced.
        VariantMap& columns = stored.asMap()["columns"].asMap();
        for (int i = 20; i < 60; ++i) columns.emplace("column" + std::to_string(i), Variant(i));
        EXPECT_EQ(columns.erase("column3"), 1u);
        stored.asMap()["name"] = Variant("another text long enough for a block");
        stored.asMap()["list"].asList().push_back(Variant(4));
        EXPECT_EQ(columns.size(), 59u);
        EXPECT_EQ(columns.at("column59").asInt(), 59);
        EXPECT_FALSE(columns.contains("column3"));
        EXPECT_EQ(stored.asMap().at("name").asString(), "another text long enough for a block");
        EXPECT_EQ(stored.asMap().at("list").asList().size(), 4u);
        stored = Variant();
        store.reset();
    }
    EXPECT_EQ(copy, onHeap);
    EXPECT_EQ(copy.asMap().at("columns").asMap().at("column19").asInt(), 19);
}
