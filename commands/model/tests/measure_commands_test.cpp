// The measurement statements and the point tests run through the grammar:
// which source, unit factor and targets reach the measurement steps, the
// refusals, and the answers of the point classifications. The solid
// commands' calculations and the point classifications are stand-ins that
// record what they were given.
#include <cstring>
#include <string>
#include <vector>

#include "model_commands_fixture.h"
#include "cmdlang/variables/variable_exports.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/modelcmds_attach.h"
#include "commands/model/measure/point_tests.h"
#include "kernel/containers/arrays.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/units.h"
#include "model/api/api_hooks.h"
#include "model/build/item_build.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/geometry/service_hooks.h"

namespace {

struct Seen {
    int calls = 0;
    int source[5] = {};
    double factor = 0, density = 0;
};
Seen seen;

// Packs a unit code into an int byte for byte. memcpy reads four bytes, so a shorter code must be
// padded with blanks.
int unit_word(const char *code) {
    int word = 0;
    std::memcpy(&word, code, 4);
    return word;
}

// Each stand-in answers with a value built from the factor it was given,
// so a wrong unit shows in the stored result.
void install_calculations() {
    AdvancedOperationHooks &h = advanced_operation_hooks();
    // The factor enters squared, so 0.1 would give 0.03. The answer goes into values[1], the
    // element the statement stores.
    h.area_calc = [](const int source[5], const char *, double factor, double, double values[2], int *found) {
        ++seen.calls;
        std::memcpy(seen.source, source, sizeof seen.source);
        seen.factor = factor;
        values[1] = 3.0 * factor * factor;
        *found = 1;
        return 1;
    };
    // A length calculation receives no factor, so it answers a plain 5.0 and the statement must
    // apply the unit afterwards: units=in is expected to store 5 times the ratio.
    h.length_calc = [](const int source[5], const char *, double *length, int *found) {
        ++seen.calls;
        std::memcpy(seen.source, source, sizeof seen.source);
        *length = 5.0;
        *found = 1;
        return 1;
    };
    h.volu_calc = [](int, int, const char *, double factor, double, double values[2], int *found) {
        ++seen.calls;
        seen.factor = factor;
        values[1] = 7.0 * factor * factor * factor;
        *found = 1;
        return 1;
    };
    // Every result is distinct, with moments 10 to 12, products 20 to 22 and centre 1, 2, 3, so a
    // target shifted by one place shows.
    h.mass_props_calc = [](int, int, const char *, const int *, double factor, double density, double, double *mass,
                           double *, double centre[3], double moments[3], double products[3], int *found) {
        ++seen.calls;
        seen.factor = factor;
        seen.density = density;
        *mass = 2.0 * density;
        for (int k = 0; k < 3; ++k) centre[k] = k + 1, moments[k] = 10 + k, products[k] = 20 + k;
        *found = 1;
        return 1;
    };
    // Model and current unit are both millimetres, so a statement without units= gets factor 1 and
    // VOLUME A[4] stores exactly 7.
    model_service_hooks().unit_words = [](int *model, int *current) {
        *model = unit_word("MM  ");
        *current = unit_word("MM  ");
        return 1;
    };
}

// Reads a number variable back, with index 0 for a plain one. If the lookup writes nothing, the
// result is -999, which no test expects.
double number(const char *name, int index = 0) {
    double value = -999;
    hst_get_num(name, index, &value);
    return value;
}

}  // namespace

class MeasureCommandsTest : public ModelCommandsTest {
protected:
    void SetUp() override {
        ModelCommandsTest::SetUp();
        advanced_operation_hooks() = AdvancedOperationHooks();
        point_test_hooks() = PointTestHooks();
        seen = Seen();
        install_calculations();
        type({"NUMERICS V1\\V8, A[9]", "POINTS P1\\P6"});
    }
    void TearDown() override {
        advanced_operation_hooks() = AdvancedOperationHooks();
        model_service_hooks().unit_words = nullptr;
        point_test_hooks() = PointTestHooks();
        ModelCommandsTest::TearDown();
    }
};

