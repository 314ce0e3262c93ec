// A copied value reads the same in every layout: the fixed layouts' first
// 40 bytes and the text up to its end, wherever the end lies.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cmdlang/grammar/semantic_value.h"

namespace {

TEST(SemanticValueTest, CopyKeepsFixedBytesAndTextToItsEnd) {
    // Where the source's first NUL lies; -1: none in the whole value.
    const int ends[] = {0, 1, 7, 8, 9, 31, 39, 40, 41, 47, 48, 100, 254, 255, -1};
    for (const int end : ends) {
        SemanticValue source;
        for (size_t i = 0; i < sizeof source.text; ++i) source.text[i] = char('A' + i % 26);
        if (end >= 0) source.text[end] = 0;
        SemanticValue copy;
        std::memset(copy.text, '#', sizeof copy.text);
        copy = source;
        EXPECT_EQ(std::memcmp(copy.text, source.text, 40), 0) << "end " << end;
        const size_t text_bytes = end >= 0 ? size_t(end) + 1 : sizeof source.text;
        EXPECT_EQ(std::string(copy.text, text_bytes), std::string(source.text, text_bytes)) << "end " << end;
        const SemanticValue constructed(source);
        EXPECT_EQ(std::string(constructed.text, text_bytes > 40 ? text_bytes : 40),
                  std::string(source.text, text_bytes > 40 ? text_bytes : 40))
            << "end " << end;
    }
}

TEST(SemanticValueTest, NumberAndReferenceLayoutsSurviveACopy) {
    SemanticValue v;
    std::memset(v.text, 'x', sizeof v.text);
    v.point[0] = 1.5;
    v.point[1] = -2.25;
    v.point[2] = 1e300;
    SemanticValue copy;
    copy = v;
    EXPECT_EQ(copy.point[0], 1.5);
    EXPECT_EQ(copy.point[1], -2.25);
    EXPECT_EQ(copy.point[2], 1e300);

    std::memset(&v.ref, 0, sizeof v.ref);
    std::strcpy(v.ref.name, "V2");
    v.ref.index = 7;
    v.ref.last = 9;
    copy = v;
    EXPECT_STREQ(copy.ref.name, "V2");
    EXPECT_EQ(copy.ref.index, 7);
    EXPECT_EQ(copy.ref.last, 9);
}

}  // namespace
