#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Variant.h"
#include "engine/base/VariantKey.h"

using engine::KeyNotFound;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

TEST(VariantTest, StrictLookUpRaisesTheFatalText) {
    VariantMap row{{"id", Variant(3)}};
    EXPECT_EQ(row.at("id").asInt(), 3);
    try {
        row.at("sid");
        FAIL() << "no error raised";
    } catch (const KeyNotFound& e) {
        EXPECT_STREQ(e.what(), "unordered_map::at: key not found");
    }
    const VariantMap& constRow = row;
    EXPECT_THROW(constRow.at("lv"), std::out_of_range);
}

TEST(VariantTest, IndexingLookUpInsertsAnEmptyValue) {
    VariantMap row;
    EXPECT_EQ(row["missing"].asInt(), 0);
    EXPECT_EQ(row["missing"].asString(), "");
    EXPECT_FALSE(row["missing"].asBool());
    EXPECT_EQ(row.size(), 1u);
    EXPECT_TRUE(row.contains("missing"));
}

TEST(VariantTest, ConversionsFollowTheCLibrary) {
    struct Case {
        Variant value;
        int asInt;
        std::string asText;
    };
    const Case cases[] = {
        {Variant("42"), 42, "42"},
        {Variant("  -7x"), -7, "  -7x"},
        {Variant("abc"), 0, "abc"},
        {Variant(""), 0, ""},
        {Variant(), 0, ""},
        {Variant(3.9f), 3, "3.900000"},
        {Variant(-2.5), -2, "-2.500000"},
        {Variant(true), 1, "true"},
        {Variant(17), 17, "17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.describe());
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_EQ(c.value.asString(), c.asText);
    }
    EXPECT_FLOAT_EQ(Variant("1.25").asFloat(), 1.25f);
}

// A table cell written as 1e10 reaches asInt as a real: past the int range it reads as the nearest end, and
// NaN as 0, on every processor (a plain cast gives the lowest int on x86-64, the nearest end on arm64).
TEST(VariantTest, RealsPastTheIntRangeReadAsItsNearestEndAndNaNAsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Variant value;
        int asInt;
    };
    const Case cases[] = {
        {Variant(1e10), INT_MAX},
        {Variant(-1e10), INT_MIN},
        {Variant(2147483647.9), INT_MAX},
        {Variant(2147483648.0), INT_MAX},
        {Variant(-2147483648.9), INT_MIN},
        {Variant(-2147483649.0), INT_MIN},
        {Variant(inf), INT_MAX},
        {Variant(-inf), INT_MIN},
        {Variant(nan), 0},
        {Variant(3e9f), INT_MAX},
        {Variant(-3e9f), INT_MIN},
        {Variant(float(nan)), 0},
        {Variant(-2147483520.0f), -2147483520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.describe());
        EXPECT_EQ(c.value.asInt(), c.asInt);
    }
}

TEST(VariantTest, ContainersCopyDeeplyAndReadEmptyWhenAbsent) {
    VariantMap inner{{"k", Variant(1)}};
    Variant a(VariantList{Variant(inner)});
    Variant b = a;
    b.asList()[0].asMap()["k"] = Variant(2);
    EXPECT_EQ(a.asList()[0].asMap().at("k").asInt(), 1);
    EXPECT_EQ(b.asList()[0].asMap().at("k").asInt(), 2);
    const Variant none;
    EXPECT_TRUE(none.asList().empty());
    EXPECT_TRUE(none.asMap().empty());
}

TEST(VariantTest, MapsOfEverySizeFindAddAndRemoveTheirKeys) {
    // Small maps are searched in order, larger ones through their hash table: both must agree.
    for (int size : {1, 5, 12, 13, 40, 300}) {
        SCOPED_TRACE(size);
        VariantMap map;
        for (int k = 0; k < size; ++k) map["k" + std::to_string(k)] = Variant(k);
        ASSERT_EQ(map.size(), static_cast<size_t>(size));
        for (int k = 0; k < size; ++k) EXPECT_EQ(map.at("k" + std::to_string(k)).asInt(), k);
        // Built by appending keys known to be new (as a table reader does), it is the same map.
        VariantMap appended;
        appended.reserve(static_cast<size_t>(size) / 2);
        for (int k = 0; k < size; ++k)
            appended.appendNew(engine::VariantKey("k" + std::to_string(k)), Variant(k));
        EXPECT_EQ(appended, map);
        for (int k = 0; k < size; ++k) EXPECT_EQ(appended.at("k" + std::to_string(k)).asInt(), k);
        EXPECT_FALSE(map.contains("k" + std::to_string(size)));
        EXPECT_FALSE(map.contains("k"));

        // A key already there keeps its value; operator[] finds it instead of adding.
        EXPECT_FALSE(map.emplace("k0", Variant(99)).second);
        EXPECT_EQ(map["k0"].asInt(), 0);
        EXPECT_EQ(map.size(), static_cast<size_t>(size));

        // Every other key removed, by key and by iterator: the rest is still found.
        for (int k = 0; k < size; k += 2) EXPECT_EQ(map.erase("k" + std::to_string(k)), 1u);
        for (auto it = map.begin(); it != map.end();)
            it = it->second.asInt() % 4 == 1 ? map.erase(it) : it + 1;
        for (int k = 0; k < size; ++k) EXPECT_EQ(map.contains("k" + std::to_string(k)), k % 4 == 3);
        EXPECT_EQ(map.erase("k0"), 0u);

        // Copies are equal whatever order their keys came in; a changed value makes them differ.
        VariantMap reversed;
        for (auto it = map.end(); it != map.begin();) {
            --it;
            reversed.emplace(it->first, it->second);
        }
        EXPECT_EQ(reversed, map);
        VariantMap copy = map;
        EXPECT_EQ(copy, map);
        if (!copy.empty()) {
            copy.begin()->second = Variant("changed");
            EXPECT_NE(copy, map);
        }
    }
}

