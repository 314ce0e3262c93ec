// The DUZ stream: folded coordinate pairs, commands packed into records,
// texts with their shift codes, and the drawing operations' commands.
#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plotutil/drivers/duz/duz_driver.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

// The function-local static is the one list the whole test program shares: duz_capture appends to
// it and the tests read it. It outlives a single test, so SetUp, TearDown and begin() clear it.
std::vector<std::string> &records() {
    static std::vector<std::string> all;
    return all;
}
// The length comes from count and not from a terminating zero, since a frame separator holds zero
// bytes. The string is a copy, so a captured record does not depend on the writer's buffer
// afterwards.
void duz_capture(const char *bytes, int count) { records().emplace_back(bytes, size_t(count)); }

// A value travels as the character 32 above it: 0 is a blank, 5 is '%', 63 is '_'. commands_of
// takes the same 32 off again.
std::string chars(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(32 + v);
    return s;
}

// The expected framing: two length characters in base 64, high digit first, count the data only.
// 115 data characters give 1 and 51, so "!S". The fixed parts add 7 characters to the data.
std::string record(const std::string &data) {
    const size_t n = data.size();
    return std::string("_=") + char(32 + n / 64) + char(32 + n % 64) + data + "*\r\n";
}

// The commands of the data characters of every record: opcode and payload.
std::vector<std::vector<int>> commands_of(const std::vector<std::string> &all) {
    // The data of the records is joined before it is parsed, so a command that runs over a record
    // boundary is still read whole. The first 4 characters and the last 3 are framing.
    std::vector<int> values;
    for (const std::string &r : all)
        for (size_t i = 4; i + 3 < r.size(); ++i) values.push_back(r[i] - 32);
    std::vector<std::vector<int>> out;
    for (size_t i = 0; i + 1 < values.size();) {
        // The second value of a command is its payload count; it steers the parse but is left out
        // of the result, so c[0] is the opcode and c[1] the first payload value. The count must be
        // covered by the captured data, so records are written out before they are parsed.
        const size_t n = size_t(values[i + 1]);
        std::vector<int> c{values[i]};
        c.insert(c.end(), values.begin() + long(i + 2), values.begin() + long(i + 2 + n));
        out.push_back(c);
        i += 2 + n;
    }
    return out;
}

// The values the pair adds to the command being built.
std::vector<int> pair_values(double x, double y, int pen) {
    // This starts a new command in the shared driver state, so use it only when no pending command
    // matters any more.
    duz_begin_command(35);
    duz_encode_pair(x, y, pen);
    const DuzState &s = duz_state();
    // The payload starts at element 3 and count is the index of the last value used, hence the + 1
    // for the end.
    return std::vector<int>(s.command + 3, s.command + s.count + 1);
}

class Duz : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        duz_state_reset();
        records().clear();
        // The replaced writer is kept so that TearDown can put it back.
        previous_ = duz_set_writer(duz_capture);
        // 100 steps to the unit make the expected numbers easy to follow: 0.5 is 50 steps, which
        // folds to 100 and is sent as the digits 1, 36.
        device_model().duz_resolution = 100;
    }
    void TearDown() override {
        duz_set_writer(previous_);
        duz_state_reset();
        records().clear();
        DeviceFixture::TearDown();
    }
    // A plot begun, its opening commands written as a record of their own.
    void begin() {
        // The -3 forces the opening commands out as a record; clearing the list then leaves a test
        // with just the commands of its own drawing.
        duz_begin_plot();
        duz_plot_to(0, 0, -3);
        records().clear();
    }
    DuzWriter previous_ = nullptr;
};

// A step v folds to 2v, a negative one to 2|v| + 1, and is written in base-64 digits, high first:
// 100000 gives 200000 = 48 x 4096 + 53 x 64 + 0, and -1 gives 3. The first value describes the
// pair: 8 is one digit of x and no y, 9 one digit each, 13 equal and 14 opposite offsets sharing
// one digit, 5 no offset. A drawn pair adds 32. 200000 needs four digits, and then both
// coordinates get four, zeros included.
TEST_F(Duz, PairsFoldAndTakeTheShortestDescriptor) {
    const struct {
        double x, y;
        int pen;
        std::vector<int> values;
    } cases[] = {
        {0, 0, 0, {5}},
        {3, -3, 0, {14, 6}},
        {19, 0, 0, {8, 38}},
        {7, 7, 1, {5 + 8 + 32, 14}},
        {1, 2, 1, {41, 2, 4}},
        {100000, 0, 0, {24, 48, 53, 0}},
        {200000, 0, 0, {4, 1, 33, 42, 0, 0, 0, 0, 0}},
        {-1, 200000, 0, {4, 0, 0, 0, 3, 1, 33, 42, 0}},
    };
    for (const auto &c : cases) EXPECT_EQ(pair_values(c.x, c.y, c.pen), c.values) << c.x << "," << c.y;
}

