/* A plug-in built only against the public header: its command TRIPLUG
 * walks the model (traversal slot 1, the whole chain) and steps the
 * triangulation of each body through SAL_GetFaceTriangulation and of each
 * surface item's face through SAL_NextFaceTriangle, printing the count,
 * the area and the signed volume of the triangles it was handed, then
 * the boundary walks, the measures of the shapes, pick rays against the
 * body, the surface's geometry name and the wire edge list. */
#include <math.h>

#include "velko_api.h"

/* Hands the host one row of text: the command name, the function it runs (triangle_plug, defined
   at the end) and a 0. The copy is done by hand and includes the terminator, so list needs room
   for 25 bytes, the 24 characters of the row and the closing zero. A second command would need its
   own row here and a higher count. */
void Cus_ct_load(int *count, char *list) {
    const char *rows = "TRIPLUG triangle_plug 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

/* Holds one polyline at a time: each step of a boundary walk writes over the last one. The step
   functions are told no capacity, so the array has to be as large as the longest polyline a walk
   can hand over. */
static double points[4096][3];

/* The length of the polylines a boundary walk hands over, and how many. */
static double walk_length(int (*step)(int *, int *, double (*)[3]), int *polylines) {
    double length = 0;
    int delivered = 0, count = 0, k;
    *polylines = 0;
    while (step(&delivered, &count, points)) {
        /* A step may succeed without handing over a polyline. Such a turn must not be counted, and
           points may still hold the polyline before it. */
        if (!delivered) continue;
        ++*polylines;
        /* A polyline of n points adds n - 1 chords, so a curved edge measures slightly shorter
           than it is. One of a single point counts as a polyline but adds no length. */
        for (k = 1; k < count; ++k) {
            const double dx = points[k][0] - points[k - 1][0], dy = points[k][1] - points[k - 1][1],
                         dz = points[k][2] - points[k - 1][2];
            length += sqrt(dx * dx + dy * dy + dz * dz);
        }
    }
    return length;
}

/* Half the length of the cross product of two sides. For (0,0,0), (3,0,0), (0,4,0) the sides are
   (3,0,0) and (0,4,0), the product is (0,0,12) and the area 6. The order of the corners does not
   matter, and corners on one line give 0. */
static double area_of(double c[3][3]) {
    const double u[3] = {c[1][0] - c[0][0], c[1][1] - c[0][1], c[1][2] - c[0][2]};
    const double v[3] = {c[2][0] - c[0][0], c[2][1] - c[0][1], c[2][2] - c[0][2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

/* The signed volume of the tetrahedron between the triangle and the origin, a sixth of the
   determinant of its corners: (1,0,0), (0,1,0), (0,0,1) give 1/6, and swapping two corners gives
   -1/6. Summed over a closed surface whose triangles all turn the same way, the parts outside the
   body cancel and its volume is left, wherever the origin lies. One triangle alone says nothing
   about a body. */
static double volume_of(double c[3][3]) {
    return (c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) - c[0][1] * (c[1][0] * c[2][2] - c[1][2] * c[2][0]) +
            c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0])) /
           6;
}

/* Measures one body through its shape id, which the item inquiry supplies; the inquiry takes the
   item's id negated. Triangle_plug calls this after its own triangle walk over the body has ended,
   because a new walk over the same body is begun below. */
static void body_measures(int id) {
    int selector = -id, layer, scale_flag, axes_flag, words[2], shape_id = 0, pen, style, spare, attributes,
        error = 0, polylines = 0, made;
    double origin[3], first[3], second[3], scale[3], axes[9], area = 0, volume = 0, centre[3], moments[3],
        products[3], length = 0;
    inq_body(&selector, &layer, origin, first, second, &scale_flag, scale, &axes_flag, axes, words, &shape_id, &pen,
             &style, &spare, &attributes, &error);
    made = SAL_GetMassProperties(shape_id, &area, &volume, centre, moments, products);
    vel_printf("mass: result %d, area %.6f, volume %.6f, centre %.6f %.6f %.6f\n", made, area, volume, centre[0],
               centre[1], centre[2]);
    made = SAL_GetShapeLength(shape_id, &length);
    vel_printf("edges: result %d, length %.6f\n", made, length);
    {
        /* Pick rays down through the box and beside it (the box where it
         * lies: no translation, unit axes and scales). */
        const double none[3] = {0, 0, 0}, unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, ones[3] = {1, 1, 1};
        /* Both rays run from z 50 down to z -50 at y 10 and differ only in x, 5 against 15. The
           model's box therefore has to cover x 5 and end before x 15 for one hit and one miss. */
        const double top[3] = {5, 10, 50}, bottom[3] = {5, 10, -50}, aside[3] = {15, 10, 50},
                     aside_end[3] = {15, 10, -50};
        double hit[3] = {0, 0, 0}, beside[3] = {0, 0, 0};
        /* Starting at -1 shows in the printout whether the call set the flag at all, as neither 0
           nor 1 would. */
        int missed = -1, missed_beside = -1;
        sal_intersect_ray_with_shape(top, bottom, shape_id, 0, none, 0, unit, ones, top, hit, &missed);
        sal_intersect_ray_with_shape(aside, aside_end, shape_id, 0, none, 0, unit, ones, aside, beside,
                                     &missed_beside);
        vel_printf("rays: through the box missed %d at %.3f %.3f %.3f, beside it missed %d\n", missed, hit[0],
                   hit[1], hit[2], missed_beside);
    }
    {
        int wire = 0, edges = 0, other = 0, unknown;
        made = SAL_GetFirstWire(shape_id, &wire, &edges);
        /* The refused call writes into a variable of its own, so that wire and edges still hold
           the box's answer when they are printed. */
        unknown = SAL_GetFirstWire(-5, &other, &other);
        vel_printf("first wire: result %d, wire %s, edges of the box %d, unknown shape %d\n", made,
                   wire > 0 && wire != shape_id ? "given" : "none", edges, unknown);
    }
    /* The boundary walk goes face by face: each of the twelve edges twice. */
    made = 0;
    {
        struct ItemRecord *again = 0;
        /* Slot 1 is in the middle of triangle_plug's walk over the model, so this search for the
           body's record uses slot 2 and leaves that walk where it stands. */
        const int slot = 2, kind = 14, zero = 0;
        int more = 0, found = 0, type = 0, joined = 0, continues = 0, named = 0;
        if (travin(&slot, &kind, &zero, &id, 0, &zero, &more, &error) && more)
            travnx(&slot, &found, &again, &type, &layer, &joined, &continues, &named, &more, &error);
        /* The walk takes the item record and not the shape id, which is why the body had to be
           looked up again. If it was not found, no walk is begun and the result printed is 0. */
        made = again ? SAL_BeginShapeTriangulation(again, 0) : 0;
    }
    length = walk_length(SAL_GetShapeBoundary, &polylines);
    vel_printf("boundary: walk %d, polylines %d, length %.6f\n", made, polylines, length);
    /* These calls come last because they are given the variables of the measures above, which have
       been printed by now. */
    vel_printf("unknown shape: mass %d, length %d\n", SAL_GetMassProperties(-5, &area, &volume, centre, moments,
                                                                              products),
               SAL_GetShapeLength(-5, &length));
}

/* Wires of the wire edge list: the sides of a 3 x 4 rectangle, then a
 * circle of radius 5 through three of its points. */
static void wire_measures(void) {
    /* The first corner is repeated at the end to close the outline: five points, four sides, and a
       length of 3 + 4 + 3 + 4 = 14. */
    const double corners[5][3] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    const double a[3] = {5, 0, 0}, b[3] = {0, 5, 0}, c[3] = {-5, 0, 0};
    int id = 0, wire = 0, edges = 0, made;
    double length = 0;
    /* The edge list belongs to the layer and outlives each wire, so it is emptied before every new
       one. Without that the circle would be joined to the rectangle's edges. */
    SAL_ResetWireEdges();
    made = SAL_MakePolylineEdges(&corners[0][0], 5, 0, &id);
    /* The chain stops at the first refusal, so with a result of 0 the edges and length printed may
       still be those of an earlier wire. */
    made = made && SAL_MakeWire(&wire, &edges) && SAL_GetShapeLength(wire, &length);
    vel_printf("rectangle: result %d, edges %d, length %.6f\n", made, edges, length);
    SAL_ResetWireEdges();
    /* The three points lie on the circle of radius 5 about the origin. With a last argument of 1
       the whole circle is made, length 10 pi or 31.415927; with 0 below only the arc from a
       through b to c, 5 pi or 15.707963. */
    made = SAL_MakeArcEdge(a, b, c, 0, &id, 1);
    made = made && SAL_MakeWire(&wire, &edges) && SAL_GetShapeLength(wire, &length);
    vel_printf("circle: result %d, edges %d, length %.6f\n", made, edges, length);
    SAL_ResetWireEdges();
    /* This call must stay the last to set id, because the curve data below are asked for the half
       circle's edge. */
    made = SAL_MakeArcEdge(a, b, c, 0, &id, 0);
    made = made && SAL_MakeWire(&wire, &edges) && SAL_GetShapeLength(wire, &length);
    vel_printf("half circle: result %d, edges %d, length %.6f\n", made, edges, length);
    {
        /* The half circle's defining numbers: radius 5, its end at 180 degrees. */
        const double none[3] = {0, 0, 0}, unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, ones[3] = {1, 1, 1};
        int periodic = 0, degree = 0, poles = 0, rational = 0, knot_count = 0, kind = 0, unknown;
        double first = 0, last = 0, r1 = 0, r2 = 0;
        made = SAL_GetCurveData(id, 0, none, 0, unit, ones, &periodic, &degree, &poles, &rational, &knot_count, 0, 0,
                                0, &first, &last, &r1, &r2, &kind);
        /* Both calls share their output variables and the print follows the second. The half
           circle's numbers come out only as long as a refused call leaves its outputs alone. */
        unknown = SAL_GetCurveData(-5, 0, none, 0, unit, ones, &periodic, &degree, &poles, &rational, &knot_count, 0,
                                   0, 0, &first, &last, &r1, &r2, &kind);
        vel_printf("half circle data: result %d, kind %d, degree %d, radius %.3f, end %.3f, unknown edge %d\n", made,
                   kind, degree, r1, r2, unknown);
    }
}

/* Measures one surface item: by shape id for the geometry name, by item record for the walks. The
   wire tests at the end do not depend on the item and simply run once for each surface met. */
static void surface_measures(int id, struct ItemRecord *item) {
    int selector = -id, layer, scale_flag, axes_flag, words[2], shape_id = 0, pen, style, spare, attributes,
        error = 0, polylines = 0, made, wire = 0, edges = 0;
    double origin[3], first[3], second[3], scale[3], axes[9], length = 0;
    char name[64] = "";
    inq_surface(&selector, &layer, origin, first, second, &scale_flag, scale, &axes_flag, axes, words, &shape_id,
                &pen, &style, &spare, &attributes, &error);
    made = SAL_GetGeometryTypeName(shape_id, 25, name);
    vel_printf("geometry: result %d, %s\n", made, name);
    /* Triangle_plug has stepped its walk over this face to the end, so the face is begun again
       before its boundary is read. */
    made = SAL_BeginFaceTriangulation(item, 0);
    length = walk_length(SAL_GetFaceBoundary, &polylines);
    vel_printf("face boundary: walk %d, polylines %d, length %.6f\n", made, polylines, length);
    made = SAL_BeginShapeIsolines(item);
    vel_printf("isolines of a surface item's shape: walk %d\n", made);
    /* The list is emptied first, so that the next call really asks for a wire of no edges,
       whatever was gathered before. */
    vel_printf("wire list: reset %d, ", SAL_ResetWireEdges());
    made = SAL_MakeWire(&wire, &edges);
    vel_printf("wire of no edges %d\n", made);
    wire_measures();
}

static void curve_measures(void) {
    const double poles[2][3] = {{0, 0, 0}, {3, 4, 0}}, knots[2] = {0, 1}, weights[2] = {1, 1};
    const int multiplicities[2] = {2, 2};
    int item = 0, selector, layer, scale_flag, axes_flag, shape_id = 0, pen, attributes, error = 0, made;
    double origin[3], first[3], last[3], scale[3], axes[9], length = 0, total = 0;
    /* A straight segment as a B-spline of degree 1. The multiplicities must add up to poles +
       degree + 1, here 2 + 2 = 2 + 1 + 1. From (0,0,0) to (3,4,0) its length is 5, the base of the
       numbers below. */
    made = SAL_MakeBSplineCurve(1, 0, 2, &poles[0][0], 2, knots, weights, multiplicities, &item);
    selector = -item;
    inq_curve(&selector, &layer, origin, first, last, &scale_flag, scale, &axes_flag, axes, &shape_id, &pen,
              &attributes, &error);
    made = made && SAL_GetEdgeLength(shape_id, &length) && SAL_GetShapeLength(shape_id, &total);
    vel_printf("segment: result %d, edge %.6f, shape %.6f\n", made, length, total);
    {
        /* Points of the segment where it lies and moved by (10,0,0). */
        const double none[3] = {0, 0, 0}, moved[3] = {10, 0, 0}, unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1},
                     ones[3] = {1, 1, 1};
        double middle[3] = {0, 0, 0}, along[3] = {0, 0, 0}, start[3] = {0, 0, 0};
        /* Expected are the middle (1.5, 2), then the point one unit along, (0.6, 0.8), moved by 10
           to (10.6, 0.8), and the start (0, 0). The start is asked by item id, the other two by
           shape id. */
        made = SAL_GetCurveMidPoint(shape_id, 0, none, 0, unit, ones, middle);
        made = made && SAL_GetCurvePointAtLength(shape_id, 1, moved, 0, unit, ones, 1.0, along);
        made = made && SAL_GetCurveStartPoint(item, start);
        vel_printf("segment points: result %d, middle %.3f %.3f, at 1 moved %.3f %.3f, start %.3f %.3f\n", made,
                   middle[0], middle[1], along[0], along[1], start[0], start[1]);
    }
    {
        /* The segment's edges copied into the wire list twice its size and
         * moved: a wire of length 10. */
        const double shift[3] = {10, 0, 0}, unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, twice[3] = {2, 2, 2};
        int edge = 0, wire = 0, edges = 0;
        SAL_ResetWireEdges();
        made = SAL_CopyItemEdges(shape_id, 1, shift, 0, unit, twice, 0, &edge);
        made = made && edge > 0 && SAL_MakeWire(&wire, &edges) && SAL_GetShapeLength(wire, &length);
        vel_printf("copied edges: result %d, edges %d, length %.6f\n", made, edges, length);
        /* The edge the walk of the segment stands on, three times its size. */
        SAL_ResetWireEdges();
        /* The edge id of the first copy is cleared, so that it cannot pass the test edge > 0 for a
           copy that made nothing. */
        edge = 0;
        {
            const double thrice[3] = {3, 3, 3};
            /* The shape has to be selected first, as the copy takes the edge the walk stands on;
               the && keeps that order and skips the copy if the selection fails. Three times the
               size gives a length of 15. */
            made = SAL_SelectShape(shape_id) && SAL_CopyWalkedEdge(shape_id, 0, shift, 0, unit, thrice, 1, &edge);
        }
        made = made && edge > 0 && SAL_MakeWire(&wire, &edges) && SAL_GetShapeLength(wire, &length);
        vel_printf("walked edge: result %d, edges %d, length %.6f, unknown shape selected %d\n", made, edges, length,
                   SAL_SelectShape(-5));
    }
}

