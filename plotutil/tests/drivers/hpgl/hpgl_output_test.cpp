// The HP-GL instruction output: number texts, separators, PA lists, the
// buffer's limit, the enquiry before each write and the parsing of
// replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotutil/tests/drivers/hpgl/hpgl_fixture.h"

namespace {

using Hpgl = HpglFixture;

void mnemonic(const char *text, int count) {
    int32_t codes[8];
    for (int i = 0; text[i]; ++i) codes[i] = text[i];
    hpgl_send_instruction(1, codes, nullptr, count);
}

TEST_F(Hpgl, NumbersAndSeparatorsFollowTheKindAndTheCountsSign) {
    const struct {
        const char *before;  // a mnemonic first, or ""
        int kind;
        std::vector<float> values;
        int count;
        const char *held;
    } cases[] = {
        {"", 6, {0.1f}, 1, "0.100;"},
        {"", 6, {-3.25f}, 1, "-3.250;"},
        {"", 6, {0.1237f}, 1, "0.123;"},  // digits are cut, not rounded
        {"", 6, {-2.9999f}, 1, "-2.999;"},
        {"", 6, {0}, 1, "0.0;"},
        {"", 4, {0}, 1, "0;"},
        {"", 4, {400}, 1, "400;"},
        {"", 4, {-33700}, 1, "-33700;"},
        {"", 4, {1, 2, 3}, -3, "1;2;3:"},
        {"CI", 6, {400, 5}, 2, "CI400.000,5.000;"},
        {"PA", 6, {2, -3.7f}, 2, "PA2,-3;"},  // after PA: whole numbers, truncated
        {"PA", 6, {0, 0}, 2, "PA0,0;"},
        {"PU", 6, {2.5f}, 1, "PU2.500;"},
    };
    for (const auto &c : cases) {
        clear();
        hpgl_state().pa_continues = 0;
        if (*c.before) mnemonic(c.before, 2);
        std::vector<int32_t> ints;
        for (float v : c.values) ints.push_back(int32_t(v));
        if (c.kind == 4)
            hpgl_send_instruction(4, ints.data(), nullptr, c.count);
        else
            hpgl_send_instruction(6, nullptr, c.values.data(), c.count);
        EXPECT_EQ(sent_and_held(), c.held) << c.before << " " << c.values[0];
        EXPECT_TRUE(hpgl_writes().empty()) << "kinds 4 and 6 keep the text in the buffer";
    }
}

TEST_F(Hpgl, ValuesGivenAsIntegersForRealsHaveOneDecimalFromOneUp) {
    const struct {
        int kind;
        int32_t value;
        const char *text;
    } cases[] = {{6, 5, "5.0;"}, {6, 0, "0.0;"}, {6, -2, "-2.000;"}, {4, 5, "5;"}, {5, 1234, "1234;"}};
    for (const auto &c : cases) {
        clear();
        hpgl_send_reals(c.kind, &c.value, nullptr, 1);
        EXPECT_EQ(sent_and_held(), c.text) << c.value;
        EXPECT_EQ(hpgl_writes().size(), c.kind == 5 ? 1u : 0u) << "kind 5 writes the buffer";
    }
}

TEST_F(Hpgl, APaRightAfterAPaContinuesItsListAndNothingElseDoes) {
    const float a[2] = {100, 200}, b[2] = {300, 400};
    mnemonic("PA", 2);
    hpgl_send_instruction(6, nullptr, a, 2);
    mnemonic("PA", 2);
    hpgl_send_instruction(6, nullptr, b, 2);
    mnemonic("PU", -2);
    mnemonic("PA", 2);
    hpgl_send_instruction(6, nullptr, a, 2);
    EXPECT_EQ(sent_and_held(), "PA100,200,300,400;PU;PA100,200;");
    // Once the buffer is written (a reply read here), there is no list to
    // go on with: the next PA starts its own.
    int32_t values[1];
    hpgl_send_instruction(3, values, nullptr, 1);
    mnemonic("PA", 2);
    hpgl_send_instruction(6, nullptr, b, 2);
    EXPECT_EQ(sent_and_held(), "PA100,200,300,400;PU;PA100,200;PA300,400;");
    // Kind 7 writes at once and ends the list.
    mnemonic("PA", 2);
    hpgl_send_instruction(7, nullptr, a, 2);
    EXPECT_EQ(hpgl_writes().back(), "PA300,400,100,200;");
    mnemonic("PA", 2);
    hpgl_send_instruction(6, nullptr, b, 2);
    EXPECT_EQ(sent_and_held(), "PA100,200,300,400;PU;PA100,200;PA300,400,100,200;PA300,400;");
}

TEST_F(Hpgl, AnItemThatDoesNotFitIsWrittenAfterTheBufferAndAFullOneOnItsOwn) {
    mnemonic("SP", -2);
    std::vector<int32_t> item(72, 'x');
    hpgl_send_instruction(1, item.data(), nullptr, 72);
    mnemonic("PU", -2);
    hpgl_send_instruction(2, nullptr, nullptr, 0);
    ASSERT_EQ(hpgl_writes().size(), 3u);
    EXPECT_EQ(hpgl_writes()[0], "SP;");
    EXPECT_EQ(hpgl_writes()[1], std::string(72, 'x'));
    EXPECT_EQ(hpgl_writes()[2], "PU;");
    // A list of numbers breaks between values, each whole.
    clear();
    std::vector<int32_t> many(30, 12345);
    hpgl_send_instruction(5, many.data(), nullptr, 30);
    for (const std::string &w : hpgl_writes()) EXPECT_LE(w.size(), 71u);
    std::string expected;
    for (int i = 0; i < 30; ++i) expected += i < 29 ? "12345," : "12345;";
    EXPECT_EQ(sent(), expected);
    EXPECT_GT(hpgl_writes().size(), 2u);
}

TEST_F(Hpgl, RepliesAreParsedFromTheRightAndCutAtTheirSlots) {
    plot_settings().output_mode = 1;
    device_model().eol.count = 0;
    const struct {
        const char *reply;
        int n;
        std::vector<int32_t> values;
    } cases[] = {
        {"7475,1", 2, {7475, 1}},
        {"7220C", 2, {7220, 67}},
        {"7586T", 2, {7586, 84}},
        {"-250,596,10250,-7796", 4, {-250, 596, 10250, -7796}},
        {"1,2,3", 2, {2, 3}},  // fields left of the first slot are ignored
        {"", 3, {0, 0, 0}},
        {"7475\n", 1, {7475}},  // a line end is no digit
        {"99999999999999", 1, {2147483647}},
    };
    for (const auto &c : cases) {
        hpgl_replies().push_back(c.reply);
        std::vector<int32_t> got(size_t(c.n), -5);
        hpgl_read_values(got.data(), c.n);
        EXPECT_EQ(got, c.values) << c.reply;
    }
    // A reply longer than its 73 slots is cut, with a warning, and the
    // line is not left holding its tail.
    capture();
    hpgl_replies().push_back(std::string(100, '7'));
    int32_t codes[kHpglReplySlots];
    int n = 0;
    hpgl_read_reply(codes, kHpglReplySlots, &n);
    EXPECT_EQ(n, kHpglReplySlots);
    EXPECT_EQ(codes[71], '7');
    EXPECT_EQ(codes[72], -1);
    EXPECT_EQ(messages(), " WARNING - The plotter's reply of 100 characters is cut to 72 \n");
    // Offline nothing is read: every value is 0.
    plot_settings().output_mode = 0;
    hpgl_replies().push_back("7475,1");
    int32_t offline[2] = {9, 9};
    hpgl_read_values(offline, 2);
    EXPECT_EQ(offline[0], 0);
    EXPECT_EQ(offline[1], 0);
}

TEST_F(Hpgl, OnlineEachWriteEndsWithTheLineEndAndEnquiresFirstInHandshakeZero) {
    plot_settings().output_mode = 1;
    HpglState &s = hpgl_state();
    s.handshake = kHpglXon;
    s.enquiry = 5;
    mnemonic("PU", -2);
    hpgl_send_instruction(2, nullptr, nullptr, 0);
    EXPECT_EQ(hpgl_writes(), (std::vector<std::string>{"\x05", "\r", "PU;", "\r"}));
    EXPECT_EQ(hpgl_reads(), 1) << "the answer to the enquiry is waited for";
    // While the dialogue runs, or in any other state, no enquiry.
    clear();
    s.setup_flag = 999;
    mnemonic("PD", -2);
    hpgl_send_instruction(2, nullptr, nullptr, 0);
    s.setup_flag = 0;
    s.handshake = kHpglHardwire;
    mnemonic("PU", -2);
    hpgl_send_instruction(2, nullptr, nullptr, 0);
    EXPECT_EQ(hpgl_writes(), (std::vector<std::string>{"PD;", "\r", "PU;", "\r"}));
    // Offline no line end is added.
    clear();
    plot_settings().output_mode = 0;
    mnemonic("PG", -2);
    hpgl_send_instruction(2, nullptr, nullptr, 0);
    EXPECT_EQ(hpgl_writes(), (std::vector<std::string>{"PG;"}));
}

TEST_F(Hpgl, SmallServicesWrapValuesAndCopyCharacterCodes) {
    hpgl_load_parameter_table();
    const struct {
        int32_t value, result;
    } wraps[] = {{-1, 127}, {200, 72}, {-200, -72}, {5, 5}};
    for (const auto &w : wraps) {
        int32_t r = 0;
        hpgl_wrap_value(w.value, &r);
        EXPECT_EQ(r, w.result) << w.value;
    }
    const int32_t codes[3] = {'L', 'B' + 256, 3};
    char text[4] = {};
    hpgl_codes_to_text(codes, text, 3);
    EXPECT_EQ(std::string(text, 3), "LB\x03");
    int32_t code = 0;
    hpgl_text_code("AB\xC8", 0, 3, &code);
    EXPECT_EQ(code, 200);
}

}  // namespace