TEST(VariantTest, TextsOfAnyLengthKeepTheirBytes) {
    for (const std::string& text : {std::string(), std::string(14, 'a'), std::string(15, 'b'),
                                    std::string("7\0x", 3), std::string(200, 'c') + "\0" + "9"}) {
        SCOPED_TRACE(text.size());
        const Variant value = Variant::fromText(text);
        EXPECT_EQ(value.getType(), Variant::Type::String);
        EXPECT_EQ(value.asString(), text);
        Variant moved = value;
        Variant target(VariantList{Variant(1)});
        target = std::move(moved);
        EXPECT_EQ(target, value);
        EXPECT_TRUE(moved.isNull());
    }
    // The C library's reading stops at the first NUL, as it would in a C string.
    EXPECT_EQ(Variant::fromText(std::string("7\0"
                                            "5",
                                            3))
                  .asInt(),
              7);
    EXPECT_EQ(Variant(std::string(20, ' ') + "-42").asInt(), -42);
    EXPECT_EQ(Variant("12345678901234").asDouble(), 12345678901234.0);
}

TEST(VariantTest, KeyTextsMatchOnlyWhenEveryByteMatches) {
    // Every length up to past two words, with one byte changed at every place (the words read overlap).
    for (size_t n = 0; n <= 20; ++n) {
        SCOPED_TRACE(n);
        // Views into longer texts: the bytes after the view differ, and must not be read as part of it.
        const std::string a = std::string(n, 'k') + "a";
        const std::string b = std::string(n, 'k') + "b";
        const std::string_view left(a.data(), n), right(b.data(), n);
        EXPECT_TRUE(engine::VariantKey::sameText(left, right));
        if (n > 0) {
            EXPECT_FALSE(engine::VariantKey::sameText(left, std::string_view(b.data(), n - 1)));
        }
        for (size_t at = 0; at < n; ++at) {
            std::string changed(right);
            changed[at] = 'K';
            EXPECT_FALSE(engine::VariantKey::sameText(left, changed)) << "changed at " << at;
        }
    }
}

TEST(VariantTest, AKeyIsTheSameObjectForItsTextOnEveryThreadAndNoOtherText) {
    // Far more texts than a thread remembers, so that every remembered one is replaced in between.
    std::vector<engine::VariantKey> first;
    for (int i = 0; i < 2000; ++i) first.emplace_back("key-" + std::to_string(i));
    std::vector<engine::VariantKey> again, elsewhere;
    for (int i = 1999; i >= 0; --i) again.emplace_back("key-" + std::to_string(i));
    std::thread other([&elsewhere] {
        for (int i = 0; i < 2000; ++i) elsewhere.emplace_back("key-" + std::to_string(i));
    });
    other.join();
    for (int i = 0; i < 2000; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[static_cast<size_t>(i)], again[static_cast<size_t>(1999 - i)]);
        EXPECT_EQ(first[static_cast<size_t>(i)], elsewhere[static_cast<size_t>(i)]);
        EXPECT_EQ(first[static_cast<size_t>(i)].text(), "key-" + std::to_string(i));
        if (i > 0) {
            EXPECT_NE(first[static_cast<size_t>(i)], first[static_cast<size_t>(i - 1)]);
        }
    }
}

TEST(VariantTest, AValueTakesOverAPartOfItselfAndContainersStayPut) {
    Variant tree(VariantList{Variant(VariantMap{{"leaf", Variant("long enough to need a block")}})});
    tree = std::move(tree.asList()[0]);
    EXPECT_EQ(tree.asMap().at("leaf").asString(), "long enough to need a block");
    tree = Variant(tree.asMap().at("leaf"));
    EXPECT_EQ(tree.asString(), "long enough to need a block");

    // A map held by a value keeps its address while the list of values around it grows.
    VariantList rows;
    rows.emplace_back(VariantMap{{"id", Variant(1)}});
    const VariantMap* first = &rows[0].asMap();
    for (int i = 0; i < 100; ++i) rows.emplace_back(VariantMap{});
    EXPECT_EQ(&rows[0].asMap(), first);
}