/* The layer's settings as a plug-in sets and reads them. */
static void settings(void) {
    /* The settings belong to the layer and not to this plug-in, so they are kept here and put back
       at the end. Otherwise the triangulations that follow would run with the test values. */
    const int lin_u = SAL_GetLinU(), lin_v = SAL_GetLinV();
    const double ctol = SAL_GetCtol();
    /* LinU and LinV get different numbers, so that a mix-up of the two would show in the printout. */
    SAL_SetLinU(7);
    SAL_SetLinV(3);
    SAL_SetCtol(0.004);
    vel_printf("settings: LinU %d, LinV %d, Ctol %.4f\n", SAL_GetLinU(), SAL_GetLinV(), SAL_GetCtol());
    {
        const int purge = SAL_GetPurgeTriang();
        SAL_SetPurgeTriang(!purge);
        vel_printf("purge of triangulations: %d, switched %d\n", purge, SAL_GetPurgeTriang());
        SAL_SetPurgeTriang(purge);
        SAL_ReadNurbsFaceted();
        SAL_ReadNurbsTrimmed();
        vel_printf("NURBS faceted %d, trimmed %d\n", SAL_GetNurbsFaceted(), SAL_GetNurbsTrimmed());
    }
    SAL_SetLinU(lin_u);
    SAL_SetLinV(lin_v);
    SAL_SetCtol(ctol);
}

