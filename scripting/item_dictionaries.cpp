// The item description dictionaries (item_dictionaries.h).
#include "scripting/item_dictionaries.h"

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

#include "model/api/item_by_code.h"
#include "scripting/method_conventions.h"

namespace py = pybind11;

namespace {

// The numbers of a value code; an empty list when the inquiry fails, so
// that a lookup then gives 0 (the builders check only the type code).
std::vector<double> values(int id, int code) {
    std::vector<double> v;
    item_value_by_code(id, code, &v);
    return v;
}

double number(const std::vector<double> &v, size_t k) { return k < v.size() ? v[k] : 0.0; }
double value(int id, int code, size_t k = 0) { return number(values(id, code), k); }
// An int from a double: truncated toward zero.
py::int_ int_value(int id, int code, size_t k = 0) { return py::int_(long(value(id, code, k))); }
py::float_ float_value(int id, int code, size_t k = 0) { return py::float_(value(id, code, k)); }

// A text of the item (name part, "-", value part when there is one).
std::string text(int id, int code) {
    std::string name, rest;
    if (!item_text_by_code(id, code, &name, &rest)) return {};
    return rest.empty() ? name : name + "-" + rest;
}

py::object str(const std::string &s) { return py::reinterpret_steal<py::object>(script::text_result(s)); }

py::tuple point(const double *p) { return py::make_tuple(p[0], p[1], p[2]); }

// The first n points of the list (fewer when the inquiry delivered fewer).
py::list point_list(const std::vector<double> &p, size_t n) {
    py::list out;
    for (size_t k = 0; k < n && 3 * k + 2 < p.size(); ++k) out.append(point(&p[3 * k]));
    return out;
}

// Points of a code, or false when the inquiry fails.
bool points(int id, int code, std::vector<double> *p) { return item_points_by_code(id, code, true, p); }

// RotMat: the nine numbers of point inquiry 4, three at a time.
void set_rotation(py::dict &d, int id) {
    std::vector<double> p;
    if (points(id, 4, &p) && p.size() >= 9) d["RotMat"] = point_list(p, 3);
}

// Origin, BoxMin, BoxMax: the inquiry gives the origin, the largest corner,
// then the smallest.
void set_box(py::dict &d, int id) {
    std::vector<double> p;
    if (!points(id, 1, &p) || p.size() < 9) return;
    d["Origin"] = point(&p[0]);
    d["BoxMin"] = point(&p[6]);
    d["BoxMax"] = point(&p[3]);
}

py::tuple scale(int id) {
    const std::vector<double> s = values(id, 21);
    return py::make_tuple(number(s, 0), number(s, 1), number(s, 2));
}

int type_of(int id) {
    std::vector<double> v;
    if (!item_value_by_code(id, 1, &v) || v.empty()) return -1;
    return int(v[0]);
}

// Cpts (and Cpts2 for solids and irregular solids) of NP points.
void set_point_lists(py::dict &d, int id, int type, size_t np) {
    std::vector<double> p;
    if (points(id, 1, &p)) d["Cpts"] = point_list(p, np);
    if ((type == 2 || type == 13) && points(id, 2, &p)) d["Cpts2"] = point_list(p, np);
}

// The text keys an annotation and a dimension share, up to Occur.
void set_text_keys(py::dict &d, int id) {
    d["Font"] = int_value(id, 8);
    d["Angle"] = float_value(id, 16);
    d["Height"] = float_value(id, 10);
    d["Ratio"] = float_value(id, 11);
    d["Boxed"] = int_value(id, 14);
    d["Underlined"] = int_value(id, 15);
    d["Just"] = str(text(id, 2));
    d["Occur"] = str(text(id, 5));
}

void set_dimension_keys(py::dict &d, int id) {
    set_text_keys(d, id);
    const double radius = value(id, 17);
    d["Angular"] = py::int_(radius > 0 ? 1 : 0);
    if (radius > 0) d["Radius"] = py::float_(radius);
    d["Radial"] = py::int_(0);
    const std::vector<double> types = values(id, 12), sizes = values(id, 13);
    d["ArrowType1"] = py::int_(long(number(types, 0)));
    d["ArrowType2"] = py::int_(long(number(types, 1)));
    d["ArrowSize1"] = py::float_(number(sizes, 0));
    d["ArrowSize2"] = py::float_(number(sizes, 1));
    // The joined text is taken apart at its first "-".
    const std::string vertical = text(id, 7);
    const size_t dash = vertical.find('-');
    d["VerticalType1"] = str(vertical.substr(0, dash));
    d["VerticalType2"] = str(dash == std::string::npos ? std::string() : vertical.substr(dash + 1));
    std::vector<double> p;
    if (points(id, 1, &p) && p.size() >= 6) {
        d["Start"] = point(&p[0]);
        d["End"] = point(&p[3]);
    }
    if (points(id, 3, &p)) d["TextPos"] = point(&p[0]);
}

void set_kind_keys(py::dict &d, int id, int type) {
    std::vector<double> p;
    switch (type) {
    case 1: case 2: case 13: {
        d["Hatch"] = int_value(id, 9);
        d["Color"] = int_value(id, 22);
        const long np = long(value(id, 3));
        d["NP"] = py::int_(np);
        set_point_lists(d, id, type, size_t(np > 0 ? np : 0));
        break;
    }
    case 3: {
        const long np = long(value(id, 3));
        d["NP"] = py::int_(np);
        set_point_lists(d, id, type, size_t(np > 0 ? np : 0));
        break;
    }
    case 4: case 5: case 6: case 7: case 8: case 9:
        d["Color"] = int_value(id, 22);
        d["R1"] = float_value(id, 17);
        d["R2"] = float_value(id, 18);
        if (points(id, 1, &p)) d["Cpts"] = point_list(p, size_t(long(value(id, 3)) > 0 ? long(value(id, 3)) : 0));
        break;
    case 10:
        d["Name"] = str(text(id, 1));
        d["Scale"] = scale(id);
        set_box(d, id);
        set_rotation(d, id);
        break;
    case 11:
        d["Radius"] = float_value(id, 17);
        d["Angle"] = float_value(id, 19);
        if (points(id, 1, &p) && p.size() >= 12) {
            d["Center"] = point(&p[0]);
            d["Start"] = point(&p[3]);
            d["Middle"] = point(&p[6]);
            d["End"] = point(&p[9]);
        }
        break;
    case 15:
        set_text_keys(d, id);
        if (points(id, 3, &p)) d["Pos"] = point(&p[0]);
        break;
    case 16: set_dimension_keys(d, id); break;
    case 17:
        if (points(id, 1, &p)) d["Pos"] = point(&p[0]);
        break;
    case 18:
        if (points(id, 1, &p)) d["Point"] = point(&p[0]);
        if (points(id, 4, &p)) d["Dir"] = point(&p[0]);
        break;
    default: {
        const long np = long(value(id, 3));
        if (points(id, 1, &p)) d["Cpts"] = point_list(p, size_t(np > 0 ? np : 0));
        break;
    }
    }
}

PyObject *release(py::dict &d) { return d.release().ptr(); }

// Any error of the wrappers (memory) becomes the pending Python exception.
template <typename F>
PyObject *guarded(F build) {
    try {
        return build();
    } catch (py::error_already_set &e) {
        e.restore();
        return nullptr;
    }
}

}  // namespace