TEST_F(Duz, RecordsOfAPolylineACircleAndAText) {
    duz_begin_plot();
    duz_plot_to(1, 0.5f, 3);
    duz_plot_to(2, 0.5f, 2);
    duz_plot_to(0, 0, 999);
    ASSERT_EQ(records().size(), 1u);
    // Each group reads opcode, payload count, payload. The first, 10 3 8 38 5, is command 10 with
    // three values: the pair (19, 0) as 8 38 and the pair (0, 0) as 5.
    const std::string opening = chars({10, 3, 8, 38, 5}) + chars({10, 6, 9, 40, 2, 9, 2, 36}) + chars({8, 1, 5}) +
                                chars({2, 1, 5}) + chars({4, 11, 18, 15, 40, 7, 52, 18, 15, 40, 23, 28, 5}) +
                                chars({6, 2, 8, 4});
    // The polyline in steps: 18 3 8 1 36 moves by (100, 50), 48 3 8 draws by (100, 0), 48 being 16
    // for two digits of x plus 32 for the pen, and 18 6 17 1 37 moves back by (-200, -50), whose
    // folded values are 401 and 101. Two commands 10 follow, with 21 and 22.
    EXPECT_EQ(records()[0], record(opening + chars({35, 14, 0, 18, 3, 8, 1, 36, 48, 3, 8, 18, 6, 17, 1, 37}) +
                                   chars({10, 3, 8, 42, 5}) + chars({10, 3, 8, 44, 5})));

    begin();
    duz_circle(1, 1, 0.5f);
    // A drawing operation only fills the pending record; this call writes it out so that it can be
    // compared.
    duz_put_command(1);
    ASSERT_EQ(records().size(), 1u);
    // The centre (100, 100) has equal offsets and so is sent once, as 21 3 8; the radius of 50
    // steps goes as the pair (50, 0), 16 1 36.
    EXPECT_EQ(records()[0], record(chars({37, 6, 21, 3, 8, 16, 1, 36})));

    begin();
    duz_text(0, 0, 0.2f, "a@b", 0, 3);
    duz_put_command(1);
    ASSERT_EQ(records().size(), 1u);
    // Command 33 carries the ten codes of "a@b", each less 32: "@D!" for the a, "@A" to leave
    // lower case, "@@" for the at sign, then "@D" and a quote for the b.
    EXPECT_EQ(records()[0], record(chars({3, 4, 9, 34, 40, 5}) +
                                   chars({33, 10, 32, 36, 1, 32, 33, 32, 32, 32, 36, 2}) +
                                   chars({7, 3, 16, 5, 28})));
}

// "@D" switches to lower case, where a letter is sent as its code less 64: x, 120, becomes 56,
// which is '8'. "@A" switches back. The shift holds until it is changed, so "xy" needs only one.
TEST_F(Duz, TextsDoubleTheAtAndShiftForLowerCase) {
    const struct {
        const char *text;
        std::string codes;
    } cases[] = {
        {"a@b", "@D!@A@@@D\""},
        {"AB", "AB"},
        {"\x01\xC1", " A"},  // below 32 a blank; above 127 less 128
        {"xy", "@D89"},
    };
    for (const auto &c : cases) {
        int codes[255];
        const int n = duz_encode_text(c.text, int(std::string(c.text).size()), codes);
        EXPECT_EQ(std::string(codes, codes + n), c.codes) << c.text;
    }
    // Doubling would give 400 codes. The limit of 255 is odd, so the cut falls inside a doubled
    // pair.
    const std::string ats(200, '@');
    int codes[255];
    EXPECT_EQ(duz_encode_text(ats.c_str(), 200, codes), 255) << "at most 255 codes";
}

