#include <gtest/gtest.h>

#include <string>

#include "engine/platform/host/HostValue.h"

namespace {

using engine::HostValue;

// A text that a player typed reaches the host logs as one quoted line of data, whatever it holds.
TEST(HostValueTest, ATextIsDescribedQuotedWithItsQuotesAndControlBytesEscaped) {
    const struct {
        const char* text;
        const char* described;
    } cases[] = {
        {"", "\"\""},
        {"A1 ;'x", "\"A1 ;'x\""},
        {"say \"hi\" # now", "\"say \\\"hi\\\" # now\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"two\nlines\r\tand\x01", "\"two\\nlines\\r\\tand\\x01\""},
        {"\xe4\xbd\xa0", "\"\xe4\xbd\xa0\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HostValue(std::string(c.text)).describe(), c.described);
    }
    EXPECT_EQ(HostValue(7).describe(), "7");
}

}  // namespace