bool is_nurbs_type(int type) { return type == 20 || (type >= 23 && type <= 26); }

PyObject *build_item_dict(int id) {
    const int type = type_of(id);
    if (type < 0) return script::none();
    if (is_nurbs_type(type)) return build_nurbs_dict(id);
    if (type == 14) return build_ufo_dict(id);
    return guarded([&] {
        py::dict d;
        d["Id"] = py::int_(id);
        d["Layer"] = int_value(id, 2);
        d["Pen"] = int_value(id, 5);
        if (type != 17) {
            d["Dash"] = int_value(id, 6);
            d["Thickness"] = int_value(id, 7);
        }
        // A series' first vertex is a move without a pen: its pen is the
        // one its segments are drawn with.
        int pen = 0, dash = 0, thickness = 0;
        if (type == 3 && series_pen_by_id(id, &pen, &dash, &thickness)) {
            d["Pen"] = py::int_(pen);
            d["Dash"] = py::int_(dash);
            d["Thickness"] = py::int_(thickness);
        }
        d["Type"] = py::int_(type);
        set_kind_keys(d, id, type);
        return release(d);
    });
}

PyObject *build_ufo_dict(int id) {
    if (type_of(id) != 14) return script::none();
    return guarded([&] {
        py::dict d;
        d["Id"] = py::int_(id);
        d["Layer"] = int_value(id, 2);
        d["Pen"] = int_value(id, 5);
        d["Dash"] = int_value(id, 6);
        d["Thickness"] = int_value(id, 7);
        d["Hatch"] = int_value(id, 9);
        d["Color"] = int_value(id, 22);
        d["Type"] = py::int_(14);
        d["Name"] = str(text(id, 1));
        d["Scale"] = scale(id);
        set_box(d, id);
        set_rotation(d, id);
        return release(d);
    });
}

