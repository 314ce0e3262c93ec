// The inquiry tables behind SYS and FRAG: the codes answered, the range
// checks, and the fragment switches read from the two layer masks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/system_inquiries.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/state/current_attributes.h"
#include "model/store/layer_state.h"

namespace {

TEST(SystemInquiries, NumericAndTextCodesAndTheirRange) {
    const int thickness = 3;
    set_current_thickness(&thickness);
    int n = 3, count = 0, status = 0;
    double values[14] = {};
    inquire_value(&n, &count, values, &status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(values[0], 3.0);

    view_parameters().view_angle = 0.5235987755982988;  // 30 degrees
    n = 12;
    inquire_value(&n, &count, values, &status);
    EXPECT_NEAR(values[0], 30.0, 1e-9);

    for (int refused : {0, kHighestInquiryCode + 1, 2}) {
        n = refused;
        inquire_value(&n, &count, values, &status);
        EXPECT_EQ(status, 3) << refused;
        EXPECT_EQ(count, 0) << refused;
    }

    char text[133];
    int length = 0;
    n = 14;
    std::strcpy(view_state().units, "IN");
    EXPECT_EQ(inquire_text(&n, &length, text, &status), 2);
    EXPECT_STREQ(text, "IN");
    std::strcpy(view_state().units, "MM");
    n = 39;
    inquire_text(&n, &length, text, &status);
    EXPECT_EQ(status, 3);
    EXPECT_STREQ(text, "");

    const int plain = 1;
    set_current_thickness(&plain);
    view_parameters().view_angle = ViewParameters().view_angle;
}

TEST(SystemInquiries, FragmentSwitchesFollowTheLayerMask) {
    unsigned char mask[32];
    std::memset(mask, 0xFF, sizeof mask);
    mask[0] = 0xBF;  // layer 1 (the second bit, most significant first) hidden
    set_layer_mask(mask);
    int visible = -1, treatable = -1, status = -1;
    int n = 2;
    inquire_bit_status(&n, &visible, &treatable, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(treatable, 1);
    n = 1;
    inquire_bit_status(&n, &visible, &treatable, &status);
    EXPECT_EQ(visible, 1);
    n = kFragmentCount + 1;
    visible = 7;
    inquire_bit_status(&n, &visible, &treatable, &status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(visible, 7);
    std::memset(mask, 0xFF, sizeof mask);
    set_layer_mask(mask);
}

}  // namespace
