// The conversion of drawing entities into model items: one conversion
// class per kind of entity, found by the entity's type name; a kind with
// no conversion of its own gets the base class, which makes nothing. Each
// conversion tests its position of the import filter, then builds its
// items on the import entity context.
#pragma once

#include <string>
#include <vector>

#include "exchange/dxf/kit/kit_database.h"

class EntityConversion {
public:
    virtual ~EntityConversion() = default;
    // The position of the import filter that switches the conversion off; -1 none.
    virtual int filter_position() const { return -1; }
    // The items of one entity; the level is the walk's nesting (1).
    virtual void convert(const kit::Database &db, const kit::Entity &e, int level) const;
};

const EntityConversion &conversion_of(const kit::Entity &e);

// Entities the conversions could not convert in this import (reported at its end).
int &import_not_converted();

// The conversion routines.
void dwg_line_add(const kit::Point3 &a, const kit::Point3 &b);
// While on, arcs and circles are made vector series along them (for the
// blocks that are placed with unequal scales, where a circle becomes an
// ellipse and the series follows it).
void dwg_arcs_as_series_set(bool on);
bool dwg_arcs_as_series();
void dwg_point_add(const kit::Point3 &p);
// Angles in radians; the centre in world axes, start angle measured in the
// object coordinate system of the normal.
void dwg_arc_add(const kit::Point3 &centre, int is_arc, double start, double end, double radius,
                 const kit::Point3 &normal);
// count points with a bulge each: straight runs become vector series, a
// bulged segment an arc.
void dwg_polyline_add(int count, const kit::Point3 *points, const double *bulges);
// A polyline of any length, handed on in pieces that fit the vertex buffer
// (each piece starts at the last point of the one before).
void dwg_polyline_pieces(std::vector<kit::Point3> points, std::vector<double> bulges, bool closed);
// A spline from its groups (degree, control points with knots and weights,
// or fit points alone) as vector series; KitError when they make no curve.
void dwg_spline_add(const std::vector<kit::GroupValue> &values);
// A dimension of any of the seven kinds as a dimension item.
void dwg_dimension_add(const kit::Database &db, const kit::Entity &e);
void dwg_ellipse_add(const kit::Point3 &centre, const kit::Point3 &major_axis, double major, double minor,
                     double start, double end);
// A hatch's boundary loops as surfaces, nested outlines and holes, with
// its solid, pattern or mapped fill; KitError for a damaged boundary.
void dwg_hatch_add(const kit::Entity &e);
// Four corners and their edge visibility (edge k from corner k to the next).
void dwg_face_add(const kit::Point3 p[4], const int visible[4]);

// The text clean-up: symbols, the diameter and degree codes, leading codes up to ";".
std::string dwg_text_convert(const std::string &in);
// Multiline formatting codes and line breaks: the text rewritten, the line
// lengths (at least one line) and the underline flags (0, 1 or 2).
void dwg_text_format(std::string &text, std::vector<int> &lengths, int *flags);
// The justification code of a horizontal and a vertical mode.
int dwg_justification(int horizontal, int vertical);
// A single-line text keeps its first 132 characters; a multiline text keeps
// every line.
void dwg_annotation_add(const kit::Point3 &point, double height, double rotation, double width, int justification,
                        const std::string &text, const std::string &style, bool single_line);
