// The drawing operations through which the item drawers put geometry into
// the display lists of the OpenGL renderer: polylines, dashed polylines,
// points, polygons and triangles, tessellated polygons with holes, arcs and
// circles as rational NURBS curves, free NURBS curves and trimmed NURBS
// surfaces, cones and cylinders, discs and spheres. Points are three
// doubles (model coordinates; N is applied here); a pen, fill or material
// of -1 leaves the polygon rendering as it is.
#pragma once

constexpr int kTessVertices = 4095;     // vertices of one tessellated polygon
constexpr int kNurbsKnots = 400;        // knots of a free NURBS curve
constexpr int kNurbsControlPoints = 20000;

void OGL_drawVector(const double (*points)[3], int count, int pen, int line_width);
void OGL_drawDashedVector(const double (*points)[3], int count, int pen, int dash_factor, int line_width);
void OGL_drawPoint(const double point[3], int pen);
void OGL_drawPolygon(const double (*points)[3], int count, const double (*normals)[3], int pen, int fill,
                     int material);
// Into the triangle block that a polygon object opened.
void OGL_drawTriangleVertices(const double (*points)[3], int count, const double (*normals)[3]);

// A polygon with holes: begin, one call per contour, end. A contour that
// would take the polygon past 4095 vertices is left out with an error line.
void OGL_beginTessellation();
void OGL_tessContour(const double (*points)[3], int count, const double (*normals)[3], int pen, int fill,
                     int material);
void OGL_endTessellation();

// The homogeneous control points (x w, y w, z w, w; model units) of an arc
// of a circle by the rational circle rule: whole quarters, then one partial
// segment; a full circle takes nine. The count, or 0 for a degenerate arc.
int arc_control_points(const double centre[3], double radius, const double start[3], const double normal[3],
                       double angle, double out[9][4]);
// The arc from centre + radius x start direction by angle (radians, about
// the normal) as a rational NURBS curve in a pen.
void OGL_drawArc(const double centre[3], double radius, const double start_direction[3], const double normal[3],
                 double angle, int pen);
void OGL_arcCurve(const double centre[3], double radius, const double start[3], const double normal[3],
                  double angle);
// Refused with an error line beyond 400 knots or 20,000 control points, or
// when the counts do not fit the degree.
void OGL_drawNurbsCurve(int knot_count, const double *knots, int point_count, int degree, const double (*points)[3],
                        int pen);
void OGL_drawNurbsSurface(const double *u_knots, const double *v_knots, int u_count, int v_count, int u_degree,
                          int v_degree, int rows, int columns, const double (*points)[3], int trim_count,
                          const double (*trim)[2], int fill, int pen, int material);
void OGL_drawConeSurface(const double centre1[3], const double centre2[3], double radius1, double radius2,
                         const double axis[3], int pen, int fill, int material);
// A pipe bend: the tube of the radius swept round p0 at the bend radius,
// from the direction of p1 towards that of p2 (the angle between them, up to
// a half turn), as a rational surface; filled with a fill or a material.
void OGL_drawBend(const double p0[3], const double p1[3], const double p2[3], double tube, double bend, int pen,
                  int fill, int material);
// A dome: the half of an ellipsoid of semi-axes base_radius (twice) and
// height_radius over the base disc at centre, on the side the unit axis
// points to, and the disc itself unless no_base; filled with a fill or a
// material, else outlined in the pen.
void OGL_drawDome(const double centre[3], double base_radius, double height_radius, const double axis[3], int no_base,
                  int pen, int fill, int material);
void OGL_drawDisc(const double centre[3], double radius, const double e1[3], const double e2[3], int filled);
void OGL_drawSphere(const double centre[3], double radius, int pen, int fill, int material);