TEST_F(MeasureCommandsTest, ResultsGoToTheirVariableInTheUnitGiven) {
    type({"LINES;(0,0,0),(1,0,0);;", "LAST 1"});
    struct Case {
        const char *statement;
        const char *name;
        int index;
        double expected;
    };
    // The expected values use ratio_of_units itself, so the table checks which unit and which
    // power reach the variable, not the ratios. Target and units may come in either order.
    const double m = ratio_of_units("MM", "M"), cm = ratio_of_units("MM", "CM"), in = ratio_of_units("MM", "IN");
    const Case cases[] = {
        {"AREA V1, units=m", "V1", 0, 3.0 * m * m},
        {"AREA units=m, V2", "V2", 0, 3.0 * m * m},
        {"AREA A[3], u=cm", "A", 3, 3.0 * cm * cm},
        {"LENGTH V3, units=in", "V3", 0, 5.0 * in},
        {"VOLUME A[4]", "A", 4, 7.0},
        {"VOLUME units=cm, A[5]", "A", 5, 7.0 * cm * cm * cm},
    };
    for (const Case &c : cases) {
        set_iferr(0);
        type({c.statement});
        EXPECT_NEAR(number(c.name, c.index), c.expected, 1e-12) << c.statement;
        EXPECT_EQ(get_iferr(), 0) << c.statement;
    }
    // The items measured are the partition's, not point variables.
    EXPECT_EQ(seen.source[0], 0);
    // The source seen here is the one LENGTH passed, since the VOLUME rows after it do not write
    // that field.
    EXPECT_EQ(seen.source[3], 3);
}

TEST_F(MeasureCommandsTest, PointRangesNameTheirFirstPointAndCount) {
    struct Case {
        const char *statement;
        int first, count;
    };
    // source[0] is 1 for point variables, source[1] the first register negated and source[2] the
    // count with both ends included: P2\P5 gives -2 and 5 - 2 + 1 = 4. P3\6 is short for P3\P6. No
    // item is created in this test, so point ranges are measured without a partition.
    const Case cases[] = {
        {"AREA P2\\P5, V1", -2, 4},
        {"LENGTH P3\\6", -3, 4},
        {"AREA P1\\P3, units=m, V1", -1, 3},
    };
    for (const Case &c : cases) {
        seen = Seen();
        const std::string out = type({c.statement});
        ASSERT_EQ(seen.calls, 1) << c.statement << ": " << out;
        EXPECT_EQ(seen.source[0], 1) << c.statement;
        EXPECT_EQ(seen.source[1], c.first) << c.statement;
        EXPECT_EQ(seen.source[2], c.count) << c.statement;
    }
    // A range of a point array cannot reach these steps, and a range that
    // runs backwards reaches no step: refused, not measured as something
    // else.
    type({"POINTS Q[4]", "V1 = 0"});
    for (const char *statement : {"AREA Q[1\\4], V1", "AREA P5\\P3, V1", "LENGTH P2\\0", "ZONE (0,0,0), Q[3\\1], V1"}) {
        seen = Seen();
        set_iferr(0);
        const std::string out = type({statement});
        EXPECT_NE(out.find("(E) "), std::string::npos) << statement;
        // These statements do parse; the refusal comes later, sets the error flag to 3 and leaves
        // V1 at 0.
        EXPECT_EQ(out.find("Syntax error"), std::string::npos) << statement;
        EXPECT_EQ(seen.calls, 0) << statement;
        EXPECT_EQ(get_iferr(), 3) << statement;
        EXPECT_EQ(number("V1"), 0) << statement;
    }
}

TEST_F(MeasureCommandsTest, AnOffOrEmptyPartitionIsRefusedBeforeMeasuring) {
    type({"V1 = 42"});
    // Nothing has been created yet, so the loop covers the empty partition. The statements after
    // it select an item and then switch the partition off.
    for (const char *statement : {"AREA V1", "LENGTH V1", "VOLUME V1", "MASS V1", "ZONE (0,0,0)"}) {
        set_iferr(0);
        const std::string out = type({statement});
        EXPECT_NE(out.find("The partition is off or empty"), std::string::npos) << statement << ": " << out;
        EXPECT_EQ(get_iferr(), 3) << statement;
    }
    type({"LINES;(0,0,0),(1,0,0);;", "LAST 1", "PARTITION off"});
    EXPECT_NE(type({"AREA V1"}).find("The partition is off or empty"), std::string::npos);
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(number("V1"), 42);
}

