#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/base/Variant.h"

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
        {Variant("42"), 42, "42"},       {Variant("  -7x"), -7, "  -7x"}, {Variant("abc"), 0, "abc"},
        {Variant(""), 0, ""},            {Variant(), 0, ""},              {Variant(3.9f), 3, "3.900000"},
        {Variant(-2.5), -2, "-2.500000"}, {Variant(true), 1, "true"},     {Variant(17), 17, "17"},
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
