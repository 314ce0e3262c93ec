// Plots packed along roll paper: where each plot's origin lands on the
// roll (the sum of the origin moves), how it is turned, the frame, the
// window and the rotation instruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/drivers/daro/daro_requests.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

struct Request {
    float x, y;
    int code;
};

std::vector<Request> &requests() {
    static std::vector<Request> all;
    return all;
}

void record(float *x, float *y, int code) {
    requests().push_back({*x, *y, code});
    daro_move_request(x, y, code);
}

std::string &sent_bytes() {
    static std::string all;
    return all;
}

void keep_block(const char *bytes, int count) { sent_bytes().append(bytes, size_t(count)); }

class DaroSheets : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        daro_stream_reset();
        daro_sheets_reset();
        requests().clear();
        sent_bytes().clear();
        previous_writer_ = daro_set_writer(keep_block);
        previous_mover_ = daro_sheet_set_mover(record);
        const float steps[6] = {800, 800, 800, 800, 800, 800};
        daro_configure_scales(steps);
        int one = 1, zero = 0, open = 1;
        daro_call_op(&one, &zero, &open, nullptr);
    }
    void TearDown() override {
        daro_sheet_set_mover(previous_mover_);
        daro_set_writer(previous_writer_);
        daro_sheets_reset();
        daro_stream_reset();
        requests().clear();
        sent_bytes().clear();
        DeviceFixture::TearDown();
    }
    struct Placed {
        float x, y;
        int rotation;
    };
    // Places a plot and tells where its origin now is on the roll.
    Placed plot(float roll, float length, float width, int frame = 0) {
        daro_sheet_layout(&roll, &length, &width, &frame);
        return {origin_x_(), origin_y_(), daro_stream().saved};
    }
    static float origin_x_() {
        float x = 0;
        for (const Request &r : requests())
            if (r.code == 23) x += r.x;
        return x;
    }
    static float origin_y_() {
        float y = 0;
        for (const Request &r : requests())
            if (r.code == 23) y += r.y;
        return y;
    }
    // Everything the stream sent or holds.
    static std::string stream() {
        const DaroStreamState &s = daro_stream();
        return sent_bytes() + std::string(reinterpret_cast<const char *>(&s.block[1]), size_t(s.position - 1));
    }
    static size_t count(const std::string &text, const std::string &part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
    static std::string codes(std::initializer_list<int> values) {
        std::string s;
        for (int v : values) s += char(32 + v);
        return s;
    }
    DaroWriter previous_writer_ = nullptr;
    DaroPenRequest previous_mover_ = nullptr;
};

// Places once, then looks at where the plot went.
#define EXPECT_PLACED(p, ex, ey, er)         \
    do {                                     \
        const auto placed_ = (p);            \
        EXPECT_NEAR(placed_.x, ex, 1e-3);    \
        EXPECT_NEAR(placed_.y, ey, 1e-3);    \
        EXPECT_EQ(placed_.rotation, er);     \
    } while (0)

TEST_F(DaroSheets, TheRollWidthChoosesTheLayout) {
    // An A2 plot: unturned on a wide roll, turned across a 60 cm one.
    EXPECT_PLACED(plot(95, 59, 41), 20, 0, 0);
    EXPECT_EQ(daro_roll_mode(), 2);
    plot(95, 0, 0);
    EXPECT_EQ(daro_roll_mode(), 0) << "closing the roll";
    requests().clear();
    EXPECT_PLACED(plot(75, 59, 41), 20 + 42, 0, 90);
    EXPECT_EQ(daro_roll_mode(), 0) << "75 matches no roll";
    plot(75, 0, 0);
    requests().clear();
    EXPECT_PLACED(plot(62, 40, 29), 20, 0, 0);  // "A3 unturned on 60 cm"
    EXPECT_EQ(daro_roll_mode(), 1);
    EXPECT_PLACED(plot(62, 40, 29), 20, 29.7, 0);  // "the second place across"
}