// The translation is checked code by code against the C library's own
// converter; a code it cannot give as printable ASCII must become a blank.
TEST_F(Duz, EbcdicCodesTranslateAsTheCLibraryConvertsThem) {
    iconv_t cd = iconv_open("ASCII", "IBM037");
    if (cd == iconv_t(-1)) GTEST_SKIP() << "the C library has no IBM037 converter";
    int printable = 0;
    for (int code = 0; code < 256; ++code) {
        char in[1] = {char(code)}, out[4] = {};
        char *ip = in, *op = out;
        size_t il = 1, ol = sizeof out;
        // The call with null buffers puts the converter back in its initial state, so a failed
        // code cannot affect the next one.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // A conversion counts only if it succeeded and produced exactly one byte.
        const bool converted = iconv(cd, &ip, &il, &op, &ol) != size_t(-1) && op == out + 1;
        const int ascii = static_cast<unsigned char>(out[0]);
        const int wanted = converted && ascii >= 32 && ascii < 127 ? ascii : ' ';
        // Codes 33 to 126 are 94 characters. The blank is not counted, because it also stands for
        // a failed conversion.
        if (wanted != ' ') ++printable;
        EXPECT_EQ(duz_translate_char(code), wanted) << "EBCDIC code " << code;
    }
    iconv_close(cd);
    EXPECT_EQ(printable, 94) << "every printable ASCII character but the blank has an EBCDIC code";
}

// With the flag, a text's codes are the EBCDIC ones translated, then
// coded as an ASCII text is; without it the same bytes are not.
TEST_F(Duz, EbcdicTextsAreCodedAsTheirAsciiText) {
    const struct {
        const char *ebcdic, *ascii;
    } cases[] = {
        {"\x81\x7C\x82", "a@b"},
        {"\xC8\x85\x93\x93\x96\x40\xF1\xF2", "Hello 12"},
        {"\x4A\x05\xFF\xC1", "   A"},  // no ASCII counterpart: blanks
        {"\xAD\xBA\xBB\xC0\xD0\xB0", " []{}^"},
    };
    for (const auto &c : cases) {
        int wanted[255], got[255];
        const int n = duz_encode_text(c.ascii, int(std::string(c.ascii).size()), wanted);
        duz_state().ebcdic = true;
        const int m = duz_encode_text(c.ebcdic, int(std::string(c.ebcdic).size()), got);
        // The flag is shared driver state, so it is cleared before the same bytes are coded once
        // more as plain text.
        duz_state().ebcdic = false;
        EXPECT_EQ(std::vector<int>(got, got + m), std::vector<int>(wanted, wanted + n)) << c.ascii;
        const int plain = duz_encode_text(c.ebcdic, int(std::string(c.ebcdic).size()), got);
        EXPECT_NE(std::vector<int>(got, got + plain), std::vector<int>(wanted, wanted + n)) << c.ascii;
    }
}

// The steps of 300 across and 1 up take a descriptor, two digits and one digit; the later ones
// take a descriptor and two single digits. The two lengths make the pairs meet the command and
// record limits at different places.
TEST_F(Duz, LongPolylinesContinueAcrossCommandsAndRecords) {
    begin();
    // Pairs of four values, then pairs of three (one step across, two up).
    for (int i = 1; i <= 200; ++i) duz_plot_to(float(i % 2 ? 3 : 0), float(i) * 0.01f, 2);
    duz_plot_to(0, 0, -3);
    for (int i = 1; i <= 100; ++i) duz_plot_to(float(i % 2) * 0.01f, float(i) * 0.02f, 2);
    duz_plot_to(0, 0, 999);
    ASSERT_GT(records().size(), 2u);
    int full = 0;
    for (const std::string &r : records()) {
        // 115 data characters and 7 of framing are the longest record allowed.
        ASSERT_LE(r.size(), 122u);
        EXPECT_EQ(size_t((r[2] - 32) * 64 + (r[3] - 32)), r.size() - 7) << "the length characters";
        full += r.substr(0, 4) == "_=!S" ? 1 : 0;  // 115 data characters
    }
    EXPECT_GE(full, 3);
    int polylines = 0;
    for (const std::vector<int> &c : commands_of(records())) {
        if (c[0] != 35) continue;
        ++polylines;
        EXPECT_EQ(c[1], 0) << "every polyline command starts with 0";
        // The opcode and at most 63 payload values, as the payload count has to fit one base-64
        // digit.
        EXPECT_LE(c.size(), 64u);
    }
    EXPECT_GT(polylines, 3);
}