/* The command itself: the settings, then one pass over the model's chain, then the curve tests.
   Bodies and surfaces are triangulated and measured; any other item only shows that neither walk
   starts on it. */
void triangle_plug(char *text) {
    const int slot = 1, kind = 9, zero = 0, filter = 0;
    int more = 0, error = 0;
    (void)text;
    settings();
    /* If the traversal cannot start, the command ends here and the curve tests are not run. A walk
       that starts with nothing to deliver skips the loop but still reaches them. */
    if (!travin(&slot, &kind, &zero, &zero, 0, &filter, &more, &error) || error) return;
    while (more) {
        struct ItemRecord *item = 0;
        int id = 0, type = 0, layer = 0, joined = 0, continues = 0, named = 0, count = 0, walk = 0;
        double corners[3][3], own[3][3], neighbour[3][3], area = 0, volume = 0;
        int flags[3];
        /* This also renews more for the loop's test. When it turns 0, the item just delivered is
           the last and is still handled below. */
        travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error);
        if (error) break;
        if (type == 23) {
            walk = SAL_BeginShapeTriangulation(item, 1);
            /* Walk is tested first, so a walk that did not begin is never stepped; the body is
               then reported as "none" with area and volume 0. */
            while (walk && SAL_GetFaceTriangulation(corners, flags, own, neighbour)) {
                ++count;
                area += area_of(corners);
                volume += volume_of(corners);
            }
            vel_printf("body: walk %d, %s, area %.6f, volume %.6f\n", walk, count > 0 ? "triangles" : "none", area,
                       volume);
            body_measures(id);
        } else if (type == 25) {
            walk = SAL_BeginFaceTriangulation(item, 0);
            /* Only the area is summed here: a single face need not enclose anything, so a signed
               volume would mean nothing. */
            while (walk && SAL_NextFaceTriangle(corners, flags, own, neighbour)) {
                ++count;
                area += area_of(corners);
            }
            vel_printf("surface: walk %d, %s, area %.6f\n", walk, count > 0 ? "triangles" : "none", area);
            surface_measures(id, item);
        } else {
            /* Neither walk starts on another kind of item. */
            vel_printf("type %d: walks %d %d\n", type, SAL_BeginShapeTriangulation(item, 0),
                       SAL_BeginFaceTriangulation(item, 0));
        }
    }
    /* Comes after the loop because it adds a curve item to the model, which the walk over the
       chain might otherwise meet. */
    curve_measures();
}
