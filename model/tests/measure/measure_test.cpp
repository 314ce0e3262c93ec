// The measurement workers over the partition: area, length and volume of
// simple items with their unit factors and messages, the point test
// against an outline of point variables or the first surface, and mass
// properties stored by index; and the unit factor getter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "kernel/geometry/constants.h"
#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/store/item_access.h"
#include "model/measure/measure.h"
#include "model/geometry/service_hooks.h"
#include "model/tests/model2_fixture.h"

namespace {

// Variables the workers stored: "NAME" or "NAME[i]" -> value.
std::map<std::string, double> numbers;
std::map<std::string, std::vector<double>> points;
std::map<int, std::vector<double>> numbered_points;  // P<n>
int model_unit_word = 0, current_unit_word = 0;
double last_accuracy = -1;
int calls = 0;

std::string key(const char *name, int length, int index) {
    std::string k(name, size_t(length));
    return index >= 1 ? k + "[" + std::to_string(index) + "]" : k;
}

int unit_word(const char *code) {
    int word = 0;
    std::memcpy(&word, code, 4);
    return word;
}

// The items of a traversal kind (the source's fourth word).
std::vector<ItemRecord *> source_items(int kind) {
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), kind, 0, 0, nullptr, &items);
    return items;
}

// Shoelace area in the xy-plane of a surface's polygon.
double surface_area(const ItemRecord *item) {
    double sum = 0;
    const int n = item_vertex_count(item);
    for (int k = 0; k < n; ++k) {
        double a[3], b[3];
        item_vertex(item, kFirstPolygon, k, a);
        item_vertex(item, kFirstPolygon, (k + 1) % n, b);
        sum += a[0] * b[1] - b[0] * a[1];
    }
    return std::fabs(sum) / 2;
}

// Small stand-ins of the solid commands' calculations over simple items.
void install_calculations() {
    AdvancedOperationHooks &h = advanced_operation_hooks();
    h.area_calc = [](const int source[5], const char *, double factor, double accuracy, double values[2],
                     int *found) {
        ++calls;
        last_accuracy = accuracy;
        double area = 0;
        *found = 0;
        for (ItemRecord *item : source_items(source[3]))
            if (std::abs(item->type) == kSurface) area += surface_area(item), *found = 1;
        values[0] = 0;
        values[1] = area * factor * factor;
        return 1;
    };
    h.length_calc = [](const int source[5], const char *, double *length, int *found) {
        *length = 0;
        *found = 0;
        for (ItemRecord *item : source_items(source[3]))
            if (std::abs(item->type) == kArc) {
                *length += item_real(item, arc_layout::radius) * item_real(item, arc_layout::sweep);
                *found = 1;
            }
        return 1;
    };
    h.volu_calc = [](int kind, int, const char *, double factor, double, double values[2], int *found) {
        double volume = 0;
        *found = 0;
        for (ItemRecord *item : source_items(kind))
            if (std::abs(item->type) == kSolid) {
                volume += surface_area(item) * item_real(item, solid_layout::depth);
                *found = 1;
            }
        values[1] = volume * factor * factor * factor;
        return 1;
    };
}

class MeasureTest : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        model_service_hooks() = ModelServiceHooks();
        advanced_operation_hooks() = AdvancedOperationHooks();
        kernel_flags().interp_quiet = 0;
        numbers.clear();
        points.clear();
        numbered_points.clear();
        calls = 0;
        model_unit_word = unit_word("M   ");
        current_unit_word = unit_word("CM  ");
        ModelServiceHooks &h = model_service_hooks();
        h.unit_words = [](int *model, int *current) {
            *model = model_unit_word;
            *current = current_unit_word;
            return 1;
        };
        h.store_number = [](const char *name, int length, int index, double value) {
            numbers[key(name, length, index)] = value;
            return 0;
        };
        h.store_point = [](const char *name, int length, int index, const double p[3]) {
            points[key(name, length, index)] = {p[0], p[1], p[2]};
            return 0;
        };
        h.numbered_point = [](int n, int, double p[3]) {
            auto it = numbered_points.find(n);
            if (it == numbered_points.end()) return 0;
            std::memcpy(p, it->second.data(), 24);
            return 1;
        };
        h.numbered_number_name = [](int n, char name[16]) {
            const std::string s = n <= 3 ? std::string(1, char('X' + n - 1)) : "V" + std::to_string(n - 3);
            std::strcpy(name, s.c_str());
            return int(s.size());
        };
    }
    void TearDown() override {
        kernel_flags().interp_quiet = 0;
        model_service_hooks() = ModelServiceHooks();
        advanced_operation_hooks() = AdvancedOperationHooks();
        Model2Test::TearDown();
    }

    static int square(double x, double size) {
        const int v = vertex_array({{x, 0, 0}, {x + size, 0, 0}, {x + size, size, 0}, {x, size, 0}}, {1, 1, 1, 1});
        const double z[3] = {0, 0, 1};
        int id = 0;
        EXPECT_EQ(build_surface_item(1, 4, v, z, 0, 0, nullptr, &id), 1);
        mafree(&v);
        return id;
    }
    static std::string message(int group, int number) {
        char text[100];
        int length = 0;
        get_message_text(&group, &number, text, &length);
        return std::string(text, size_t(length));
    }
};