TEST_F(MeasureCommandsTest, MassHandsOverDensityUnitAndTargets) {
    type({"LINES;(0,0,0),(1,0,0);;", "LAST 1", "MASS A[2], P6, density=4, units=cm"});
    EXPECT_EQ(seen.calls, 1);
    EXPECT_DOUBLE_EQ(seen.density, 4.0);
    EXPECT_NEAR(seen.factor, ratio_of_units("MM", "CM"), 1e-15);
    EXPECT_DOUBLE_EQ(number("A", 2), 8.0);   // the mass
    EXPECT_DOUBLE_EQ(number("A", 3), 10.0);  // the first moment follows it
    double centre[3] = {0, 0, 0};
    hst_get_pnt("P6", 0, centre);
    EXPECT_DOUBLE_EQ(centre[2], 3.0);
    // A register takes the mass, the registers after it the moments and
    // products.
    type({"V1 = -1", "MASS V2"});
    // No density was given, so 2.0 shows a default of 1. Seven results fill V2 to V8: the mass,
    // then moments 10 to 12 in V3 to V5 and products 20 to 22 in V6 to V8.
    EXPECT_DOUBLE_EQ(number("V2"), 2.0);
    EXPECT_DOUBLE_EQ(number("V3"), 10.0);
    EXPECT_DOUBLE_EQ(number("V8"), 22.0);
    // V1 lies just before the target and must keep its value.
    EXPECT_DOUBLE_EQ(number("V1"), -1.0);
    // Syntax: a unit word outside the list, or an option of another
    // statement, is not accepted.
    for (const char *statement : {"MASS units=xx", "AREA density=2", "VOLUME units=m, units=cm", "ZONE V1"})
        EXPECT_NE(type({statement}).find("Syntax error"), std::string::npos) << statement;
}

TEST_F(MeasureCommandsTest, PointTestsCheckTheirParametersAndItem) {
    type({"LINES;(0,0,0),(1,0,0);;"});
    // Builds an item of the type that POINTINBODY accepts and POINTINSHAPE refuses; the line is
    // refused by both.
    ItemRecord *solid = item_start(kInstance, 1, placement_layout::fixed);
    int solid_id = 0;
    ASSERT_TRUE(solid && item_commit(solid, nullptr, &solid_id));
    const std::string line = "101", body = std::to_string(solid_id);
    struct Case {
        std::string statement;
        const char *message;  // nullptr: the test ran
    };
    // The first three rows each leave out one parameter: id, point, then result. The next three
    // name an item of the wrong type. The last passes both checks and fails because no
    // point_in_body hook is installed yet.
    const Case cases[] = {
        {"POINTINBODY point=P1, result=V2", "Invalid parameter specification"},
        {"POINTINBODY id=" + body + ", result=V2", "Invalid parameter specification"},
        {"POINTINBODY point=P1, id=" + body, "Invalid parameter specification"},
        {"POINTINSHAPE point=(1,1,1), id=" + line + ", result=V2", "Invalid item specification"},
        {"POINTINBODY point=(1,1,1), id=" + line + ", result=V2", "Invalid item specification"},
        {"POINTINSHAPE point=(1,1,1), id=" + body + ", result=V2", "Invalid item specification"},
        {"POINTINBODY point=(1,1,1), id=" + body + ", result=V2", "point test of the solid modeller is not available"},
    };
    for (const Case &c : cases) {
        type({"V2 = 5"});
        set_iferr(0);
        const std::string out = type({c.statement});
        EXPECT_NE(out.find(c.message), std::string::npos) << c.statement << ": " << out;
        EXPECT_EQ(out.find("Syntax error"), std::string::npos) << c.statement;
        EXPECT_EQ(get_iferr(), 3) << c.statement;
        EXPECT_EQ(number("V2"), 5) << c.statement;
    }
    // Static, so the lambda below can write them without a capture.
    static int tested_id;
    static double tested_point[3];
    point_test_hooks().point_in_body = [](int id, const double p[3], double *result, int *status) {
        tested_id = id;
        std::memcpy(tested_point, p, sizeof tested_point);
        *result = p[0] > 0 ? 1 : -1;
        *status = 0;
        return 1;
    };
    // Starting from 3 makes the 0 below show that a successful test clears the flag.
    set_iferr(3);
    EXPECT_EQ(type({"POINTINBODY result=A[3], point=(2,0,1), id=" + body}), "");
    EXPECT_EQ(get_iferr(), 0);
    EXPECT_EQ(tested_id, solid_id);
    EXPECT_DOUBLE_EQ(tested_point[2], 1.0);
    EXPECT_EQ(number("A", 3), 1.0);
    type({"POINTINBODY point=(-2,0,1), id=" + body + ", result=V1"});
    EXPECT_EQ(number("V1"), -1.0);
}
