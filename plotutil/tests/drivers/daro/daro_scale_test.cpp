// Data plots with the DARO driver: the step that fits data on an axis,
// the plotting factor and the pen position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotutil/drivers/daro/daro_driver.h"
#include "plotutil/testing/plot_testing.h"
#include "plotutil/tests/device/device_fixture.h"

namespace {

TEST(DaroScale, FirstValueAndStep) {
    const struct {
        std::vector<float> values;
        float length;
        float first, step;
    } cases[] = {
        {{0, 3.7f, 9.2f}, 10, 0, 1},
        {{12, 47}, 5, 8, 8},
        {{5, 5}, 10, 0, 2},          // equal values; the centred start would cross 0
        {{-7.5f, 12}, 4, -8, 5},     // the coarser start in whole units
        {{3, 9}, 1, 3, 8},
        {{0.9f, 8.85f}, 1, 0, 10},   // 8 does not reach: the next step
        {{2000, 2600, 2300}, 6, 2000, 100},
        {{0, 4.01f}, 2, 0, 2},       // a raw step just above 2 still takes 2
    };
    for (const auto &c : cases) {
        std::vector<float> v = c.values;
        const int n = int(v.size());
        v.resize(v.size() + 2);
        daro_scale(v.data(), c.length, n, 1);
        EXPECT_FLOAT_EQ(v[size_t(n)], c.first) << c.values.back() << " on " << c.length;
        EXPECT_FLOAT_EQ(v[size_t(n) + 1], c.step) << c.values.back() << " on " << c.length;
    }
    // Downward from the far end; interleaved with the results at 2n, 2n+2.
    std::vector<float> down = {0, 99, 3.7f, -99, 9.2f, 99, 0, 0, 0};
    daro_scale(down.data(), 10, 3, -2);
    EXPECT_FLOAT_EQ(down[6], 10);
    EXPECT_FLOAT_EQ(down[8], -1);
}

class DaroFactor : public DeviceFixture {
protected:
    static void sink(const char *, int) {}
    void SetUp() override {
        DeviceFixture::SetUp();
        daro_stream_reset();
        previous_ = daro_set_writer(sink);
        const float steps[6] = {800, 800, 800, 800, 800, 800};
        daro_configure_scales(steps);
    }
    void TearDown() override {
        daro_set_writer(previous_);
        daro_stream_reset();
        DeviceFixture::TearDown();
    }
    DaroWriter previous_ = nullptr;
};

TEST_F(DaroFactor, TheFactorScalesLaterCoordinatesAndThePositionIsInUserUnits) {
    int a1 = 1, a2 = 0;
    const int begin = 1;
    daro_call_op(&a1, &a2, &begin, nullptr);
    float x = 1, y = 1.5f, f = 0;
    const int move = 3;
    daro_call_move(&x, &y, &move);
    EXPECT_EQ(daro_stream().x, 800);
    daro_set_factor(2);
    x = 1, y = 1.5f;
    daro_call_move(&x, &y, &move);
    EXPECT_EQ(daro_stream().x, 1600) << "the same point twice as far";
    EXPECT_EQ(daro_stream().y, 2400);
    x = y = 0;
    daro_where(&x, &y, &f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1.5f);
    EXPECT_FLOAT_EQ(f, 2);
}

}  // namespace