TEST_F(DaroSheets, FourA4AcrossThenANewSheet) {
    for (float across : {0.0f, 21.0f, 42.0f, 63.0f})
        EXPECT_PLACED(plot(90, 20, 29), 20 + 29.7, across, 90);
    EXPECT_PLACED(plot(90, 20, 29), 20 + 29.7 + 29.7, 0, 90);  // "one advance of 29.7"
    plot(90, 0, 0);
    EXPECT_NEAR(origin_x_(), 20 + 29.7 * 2, 1e-3) << "closed past the last sheet";
    EXPECT_NEAR(origin_y_(), 0, 1e-3);
}

// The quarters an A4 sheet left free when an A3 followed take the next
// A4 plots, one after another.
TEST_F(DaroSheets, FreeQuartersAreUsedInTurn) {
    EXPECT_PLACED(plot(90, 20, 29), 20 + 29.7, 0, 90);
    EXPECT_PLACED(plot(90, 20, 29), 20 + 29.7, 21, 90);
    EXPECT_PLACED(plot(90, 40, 29), 20 + 29.7 + 29.7, 0, 90);
    EXPECT_PLACED(plot(90, 20, 29), 20 + 29.7, 42, 90);
    EXPECT_PLACED(plot(90, 20, 29), 20 + 29.7, 63, 90);
    EXPECT_PLACED(plot(90, 20, 29), 20 + 29.7 * 3, 0, 90);  // the quarters are used up
}

TEST_F(DaroSheets, AFreeHalfIsUsedByTheNextPlotOfItsSize) {
    EXPECT_PLACED(plot(90, 40, 29), 20 + 29.7, 0, 90);        // A3 on its own sheet
    EXPECT_PLACED(plot(90, 80, 59), 20 + 29.7 + 59.4, 0, 90);  // A1, the next sheet
    // The second A3 goes into the first sheet's free half, just before
    // the A1 sheet: its origin lies where the A1 sheet starts.
    EXPECT_PLACED(plot(90, 40, 29), 20 + 29.7, 42, 90);
    EXPECT_PLACED(plot(90, 40, 29), 20 + 29.7 + 59.4 + 29.7, 0, 90);  // "no half left: a new sheet"
    // A large plot takes A0 at its own length; a longer one than any
    // sheet keeps its length too.
    EXPECT_PLACED(plot(110, 100, 80), 20 + 29.7 + 59.4 + 29.7, 0, 0);
    EXPECT_PLACED(plot(110, 150, 80), 20 + 29.7 + 59.4 + 29.7 + 100, 0, 0);
    // The third A3 sheet's free half, left behind two sheets ago, still waits.
    EXPECT_PLACED(plot(110, 30, 20), 20 + 29.7 + 59.4 + 29.7, 42, 90);
}

TEST_F(DaroSheets, FrameWindowAndRotation) {
    plot(90, 20, 29, 3);
    std::vector<std::pair<float, float>> frame;
    for (const Request &r : requests())
        if (r.code == 2) frame.emplace_back(r.x, r.y);
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame, (std::vector<std::pair<float, float>>{{21, 0}, {21, 29.7f}, {0, 29.7f}, {0, 0}}));
    const std::string out = stream();
    EXPECT_EQ(count(out, codes({14, 31, 5, 10})), 1u) << "turned to 90 degrees";
    EXPECT_EQ(count(out, codes({14, 30, 0, 0})), 1u) << "the window's first corner";
    EXPECT_EQ(count(out, codes({14, 30, 0, 1})), 1u) << "and its second";
    // The same angle again sends nothing more.
    float angle = 90, unused = 0;
    int save = 1103;
    daro_call_move(&angle, &unused, &save);
    daro_set_rotation(0);
    daro_set_rotation(0);
    EXPECT_EQ(count(stream(), codes({14, 31, 5, 10})), 1u);
    daro_set_rotation(-90);
    EXPECT_EQ(count(stream(), codes({14, 31, 0, 0})), 1u);
}

}  // namespace
