// MASS, VOLUME and AREA of solid instances typed in the running program
// against Open CASCADE's own integrals (GProp) of the same solids built
// with its own primitives and boolean: a box placed away from the origin,
// a box less a bar through it, and a union of two boxes that overlap.
// The mass, centre of gravity, moments about the axes through the origin
// and products of inertia (xy, yz, zx) must all agree. VOLUME of a cut
// (eccentric) reducer of a pipe route against Open CASCADE's solid ruled
// between the same two end circles.
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/solids/solid_program.h"

namespace {

class SolidMassReference : public SolidProgram {};

struct Box {
    double lo[3], hi[3];
};

// The typed lines of an extruded box named name from point variables
// P(first) on.
std::string box_lines(const Box &b, int first, const std::string &name) {
    std::ostringstream s;
    s.precision(17);
    const double z[2] = {b.lo[2], b.hi[2]};
    for (int level = 0; level < 2; ++level) {
        const double corners[4][2] = {{b.lo[0], b.lo[1]}, {b.hi[0], b.lo[1]}, {b.hi[0], b.hi[1]}, {b.lo[0], b.hi[1]}};
        for (int k = 0; k < 4; ++k)
            s << "P" << first + 4 * level + k << " = (" << corners[k][0] << "," << corners[k][1] << "," << z[level]
              << ")\n";
    }
    s << "EXTRUSION '1111', P" << first << "\\P" << first + 3 << ", P" << first + 4 << "\\P" << first + 7 << ", "
      << name << "\n";
    return s.str();
}

TopoDS_Shape occ_box(const Box &b) {
    return BRepPrimAPI_MakeBox(gp_Pnt(b.lo[0], b.lo[1], b.lo[2]), gp_Pnt(b.hi[0], b.hi[1], b.hi[2])).Shape();
}

// Open CASCADE's figures in the form MASS prints them, at the density.
struct Figures {
    double volume = 0, area = 0, mass = 0, centre[3] = {0, 0, 0}, moments[3] = {0, 0, 0}, products[3] = {0, 0, 0};
};

Figures occ_figures(const TopoDS_Shape &shape, double density) {
    GProp_GProps volume, faces;
    BRepGProp::VolumeProperties(shape, volume);
    BRepGProp::SurfaceProperties(shape, faces);
    Figures f;
    f.volume = volume.Mass();
    f.area = faces.Mass();
    f.mass = density * f.volume;
    const gp_Pnt c = volume.CentreOfMass();
    const double cc[3] = {c.X(), c.Y(), c.Z()};
    const gp_Mat m = volume.MatrixOfInertia();  // about the centre of mass
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        f.centre[i] = cc[i];
        // Moved to the axes through the origin.
        f.moments[i] = density * (m(i + 1, i + 1) + f.volume * (cc[j] * cc[j] + cc[k] * cc[k]));
        // Off the diagonal the matrix holds minus the integral of the
        // product about the centre; MASS prints minus the integral of xy,
        // yz and zx about the origin.
        f.products[i] = density * (m(i + 1, j + 1) - f.volume * cc[i] * cc[j]);
    }
    return f;
}

// The numbers after label on the printed line that starts with it.
std::vector<double> numbers_after(const std::string &printed, const std::string &label) {
    std::vector<double> out;
    const size_t at = printed.find(label);
    if (at == std::string::npos) return out;
    std::istringstream line(printed.substr(at + label.size(), printed.find('\n', at) - at - label.size()));
    double v;
    while (line >> v) out.push_back(v);
    return out;
}

void expect_close(double printed, double reference, const std::string &what) {
    // Four decimals are printed.
    EXPECT_NEAR(printed, reference, 6e-5 + 1e-6 * std::fabs(reference)) << what;
}