TEST_F(MeasureTest, AreaLengthAndVolumeOfTheItemsWithTheirUnits) {
    install_calculations();
    square(0, 1);
    square(5, 2);  // areas 1 and 4
    const double c[3] = {0, 0, 0}, x[3] = {1, 0, 0}, z[3] = {0, 0, 1};
    int id = 0;
    ASSERT_EQ(build_arc_item(1, c, x, z, 2.0, kernel_constants().pi, 0, &id), 1);
    const int base = vertex_array({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, 1, 1, 1});
    ASSERT_EQ(build_solid_item(1, 4, z, base, 1, 0, 0, z, 3.0, 0, 0, nullptr, &id), 1);
    mafree(&base);

    const int off = 0, none = 0, zero = 0, mm = 2, count = 0, first = 0, length = 1, element = 2;
    struct Case {
        int which;  // 0 area, 1 length, 2 volume
        int unit;
        double value;
        int group, number;
    } cases[] = {
        {0, none, 5.0, 5, 8},  {0, mm, 5e6, 5, 8},     {1, none, 2 * M_PI, 5, 16},
        {1, mm, 2000 * M_PI, 5, 16}, {2, none, 3.0, 5, 45}, {2, mm, 3e9, 5, 45},
    };
    for (const Case &c : cases) {
        OutputCapture capture;
        numbers.clear();
        if (c.which == 0) measure_area(&off, &count, "A", &length, &element, &c.unit, &first);
        if (c.which == 1) measure_length(&off, &count, "A", &length, &element, &c.unit, &first);
        if (c.which == 2) measure_volume("A", &length, &element, &c.unit);
        EXPECT_NEAR(numbers["A[2]"], c.value, 1e-6 * c.value) << c.which << " " << c.unit;
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].rfind(message(c.group, c.number), 0), 0u) << capture.lines()[0];
        EXPECT_EQ(get_iferr(), 0);
    }
    EXPECT_EQ(last_accuracy, 0.01);
    // Quiet: stored, not printed; a name of length 0 stores nothing.
    kernel_flags().interp_quiet = 1;
    numbers.clear();
    OutputCapture capture;
    measure_area(&off, &count, "A", &zero, &element, &none, &first);
    EXPECT_TRUE(numbers.empty());
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(MeasureTest, NothingToMeasureOrNoCalculationFails) {
    line();  // no surface in the partition
    const int off = 0, none = 0, count = 0, first = 0, length = 1, index = 0;
    struct Case {
        bool calculations;
        size_t lines;
    } cases[] = {{true, 1}, {false, 2}};
    for (const Case &c : cases) {
        if (c.calculations) install_calculations();
        else advanced_operation_hooks() = AdvancedOperationHooks();
        set_iferr(0);
        numbers.clear();
        OutputCapture capture;
        measure_area(&off, &count, "A", &length, &index, &none, &first);
        EXPECT_EQ(get_iferr(), 3);
        EXPECT_EQ(numbers["A"], 0.0);
        ASSERT_EQ(capture.lines().size(), c.lines);
        EXPECT_EQ(capture.lines().back(), message(1, 47));
    }
}

TEST_F(MeasureTest, PointInsideAnOutlineOfPointVariables) {
    // P1..P3 collinear, P4 undefined, then the square's last corner: the
    // plane comes from the points after the collinear start.
    numbered_points[1] = {0, 0, 0};
    numbered_points[2] = {1, 0, 0};
    numbered_points[3] = {2, 0, 0};
    double undefined;
    const uint64_t bits = kUndefinedPointBits;
    std::memcpy(&undefined, &bits, 8);
    numbered_points[4] = {undefined, 0, 0};
    numbered_points[5] = {2, 2, 0};
    numbered_points[6] = {0, 2, 0};
    const int on = 1, count = 6, first = -1, length = 1, index = 0, dlength = 1, dindex = 0;
    struct Case {
        double point[3];
        int answer;
    } cases[] = {{{1, 1, 0.5}, 1}, {{3, 1, 0}, -1}, {{1, 0, 0}, 0}};
    for (const Case &c : cases) {
        OutputCapture capture;
        measure_point_inside(c.point, &on, &count, "R", &length, &index, &first, "", &index, "D", &dlength,
                             &dindex);
        EXPECT_EQ(numbers["R"], c.answer);
        EXPECT_NEAR(std::fabs(numbers["D"]), c.point[2], 1e-12);
        ASSERT_EQ(capture.lines().size(), 2u);
        EXPECT_EQ(capture.lines()[0], message(14, 14 + c.answer));
        EXPECT_EQ(capture.lines()[1].rfind(message(14, 31), 0), 0u);
    }
}

