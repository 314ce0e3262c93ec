// The nearest point variable: in space and in the view plane, within a
// maximum distance, over plain point variables and array elements; and the
// distance test against the reference point of the last search.
#include <cmath>
#include <string>

#include "cmdlang/coordinates/nearest_point.h"
#include "cmdlang/tests/grammar_fixture.h"
#include "model/geometry/service_hooks.h"

namespace {

// A view seen along +y: across is x, the depth y, up z.
void view_along_y(const double p[3], double out[3]) {
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

class NearestPointTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        saved_ = model_service_hooks().world_to_view;
        type({"POINTS QA, QB, QD, QC[3]", "QA = (10,0,0)", "QB = (0,3,4)", "QC[2] = (1,1,0)", "QD = (0,50,0.5)"});
    }
    void TearDown() override {
        model_service_hooks().world_to_view = saved_;
        GrammarTest::TearDown();
    }
    void (*saved_)(const double[3], double[3]) = nullptr;
};

TEST_F(NearestPointTest, FindsTheClosestVariableOrElement) {
    model_service_hooks().world_to_view = view_along_y;
    const double origin[3] = {0, 0, 0};
    const struct {
        const char *what;
        int mode;
        double max;
        int status;
        const char *name;
        double distance;
    } cases[] = {
        {"an array element in space", 0, 100, 0, "QC[2]", std::sqrt(2.0)},
        {"the depth left out in the view", 1, 100, 0, "QD", 0.5},
        {"none closer than the limit", 0, 1.4, 1, "", 1.4},
        {"the limit is strict", 1, 0.5, 1, "", 0.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        char name[33] = "junk";
        int length = -1, status = -1;
        double distance = -1;
        nearest_point_variable(name, sizeof name, &length, c.max, c.mode, &distance, origin, &status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(std::string(name), c.name);
        EXPECT_EQ(length, static_cast<int>(std::string(c.name).size()));
        EXPECT_NEAR(distance, c.distance, 1e-12);
    }
}

TEST_F(NearestPointTest, NameCutToTheGivenSize) {
    const double origin[3] = {0, 0, 0};
    char name[3] = "";  // room for two characters
    int length = 0, status = 1;
    double distance = 0;
    nearest_point_variable(name, sizeof name, &length, 100, 0, &distance, origin, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(name), "QC");
    EXPECT_EQ(length, 2);
}

TEST_F(NearestPointTest, DistanceFromTheLastReference) {
    model_service_hooks().world_to_view = view_along_y;
    const double reference[3] = {1, 1, 1}, p[3] = {1, 9, 4};
    char name[33];
    int length = 0, status = 0;
    double distance = 0;
    nearest_point_variable(name, sizeof name, &length, 100, 0, &distance, reference, &status);
    EXPECT_EQ(point_within_distance(p, 9, &distance, 0), 1);
    EXPECT_NEAR(distance, std::sqrt(64.0 + 9.0), 1e-12);
    EXPECT_EQ(point_within_distance(p, 3, &distance, 1), 0);  // across the view: 3, not smaller
    EXPECT_NEAR(distance, 3.0, 1e-12);
}

TEST_F(NearestPointTest, TheViewPlaneNeedsAView) {
    model_service_hooks().world_to_view = nullptr;
    const double origin[3] = {0, 0, 0};
    char name[33] = "";
    int length = 0, status = 0;
    double distance = 0;
    OutputCapture out;
    nearest_point_variable(name, sizeof name, &length, 100, 1, &distance, origin, &status);
    const std::string printed = out.text();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(distance, 100);
    EXPECT_NE(printed.find("(E)"), std::string::npos);
}

}  // namespace