TEST_F(SolidMassReference, SolidInstancesHaveOpenCascadesMassProperties) {
    const Box plate{{1, 2, 3}, {5, 5, 5}}, bar{{2, 1, 3.5}, {3, 6, 4.5}}, other{{4, 4, 4}, {6.5, 7, 5.5}};
    const struct Case {
        const char *what;
        std::string lines;
        TopoDS_Shape reference;
    } cases[] = {
        {"a box away from the origin", box_lines(plate, 1, "plate") + "FRAGMENT 1\nUFO plate\n", occ_box(plate)},
        {"a box less a bar through it",
         box_lines(plate, 1, "plate") + box_lines(bar, 9, "bar") +
             "FRAGMENT 1\nUFO plate\nFRAGMENT 2\nUFO bar\nFRAGMENT 3\nBOOLEAN cut = 1 - 2, r\n",
         BRepAlgoAPI_Cut(occ_box(plate), occ_box(bar)).Shape()},
        {"two boxes that overlap, united",
         box_lines(plate, 1, "plate") + box_lines(other, 9, "other") +
             "FRAGMENT 1\nUFO plate\nFRAGMENT 2\nUFO other\nFRAGMENT 3\nBOOLEAN both = 1 | 2, r\n",
         BRepAlgoAPI_Fuse(occ_box(plate), occ_box(other)).Shape()},
    };
    const double density = 2.5;
    for (const Case &c : cases) {
        const std::string printed =
            run("POINTS P1\\P16\nMOVE (0,0,0)\n" + c.lines + "LAST 1\nVOLUME\nAREA\nMASS density=2.5\n");
        const Figures f = occ_figures(c.reference, density);
        const std::vector<double> volume = numbers_after(printed, "Volume: "), area = numbers_after(printed, "Area: "),
                                  mass = numbers_after(printed, "Mass: "),
                                  centre = numbers_after(printed, "Centre of gravity: "),
                                  moments = numbers_after(printed, "Moments of inertia: "),
                                  products = numbers_after(printed, "Products of inertia: ");
        ASSERT_EQ(volume.size(), 1u) << c.what << "\n" << printed;
        ASSERT_EQ(area.size(), 1u) << c.what << "\n" << printed;
        ASSERT_EQ(mass.size(), 1u) << c.what << "\n" << printed;
        ASSERT_EQ(centre.size(), 3u) << c.what << "\n" << printed;
        ASSERT_EQ(moments.size(), 3u) << c.what << "\n" << printed;
        ASSERT_EQ(products.size(), 3u) << c.what << "\n" << printed;
        expect_close(volume[0], f.volume, std::string(c.what) + ": volume");
        expect_close(area[0], f.area, std::string(c.what) + ": area");
        expect_close(mass[0], f.mass, std::string(c.what) + ": mass");
        for (int i = 0; i < 3; ++i) {
            expect_close(centre[size_t(i)], f.centre[i], std::string(c.what) + ": centre " + std::to_string(i));
            expect_close(moments[size_t(i)], f.moments[i], std::string(c.what) + ": moment " + std::to_string(i));
            expect_close(products[size_t(i)], f.products[i], std::string(c.what) + ": product " + std::to_string(i));
        }
    }
}

// A cut reducer's end circles lie across the direction its offset point
// gives, not across the line between their centres, so its volume is
// that of an oblique frustum: the solid Open CASCADE rules between the
// same two circles. Narrowing and widening, along an axis and leaning.
TEST_F(SolidMassReference, ACutReducerHasTheVolumeOfItsEndCircles) {
    const struct Case {
        const char *what;
        double start[3], toward[3], end[3];
        double d1, d2;
    } cases[] = {
        {"narrowing, offset across x", {0, 0, 0}, {1, 0, 0}, {500, 100, 0}, 100, 60},
        {"widening, offset across x", {0, 0, 0}, {1, 0, 0}, {300, 0, 80}, 100, 140},
        {"leaning, away from the origin", {10, 20, 30}, {13, 24, 30}, {250, 280, 90}, 80, 50},
    };
    for (const Case &c : cases) {
        std::ostringstream typed;
        typed.precision(17);
        typed << "PIPES;pd=" << c.d1 << ", (" << c.start[0] << "," << c.start[1] << "," << c.start[2] << "),r[("
              << c.toward[0] << "," << c.toward[1] << "," << c.toward[2] << ")] " << c.d2 << ",(" << c.end[0] << ","
              << c.end[1] << "," << c.end[2] << ");;\nLAST 1\nVOLUME\n";
        const std::string printed = run(typed.str());
        const gp_Dir across(c.toward[0] - c.start[0], c.toward[1] - c.start[1], c.toward[2] - c.start[2]);
        BRepOffsetAPI_ThruSections ruled(true, true);
        ruled.AddWire(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(
                          gp_Ax2(gp_Pnt(c.start[0], c.start[1], c.start[2]), across), c.d1 / 2))));
        ruled.AddWire(BRepBuilderAPI_MakeWire(
            BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(c.end[0], c.end[1], c.end[2]), across), c.d2 / 2))));
        ruled.Build();
        ASSERT_TRUE(ruled.IsDone()) << c.what;
        GProp_GProps props;
        BRepGProp::VolumeProperties(ruled.Shape(), props);
        const std::vector<double> volume = numbers_after(printed, "Volume: ");
        ASSERT_EQ(volume.size(), 1u) << c.what << "\n" << printed;
        expect_close(volume[0], std::fabs(props.Mass()), c.what);
    }
}

}  // namespace