// Selecting a pen writes nothing by itself. The change is held until a line is really drawn, which
// splits the polyline: the move already made, the pen command, then a new polyline with the draw.
TEST_F(Duz, AttributesWaitForWhatIsDrawn) {
    begin();
    duz_select_pen(3);
    duz_plot_to(1, 0, 3);
    duz_plot_to(1, 0, 2);  // no offset: no pair
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(duz_state().polyline) << "the polyline is still open";
    duz_plot_to(2, 0, 2);
    duz_plot_to(0, 0, -3);
    ASSERT_EQ(records().size(), 1u) << "-3 writes the record at once";
    std::vector<std::vector<int>> c = commands_of(records());
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], (std::vector<int>{35, 0, 16, 3, 8})) << "the move goes before the pen";
    // Pen 3 is sent as the pair (2, 0), one less than its number: 8, then 2 folded to 4.
    EXPECT_EQ(c[1], (std::vector<int>{8, 8, 4})) << "pen 3 at the first draw";
    EXPECT_EQ(c[2][0], 35);
    EXPECT_EQ(duz_state().step[0], 0) << "the point reached is the new origin";

    records().clear();
    duz_plot_to(1, 0, 23);  // a move that also makes a new origin
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(duz_state().step[0], 0);

    const float dash[2] = {0.2f, 0.1f};
    duz_set_dash_pattern(2, dash, 2);
    duz_set_dash_pattern(0, dash, 2);
    EXPECT_EQ(duz_state().style, 8) << "bit 3 stays";
    duz_set_dash_pattern(1, dash, 2);
    records().clear();
    duz_plot_to(1, 1, 2);
    duz_text(0, 0, 0.2f, "A", 0, 1);
    duz_plot_to(2, 2, 2);
    duz_put_command(1);
    // A style of 0 is the pair (0, 0), the single value 5, so there is no k[2] to read. Otherwise
    // k[2] is the folded digit, 2 for style 1.
    std::vector<int> styles;
    for (const std::vector<int> &k : commands_of(records()))
        if (k[0] == 2) styles.push_back(k[1] == 5 ? 0 : k[2]);
    // Dashed (1), then 0 for the text, then dashed again for the draw.
    EXPECT_EQ(styles, (std::vector<int>{2, 0, 2})) << "folded style codes 1, 0, 1";
}

