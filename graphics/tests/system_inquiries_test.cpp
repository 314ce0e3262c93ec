// The inquiry tables behind SYS and FRAG: the codes answered, the range
// checks, and the fragment switches read from the two layer masks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/grammar/expression_services.h"
#include "graphics/system_inquiries.h"
#include "graphics/projection/view_parameters.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "model/store/layer_state.h"

namespace {

// The current attributes and the view set to values no two codes share, so
// that a code answering from the wrong field is caught.
class InquiryTable : public ::testing::Test {
protected:
    // The three structures are shared globals, so copies are taken before anything is overwritten
    // and TearDown can put them back for later tests. The angle unit is not set here: the expected
    // 30 and 45 degrees rely on degrees already being in force.
    void SetUp() override {
        saved_attributes_ = current_attributes();
        saved_view_ = view_parameters();
        saved_state_ = view_state();
        CurrentAttributes &a = current_attributes();
        // Thickness and font are held one below the number that the inquiry answers: 2 here reads
        // back as 3 under code 3, and 5 as 6 under code 4.
        a.pen = 7, a.dash = 4, a.thickness = 2, a.font = 5, a.hatch = 9, a.secondary_colour = 11;
        a.tile = 13, a.render = 17, a.text_angle = 0.5235987755982988, a.char_size = 2.5, a.text_ratio = 0.75;
        a.justification = 6, a.occurrence = 12, a.fragment = 21, a.boxed = 1, a.underlined = 1;
        a.approximation = 24;
        ViewParameters &v = view_parameters();
        v.view_angle = kPi / 4;
        v.xmin = -5, v.xmax = 15, v.ymin = -3, v.ymax = 9;
        v.plot_scale = 0.02, v.units_factor = 25.4, v.projection_distance = 480, v.pixels_per_unit = 3.5;
        // The direction has length 2 on purpose: point code 3 must answer (0, 0, -1), so an answer
        // copied without normalising fails.
        const double eye[3] = {1, 2, 3}, origin[3] = {4, 5, 6}, direction[3] = {0, 0, -2};
        std::memcpy(v.eye, eye, sizeof eye);
        std::memcpy(v.origin, origin, sizeof origin);
        std::memcpy(v.direction, direction, sizeof direction);
        // A turn of the view about z by 90 degrees, stored by columns.
        const double rotation[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
        // Point code 4 answers the rows of this matrix. Row 0 takes elements 0, 3 and 6, giving
        // (0, 1, 0), while reading three elements in sequence would give (0, -1, 0).
        std::memcpy(v.rotation, rotation, sizeof rotation);
        ViewState &s = view_state();
        s.requested_view = 3, s.view_kind = 3, s.is_3d = 0;
        const double plane[6] = {0, 1, 0, 0, 0, 1}, plane_origin[3] = {7, 8, 9};
        std::memcpy(s.plane_axes, plane, sizeof plane);
        std::memcpy(s.plane_origin, plane_origin, sizeof plane_origin);
    }
    void TearDown() override {
        current_attributes() = saved_attributes_;
        view_parameters() = saved_view_;
        view_state() = saved_state_;
        // A test may have switched to radians, and the three copies are restored separately from
        // the unit, so degrees are set explicitly.
        set_angle_degrees();
    }
    // Expects success and returns just the entries counted by the inquiry. EXPECT is used because
    // the ASSERT macros need a function returning void; a failure is reported with its code and
    // the test goes on.
    static std::vector<double> values(int code) {
        int n = code, count = 0, status = 0;
        double found[14] = {};
        inquire_value(n, &count, found, &status);
        EXPECT_EQ(status, 1) << code;
        return std::vector<double>(found, found + count);
    }
    static std::vector<std::vector<double>> points(int code) {
        int n = code, count = 0, status = 0;
        double found[14][3] = {};
        inquire_points(&n, &count, found, &status);
        EXPECT_EQ(status, 1) << code;
        std::vector<std::vector<double>> out;
        for (int k = 0; k < count; ++k) out.push_back({found[k][0], found[k][1], found[k][2]});
        return out;
    }

private:
    CurrentAttributes saved_attributes_;
    ViewParameters saved_view_;
    ViewState saved_state_;
};

TEST_F(InquiryTable, EveryNumericCodeAnswersItsOwnValue) {
    // Code 23 has no row here; it is covered by the closing loop, which asks that each code
    // succeed with at least one value.
    const struct {
        int code;
        std::vector<double> expected;
    } kCases[] = {
        {1, {7}},   {2, {4}},     {3, {3}},     {4, {6}},   {5, {9}},   {6, {11}},  {7, {13}},
        {8, {17}},  {9, {30}},    {10, {2.5}},  {11, {0.75}}, {12, {45}}, {13, {6}}, {14, {12}},
        {15, {21}}, {16, {1}},    {17, {1}},    {18, {24}}, {19, {1}},  {20, {3}},  {21, {3}},
        {22, {0}},  {24, {0.02}}, {25, {25.4}}, {26, {480}}, {27, {-5, 15, -3, 9}}, {28, {3.5}},
        {29, {256}}, {30, {255}},
    };
    for (const auto &c : kCases) {
        const std::vector<double> got = values(c.code);
        // The sizes must agree before the loop indexes both vectors; ASSERT leaves the test at
        // once, and TearDown still runs.
        ASSERT_EQ(got.size(), c.expected.size()) << c.code;
        for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.expected[k], 1e-9) << c.code;
    }
    // Angles follow the angle unit, and a perspective view gives view code 0.
    set_angle_radians();
    EXPECT_NEAR(values(9).at(0), 0.5235987755982988, 1e-12);
    EXPECT_EQ(values(19).at(0), 2);
    view_state().is_3d = 1;
    EXPECT_EQ(values(20).at(0), 0);
    EXPECT_EQ(values(22).at(0), 1);
    // No code in range fails.
    for (int code = 1; code <= kHighestInquiryCode; ++code) EXPECT_FALSE(values(code).empty()) << code;
}

TEST_F(InquiryTable, PointCodesAndTheirRange) {
    using P = std::vector<std::vector<double>>;
    EXPECT_EQ(points(1), (P{{1, 2, 3}}));
    EXPECT_EQ(points(3), (P{{0, 0, -1}}));
    EXPECT_EQ(points(4), (P{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ(points(5), (P{{4, 5, 6}}));
    // The window limits come back as two opposite corners with z = 0: (xmin, ymin), then (xmax,
    // ymax).
    EXPECT_EQ(points(7), (P{{-5, -3, 0}, {15, 9, 0}}));
    // The plane's origin comes first, followed by its two axes, although they are stored in
    // separate fields.
    EXPECT_EQ(points(8), (P{{7, 8, 9}, {0, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(points(6).size(), 2u);
    for (int refused : {0, kHighestPointInquiryCode + 1}) {
        // The count starts at 5, so reading 0 afterwards proves that a refusal clears it.
        int n = refused, count = 5, status = 0;
        double found[14][3];
        inquire_points(&n, &count, found, &status);
        EXPECT_EQ(status, 3) << refused;
        EXPECT_EQ(count, 0) << refused;
    }
}

TEST_F(InquiryTable, TextCodesOwnTextsAndNumbersAsText) {
    char text[133];
    int length = 0, status = 0;
    // A code may mean different things as text and as number: 14 gives the units here but the
    // occurrence number, 12, in the numeric table. Codes without a text of their own give their
    // numbers separated by blanks.
    const struct {
        int code;
        const char *expected;
    } kCases[] = {{2, "4"}, {11, "0.75"}, {27, "-5 15 -3 9"}, {14, "MM"}};
    for (const auto &c : kCases) {
        int n = c.code;
        inquire_text(n, &length, text, &status);
        EXPECT_EQ(status, 1) << c.code;
        EXPECT_STREQ(text, c.expected) << c.code;
    }
    int n = 1;
    inquire_text(n, &length, text, &status);
    EXPECT_NE(std::string(text).find("velko-occ"), std::string::npos) << text;
}

// This test runs without the fixture, so it must itself put back the thickness, view angle and
// units it changes.
TEST(SystemInquiries, NumericAndTextCodesAndTheirRange) {
    const int thickness = 3;
    set_current_thickness(&thickness);
    int n = 3, count = 0, status = 0;
    double values[14] = {};
    inquire_value(n, &count, values, &status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(values[0], 3.0);

    view_parameters().view_angle = 0.5235987755982988;  // 30 degrees
    n = 12;
    inquire_value(n, &count, values, &status);
    EXPECT_NEAR(values[0], 30.0, 1e-9);

    for (int refused : {0, -4, kHighestInquiryCode + 1}) {
        n = refused;
        inquire_value(n, &count, values, &status);
        EXPECT_EQ(status, 3) << refused;
        EXPECT_EQ(count, 0) << refused;
    }

    char text[133];
    int length = 0;
    n = 14;
    std::strcpy(view_state().units, "IN");
    // The return value is the text's length, 2 for "IN".
    EXPECT_EQ(inquire_text(n, &length, text, &status), 2);
    EXPECT_STREQ(text, "IN");
    std::strcpy(view_state().units, "MM");
    n = 39;
    inquire_text(n, &length, text, &status);
    EXPECT_EQ(status, 3);
    // The buffer still held "IN", so a refused code must empty it.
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
    // Fragment n reads layer bit n - 1, so fragment 2 meets the cleared bit of 0xBF (1011 1111).
    // Success is status 0 here, whereas the value, point and text inquiries report 1.
    inquire_bit_status(&n, &visible, &treatable, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(visible, 0);
    EXPECT_EQ(treatable, 1);
    n = 1;
    inquire_bit_status(&n, &visible, &treatable, &status);
    EXPECT_EQ(visible, 1);
    n = kFragmentCount + 1;
    // The marker 7 must survive: a refused fragment number leaves the switch as it was, unlike the
    // count of a refused value inquiry, which becomes 0.
    visible = 7;
    inquire_bit_status(&n, &visible, &treatable, &status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(visible, 7);
    // The mask is shared state, so every layer is made visible again before the test ends.
    std::memset(mask, 0xFF, sizeof mask);
    set_layer_mask(mask);
}

}  // namespace