TEST_F(MeasureTest, PointInsideTheFirstItemOfThePartitionWhenItIsASurface) {
    const int off = 0, count = 0, first = 0, length = 1, index = 0, nolength = 0;
    const double p[3] = {0.5, 0.5, 0};
    square(0, 1);
    line();
    OutputCapture capture;
    measure_point_inside(p, &off, &count, "R", &length, &index, &first, "", &index, "", &nolength, &index);
    EXPECT_EQ(numbers["R"], 1.0);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{message(14, 15)}));
    // A first item that is no surface: not tested.
    MUSTK_resetStacks();
    line();
    square(0, 1);
    capture.clear();
    set_iferr(0);
    measure_point_inside(p, &off, &count, "R", &length, &index, &first, "", &index, "", &nolength, &index);
    EXPECT_EQ(get_iferr(), 3);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{message(1, 47)}));
}

TEST_F(MeasureTest, MassPropertiesStoredByIndex) {
    square(0, 1);
    static int source_kind = 0;
    advanced_operation_hooks().mass_props_calc = [](int kind, int, const char *, const int selector[6], double factor,
                                                    double density, double, double *mass, double *, double centre[3],
                                                    double moments[3], double products[3], int *found) {
        for (int k = 0; k < 6; ++k) EXPECT_EQ(selector[k], 1);
        source_kind = kind;
        *mass = factor * density;
        for (int k = 0; k < 3; ++k) {
            centre[k] = (k + 2) * factor * density;
            moments[k] = (k + 5) * factor * density;
            products[k] = (k + 8) * factor * density;
        }
        *found = 1;
        return 1;
    };
    MassPropertiesRequest &r = mass_properties_request();
    struct Case {
        int index;
        std::vector<std::string> keys;  // mass, moments, products
    } cases[] = {
        {4, {"M[4]", "M[5]", "M[6]", "M[7]", "M[8]", "M[9]", "M[10]"}},
        {-2, {"Y", "Z", "V1", "V2", "V3", "V4", "V5"}},
        {0, {"M"}},
    };
    const double expected[7] = {1, 5, 6, 7, 8, 9, 10};
    for (const Case &c : cases) {
        r = MassPropertiesRequest();
        r.result_name = "M";
        r.result_index = c.index;
        r.point_name = "G";
        r.density = 2;
        r.unit_number = 5;  // metres: the model unit
        numbers.clear();
        OutputCapture capture;
        measure_mass_properties();
        ASSERT_EQ(numbers.size(), c.keys.size()) << c.index;
        for (size_t k = 0; k < c.keys.size(); ++k) EXPECT_EQ(numbers[c.keys[k]], 2 * expected[k]) << c.keys[k];
        EXPECT_EQ(points["G"], (std::vector<double>{4, 6, 8}));
        EXPECT_EQ(capture.lines().size(), 4u);
    }
    EXPECT_EQ(last_mass_properties().mass, 2.0);
    EXPECT_EQ(source_kind, 5);  // partitions off: FOREGROUND, then PARTITION
    // Quiet with a variable named: silent. The current unit (CM) and density 1.
    kernel_flags().interp_quiet = 1;
    r.unit_number = 0;
    r.density = 0;
    OutputCapture capture;
    measure_mass_properties();
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(numbers["M"], 100.0);
    // Quiet without variables: shown all the same; suppressed: nothing.
    r = MassPropertiesRequest();
    capture.clear();
    measure_mass_properties();
    EXPECT_EQ(capture.lines().size(), 4u);
    set_messages_suppressed(1);
    capture.clear();
    measure_mass_properties();
    EXPECT_TRUE(capture.lines().empty());
    set_messages_suppressed(0);
    // No items: failure.
    MUSTK_resetStacks();
    measure_mass_properties();
    EXPECT_EQ(get_iferr(), 3);
}

TEST_F(MeasureTest, UnitFactors) {
    double factor = 0;
    EXPECT_EQ(get_scafac(&factor), &factor);
    EXPECT_DOUBLE_EQ(factor, 100.0);  // M to CM
    EXPECT_DOUBLE_EQ(measure_unit_factor(2), 1000.0);
    EXPECT_DOUBLE_EQ(measure_unit_factor(0), 1.0);
    EXPECT_DOUBLE_EQ(measure_unit_factor(13), 1.0);
    model_service_hooks().unit_words = nullptr;
    EXPECT_DOUBLE_EQ(*get_scafac(&factor), 1.0);
}

}  // namespace