// 999 for a coordinate of a circle, an arc or a text is the point the
// pen stands at: the records are those of the same drawing at that point.
TEST_F(Duz, NineNineNineIsWhereThePenStands) {
    const struct {
        const char *what;
        void (*draw)(float x, float y);
    } cases[] = {
        {"circle", [](float x, float y) { duz_circle(x, y, 0.5f); }},
        {"arc", [](float x, float y) { duz_arc(x, y, 0.5f, 0, 90); }},
        {"text", [](float x, float y) { duz_text(x, y, 0.2f, "A", 0, 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> drawn[2];
        for (int k = 0; k < 2; ++k) {
            // Both runs start from a fresh plot and the same move, so the coordinates passed are
            // their only difference.
            begin();
            duz_plot_to(1.5f, 0.5f, 3);
            k == 0 ? c.draw(1.5f, 0.5f) : c.draw(999, 999);
            duz_put_command(1);
            drawn[k] = records();
        }
        // Without this check two empty lists would pass as equal.
        EXPECT_FALSE(drawn[0].empty());
        EXPECT_EQ(drawn[1], drawn[0]);
    }
}

// A text of more than 255 lower-case letters gives 255 codes: the shift
// code and 253 letters.
TEST_F(Duz, ALongLowerCaseTextIsCutAt255Codes) {
    const std::string letters(300, 'a');
    int codes[255];
    ASSERT_EQ(duz_encode_text(letters.c_str(), 300, codes), 255);
    EXPECT_EQ(codes[0], '@');
    EXPECT_EQ(codes[1], 'D');
    EXPECT_EQ(codes[254], 'a' - 64);
}

// A count of -1 passes one symbol by its number instead of a text, so the pointer to a single char
// needs no terminating zero. Marker 0 is sent as the pair (0, 0), hence the lone 5.
TEST_F(Duz, SymbolsAndArcSweeps) {
    begin();
    const char four = 4;
    duz_text(1, 1, 0.5f, &four, 0, -1);
    duz_put_command(1);
    bool marker = false;
    for (const std::vector<int> &c : commands_of(records()))
        if (c[0] == 34) marker = c == std::vector<int>{34, 5};
    EXPECT_TRUE(marker) << "symbol 4 is marker 0";

    // From 350 to 10 degrees a positive radius sweeps 20 degrees forward, 20 x 100 = 2000. A
    // negative one takes the other way round, -340 x 100 = -34000, while the radius itself is
    // still sent as 100.
    const struct {
        float radius;
        long sweep_steps;
    } arcs[] = {{1, 2000}, {-1, -34000}};
    for (const auto &a : arcs) {
        begin();
        duz_arc(0, 0, a.radius, 350, 10);
        duz_put_command(1);
        std::vector<int> last;
        for (const std::vector<int> &c : commands_of(records()))
            if (c[0] == 36) last = c;
        ASSERT_FALSE(last.empty());
        // The last pair: (R steps, sweep x radius steps), both as their
        // folded base-64 digits.
        duz_begin_command(0);
        duz_encode_pair(100, double(a.sweep_steps), 0);
        const std::vector<int> want(duz_state().command + 3, duz_state().command + duz_state().count + 1);
        // Only the tail of the payload is compared, because other values come before the last
        // pair.
        EXPECT_EQ(std::vector<int>(last.end() - long(want.size()), last.end()), want) << a.radius;
    }
}

// Line weight: command 50 goes out once, with the first attributes whose
// weight sending is on, after the dash pattern and before the style.
TEST_F(Duz, LineWeightGoesOutWithTheAttributes) {
    begin();
    duz_set_line_weight(1, 0.1f, 0);
    duz_plot_to(1, 0, 2);
    duz_plot_to(2, 0, 2);
    const char x[1] = {'A'};
    duz_text(3, 0, 0.3f, x, 0, 1);
    duz_put_command(1);
    std::vector<int> opcodes;
    std::vector<int> weight;
    for (const std::vector<int> &c : commands_of(records())) {
        opcodes.push_back(c[0]);
        if (c[0] == 50) weight.assign(c.begin() + 1, c.end());
    }
    ASSERT_EQ(std::count(opcodes.begin(), opcodes.end(), 50), 1);
    const auto at = std::find(opcodes.begin(), opcodes.end(), 50);
    ASSERT_NE(at + 1, opcodes.end());
    EXPECT_EQ(*(at + 1), 2) << "the style with the weight bit follows";
    // The width of 0.1 is 10 steps and the spacing, given as 0, falls back to 2 steps. pair_values
    // overwrites the command being built, which does no harm after the records were written out.
    EXPECT_EQ(weight, pair_values(10, 2, 0)) << "0.1 wide, the default spacing 0.02";
    EXPECT_EQ(duz_state().style & 6, 2);
    duz_set_line_weight(0, -1, -1);
    EXPECT_EQ(duz_state().style & 6, 0);
    records().clear();
    duz_set_line_weight(0, 0.3f, 0);  // changed but not sent while off
    duz_plot_to(4, 0, 2);
    duz_put_command(1);
    for (const std::vector<int> &c : commands_of(records())) EXPECT_NE(c[0], 50);
}

TEST_F(Duz, FramesAndTheScaleFactor) {
    begin();
    duz_select_pen(3);
    duz_plot_to(1, 1, 2);
    duz_plot_to(2, 2, 998);
    // The frame ends (command 10, 21) in its record, then the separator.
    ASSERT_GE(records().size(), 2u);
    // Only the record before the last is parsed; the separator that follows it has no length
    // characters and no commands.
    const std::vector<std::vector<int>> ended = commands_of({records()[records().size() - 2]});
    ASSERT_FALSE(ended.empty());
    EXPECT_EQ(ended.back()[0], 10);
    // The eight zero bytes are built by count, since a literal holding them would end at the first
    // one.
    std::string marker = std::string(1, char(255)) + "000" + std::string(8, char(0)) + "000" + char(255) + "\r\n";
    EXPECT_EQ(records().back(), marker);
    records().clear();
    duz_plot_to(1, 0, 2);
    duz_put_command(1);
    const std::vector<std::vector<int>> next = commands_of(records());
    // The next frame is opened by the first drawing after the 998, not by the 998 itself, and the
    // pen 3 chosen earlier does not carry over.
    ASSERT_GE(next.size(), 2u);
    EXPECT_EQ(next[0][0], 10) << "the next frame begins";
    EXPECT_EQ(next[1][0], 8) << "with pen 1 again";
    records().clear();
    duz_plot_to(1, 1, -998);
    EXPECT_TRUE(records().empty()) << "-998: a new origin, nothing written";
    duz_set_scale_factor(2);
    EXPECT_FLOAT_EQ(duz_state().scale_x, 200);
    duz_set_scale_factor(4);
    // A factor of 0 leaves the scale as it is: 4 x 100 steps stay 400, and the earlier 2 is not
    // multiplied in.
    duz_set_scale_factor(0);
    EXPECT_FLOAT_EQ(duz_state().scale_x, 400) << "the factor replaces the last one";
    EXPECT_FLOAT_EQ(duz_state().scale_y, 400);
    duz_begin_plot();
    EXPECT_FLOAT_EQ(duz_state().scale_x, 100) << "a new plot starts unscaled";
}

}  // namespace
