// The GL statement workers: a light or material reaches the renderer's
// tables only when the statement named it and refused nothing; the clip
// plane list stops at the first plane of zeros, at the values read, or
// after six planes.
#include <gtest/gtest.h>

#include <vector>

#include "commands/gui/gl_statements.h"
#include "graphics/opengl/ogl_lights.h"

namespace {

class GlStatements : public ::testing::Test {
protected:
    void TearDown() override { free_light_material_tables(); }
};

TEST_F(GlStatements, LightIsDefinedOnlyWhenNamedAndNothingRefused) {
    const double red[3] = {100, 0, 0}, too_blue[3] = {50, 50, 120};
    gst_gllight_reset();
    gst_gllight_number(3);
    gst_gllight_on(1);
    gst_gllight_type(2);
    gst_gllight_colour(kGlDiffuse, red);
    gst_gllight_apply();
    LightRecord got;
    ASSERT_EQ(inquire_light(3, 1, &got), 1);
    EXPECT_EQ(got.kind, 2);
    EXPECT_EQ(got.on, 1);
    EXPECT_DOUBLE_EQ(got.diffuse[1], 0);

    // A refused colour after the number: the light keeps its record.
    gst_gllight_reset();
    gst_gllight_number(3);
    gst_gllight_colour(kGlAmbient, too_blue);
    gst_gllight_type(4);
    gst_gllight_apply();
    ASSERT_EQ(inquire_light(3, 1, &got), 1);
    EXPECT_EQ(got.kind, 2);
    EXPECT_DOUBLE_EQ(got.ambient[2], 100);
}

TEST_F(GlStatements, MaterialNeedsExactlyOneKindOfOption) {
    const double red[3] = {100, 0, 0};
    struct Case {
        bool colour, shininess, defined;
    } cases[] = {{true, false, true}, {false, true, true}, {true, true, false}, {false, false, false}};
    int number = 10;
    for (const Case &c : cases) {
        ++number;
        gst_glmaterial_reset();
        gst_glmaterial_number(number);
        if (c.colour) gst_glmaterial_colour(kGlColour, red);
        if (c.shininess) gst_glmaterial_value(kGlShininess, 40);
        gst_glmaterial_apply();
        // Mode 0 answers only for a material that was defined.
        MaterialRecord stored;
        EXPECT_EQ(inquire_material(number, 0, &stored) == 1, c.defined) << number;
    }
    MaterialRecord got;
    ASSERT_EQ(inquire_material(11, 1, &got), 1);
    EXPECT_EQ(got.kind, 1);
    EXPECT_DOUBLE_EQ(got.colour[1], 0);
}

TEST(ClipPlaneList, LeadingPlanesUpToZerosOrValuesRead) {
    struct Case {
        std::vector<double> values;
        int count;
    } cases[] = {
        {{1, 0, 0, 5, 0, 0, 0, 0, 0, 1, 0, 2}, 4},
        {{1, 0, 0, 5, 0, 1, 0, 2}, 8},
        {{1, 0, 0, 5, 0, 1}, 4},  // a group not read to its end is left out
        {{0, 0, 0, 0, 1, 0, 0, 0}, 0},
        {std::vector<double>(24, 1.0), 24},
    };
    for (const Case &c : cases)
        EXPECT_EQ(clip_plane_count(c.values.data(), int(c.values.size())), c.count) << c.values.size();
}

}  // namespace