PyObject *build_nurbs_dict(int id) {
    const int type = type_of(id);
    if (!is_nurbs_type(type)) return script::none();
    // Surfaces and curves are described by the shape layer: without its
    // answers there is nothing true to report.
    std::string geometry, unused;
    const bool shaped = type == 25 || type == 26;
    if (shaped && !item_text_by_code(id, 8, &geometry, &unused)) return script::none();
    std::vector<double> curve;
    if (type == 26 && (!item_value_by_code(id, 38, &curve) || curve.size() < 7)) return script::none();
    std::vector<double> p;
    if (shaped && !item_points_by_code(id, 1, true, &p)) return script::none();
    return guarded([&] {
        const std::vector<double> counts = values(id, 3);
        size_t n = size_t(number(counts, 0) > 0 ? number(counts, 0) : 0);
        if (type == 25) n *= size_t(number(counts, 1) > 0 ? number(counts, 1) : 0);
        py::dict d;
        d["Id"] = py::int_(id);
        d["Layer"] = int_value(id, 2);
        d["Pen"] = int_value(id, 5);
        d["Dash"] = int_value(id, 6);
        d["Thickness"] = int_value(id, 7);
        d["Type"] = py::int_(type);
        if (shaped) d["GeomType"] = str(geometry);
        d["Scale"] = scale(id);
        if (type == 20) {
            d["NE"] = py::int_(long(n));
            d["Close"] = int_value(id, 31);
            d["Planar"] = int_value(id, 32);
            // Value 33 delivers no number: a profile is reported as not
            // known to be simple.
            d["Simple"] = py::int_(0);
            if (points(id, 1, &p)) d["Origin"] = point(&p[0]);
        } else if (type == 23 || type == 24) {
            d["Hatch"] = int_value(id, 9);
            d["Col"] = int_value(id, 22, 0);
            d["BackCol"] = int_value(id, 22, 1);
            set_box(d, id);
        } else {
            if (type == 25) {
                d["Hatch"] = int_value(id, 9);
                d["Col"] = int_value(id, 22, 0);
                d["BackCol"] = int_value(id, 22, 1);
                d["NU"] = py::int_(long(number(counts, 0)));
                d["NV"] = py::int_(long(number(counts, 1)));
            } else {
                d["Periodic"] = py::int_(long(curve[0]));
                d["Rational"] = py::int_(long(curve[1]));
                d["Degree"] = py::int_(long(curve[2]));
                if (geometry == "Geom_Ellipse") {
                    d["MaxRad"] = py::float_(curve[3]);
                    d["MinRad"] = py::float_(curve[4]);
                    d["StartAng"] = py::float_(curve[5]);
                    d["EndAng"] = py::float_(curve[6]);
                } else if (geometry == "Geom_Circle") {
                    d["Radius"] = py::float_(curve[3]);
                    d["Angle"] = py::float_(curve[4]);
                    d["StartPar"] = py::float_(curve[5]);
                    d["EndPar"] = py::float_(curve[6]);
                } else {
                    const long np = long(curve[3]), nk = long(curve[4]);
                    d["NP"] = py::int_(np);
                    d["NK"] = py::int_(nk);
                    d["StartPar"] = py::float_(curve[5]);
                    d["EndPar"] = py::float_(curve[6]);
                    const std::vector<double> knots = values(id, 39), mult = values(id, 40), weights = values(id, 41);
                    py::list k, m, w;
                    for (long i = 0; i < nk; ++i) k.append(py::float_(number(knots, size_t(i))));
                    for (long i = 0; i < nk; ++i) m.append(py::int_(long(number(mult, size_t(i)))));
                    for (long i = 0; i < np; ++i) w.append(py::float_(number(weights, size_t(i))));
                    d["Knots"] = k;
                    d["Multiplicity"] = m;
                    d["Weights"] = w;
                }
            }
            if (geometry == "Geom_Ellipse" && p.size() >= 15) {
                d["Center"] = point(&p[0]);
                d["MajorAxis"] = point(&p[3]);
                d["MinorAxis"] = point(&p[6]);
                d["StartP"] = point(&p[9]);
                d["EndP"] = point(&p[12]);
            } else if (geometry == "Geom_Circle" && p.size() >= 9) {
                d["StartP"] = point(&p[0]);
                d["MidP"] = point(&p[3]);
                d["EndP"] = point(&p[6]);
            } else if (geometry != "Geom_Ellipse" && geometry != "Geom_Circle") {
                d["Cpts"] = point_list(p, n);
            }
        }
        set_rotation(d, id);
        return release(d);
    });
}
