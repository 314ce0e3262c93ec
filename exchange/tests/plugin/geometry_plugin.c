/* A plug-in built only against the public header: its command GEOPLUG
 * asks the shape layer about the geometry of items a plug-in knows only
 * by their ids and shapes: nearest points and frames of curves, points
 * and frames of a face and its B-spline form, the edge walks face by
 * face, the isolines of a face and of a body, the switches of the layer,
 * items made for registered shapes, and the clearing of the workspace's
 * shapes. The box (0,0,0)-(10,20,30) is read back as a body and the
 * square (0,0,0)-(4,4,0) as a surface item; the plug-in makes its own
 * straight curves. */
#include <math.h>

#include "velko_api.h"

void Cus_ct_load(int *count, char *list) {
    const char *rows = "GEOPLUG geometry_plug 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

static const double kNone[3] = {0, 0, 0}, kUnit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, kOnes[3] = {1, 1, 1};
static double points[4096][3];
static double uv[4096][2];

static int shape_of(int type, int id);

static double distance(const double a[3], const double b[3]) {
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

static double polyline_length(int count) {
    double length = 0;
    int k;
    for (k = 1; k < count; ++k) length += distance(points[k - 1], points[k]);
    return length;
}

/* A straight curve item from a to b (a B-spline of degree 1), its shape id. */
static int segment(const double a[3], const double b[3], int *item) {
    const double knots[2] = {0, 1}, weights[2] = {1, 1};
    const int multiplicities[2] = {2, 2};
    double poles[6];
    int selector, layer, scale_flag, axes_flag, shape_id = 0, pen, attributes, error = 0, k;
    double origin[3], first[3], last[3], scale[3], axes[9];
    for (k = 0; k < 3; ++k) {
        poles[k] = a[k];
        poles[3 + k] = b[k];
    }
    *item = 0;
    if (!SAL_MakeBSplineCurve(1, 0, 2, poles, 2, knots, weights, multiplicities, item)) return 0;
    selector = -*item;
    inq_curve(&selector, &layer, origin, first, last, &scale_flag, scale, &axes_flag, axes, &shape_id, &pen,
              &attributes, &error);
    return shape_id;
}

/* Nearest points and frames of the curve (0,0,0)-(10,0,0). */
static void curve_queries(int square_item) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {5, -5, 3}, d[3] = {5, 5, 3};
    int item = 0, other = 0, failed = -1, made, bspline = 0, knot_count = 0, degree = 0, count = 0;
    const int line = segment(a, b, &item), cross = segment(c, d, &other);
    double nearest[3] = {0, 0, 0}, first = 0, last = 0, u = 0, tangent[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
    double knots[400];
    {
        const double probe[3] = {3, 4, 0};
        made = SAL_GetCurveNearestPoint(line, 0, kNone, 0, kUnit, kOnes, probe, nearest);
        vel_printf("nearest to (3,4,0): result %d, at %.3f %.3f %.3f\n", made, nearest[0], nearest[1], nearest[2]);
        made = SAL_GetCurveFrame(line, 0, kNone, 0, kUnit, kOnes, probe, &first, &last, &u, tangent, normal);
        vel_printf("frame there: result %d, tangent %.3f %.3f %.3f, parameter %.3f of %.3f..%.3f\n", made,
                   tangent[0], tangent[1], tangent[2], u, first, last);
    }
    {
        /* Moved by (0,0,2) the curve's nearest point moves with it. */
        const double up[3] = {0, 0, 2}, probe[3] = {7, 1, 0};
        made = SAL_GetCurveNearestPoint(line, 1, up, 0, kUnit, kOnes, probe, nearest);
        vel_printf("nearest to (7,1,0) of the curve moved up 2: result %d, at %.3f %.3f %.3f\n", made, nearest[0],
                   nearest[1], nearest[2]);
    }
    {
        const double p1[3] = {5, -5, 0}, p2[3] = {5, 5, 0}, reference[3] = {5, -5, 0};
        SAL_SegmentCurveNearestPoint(p1, p2, item, 0, kNone, 0, kUnit, kOnes, reference, nearest, &failed);
        vel_printf("segment x = 5 against the curve: failed %d, at %.3f %.3f %.3f\n", failed, nearest[0], nearest[1],
                   nearest[2]);
    }
    {
        /* The arc of radius 5 about the origin from (0,5,0) to (5,0,0). */
        const double p1[3] = {0, 5, 0}, p2[3] = {4, 3, 0}, p3[3] = {5, 0, 0}, reference[3] = {6, 0, 0};
        failed = -1;
        SAL_ArcCurveNearestPoint(p1, p2, p3, 0, item, 0, kNone, 0, kUnit, kOnes, reference, nearest, &failed);
        vel_printf("arc of radius 5 against the curve: failed %d, at %.3f %.3f %.3f\n", failed, nearest[0],
                   nearest[1], nearest[2]);
    }
    {
        const double p1[3] = {2, 2, 5}, p2[3] = {2, 2, -5}, reference[3] = {2, 2, 5};
        failed = -1;
        SAL_SegmentSurfaceNearestPoint(p1, p2, square_item, 0, kNone, 0, kUnit, kOnes, reference, nearest, &failed);
        vel_printf("segment down through the square: failed %d, at %.3f %.3f %.3f\n", failed, nearest[0], nearest[1],
                   nearest[2]);
    }
    {
        /* The curve and the one across it 3 above: the point of the first
         * nearest to the second. */
        const double reference[3] = {0, 0, 0};
        failed = -1;
        SAL_GetCurveExtremum(item, 0, kNone, 0, kUnit, kOnes, other, 0, kNone, 0, kUnit, kOnes, reference, nearest,
                             &failed);
        vel_printf("curves 3 apart: failed %d, at %.3f %.3f %.3f, second curve %s\n", failed, nearest[0],
                   nearest[1], nearest[2], cross > 0 ? "made" : "none");
    }
    made = SAL_SelectShape(line) && SAL_GetEdgeBSpline(1, &bspline, knots, &knot_count, &degree, &count,
                                                        &points[0][0]);
    vel_printf("edge as a B-spline: result %d, B-spline %d, degree %d, poles %d, from %.3f to %.3f\n", made, bspline,
               degree, count, points[0][0], count > 1 ? points[count - 1][0] : -1.0);
    count = 0;
    made = SAL_SelectShape(line) && SAL_GetCurveConicData(1, &count, &points[0][0]);
    vel_printf("conic points of the walked edge: result %d, %d points, length %.3f\n", made, count,
               polyline_length(count));
}

/* The square's face: its frame at (1,2,0), the point at the parameters
 * found there, and its surface as a B-spline. */
static void face_queries(int face) {
    const double at[3] = {1, 2, 0};
    double params[6] = {0}, tu[3], tv[3], normal[3] = {0, 0, 0}, back[3] = {0, 0, 0}, bounds[4] = {0};
    int ints[10] = {0}, made, uk = 0, vk = 0, ud = 0, vd = 0, up = 0, vp = 0, k;
    double u_knots[64], v_knots[64], poles[4096], low[3] = {1e9, 1e9, 1e9}, high[3] = {-1e9, -1e9, -1e9};
    made = SAL_GetSurfaceFrame(face, 0, kNone, 0, kUnit, kOnes, at, params, tu, tv, normal);
    made = made && SAL_GetSurfacePointAtUV(face, 0, kNone, 0, kUnit, kOnes, params[2], params[5], back);
    vel_printf("face frame at (1,2,0): result %d, normal %.3f %.3f %.3f, point at its parameters %.3f %.3f %.3f\n",
               made, normal[0], normal[1], fabs(normal[2]), back[0], back[1], back[2]);
    made = SAL_PrepareFaceSurface(face);
    vel_printf("face surface prepared %d, a plane prepared as a B-spline face %d\n", made,
               SAL_PrepareBSplineFace(face));
    made = SAL_GetBSplineSurfaceHeader(face, 0, kNone, 0, kUnit, kOnes, ints, bounds);
    vel_printf("B-spline header: result %d, poles %d x %d, degrees %d %d, rational %d %d\n", made, ints[4], ints[5],
               ints[8], ints[9], ints[2], ints[3]);
    made = SAL_GetBSplineSurface(1, u_knots, v_knots, &uk, &vk, &ud, &vd, &up, &vp, poles);
    for (k = 0; made && k < up * vp && k < 1365; ++k) {
        int j;
        for (j = 0; j < 3; ++j) {
            if (poles[3 * k + j] < low[j]) low[j] = poles[3 * k + j];
            if (poles[3 * k + j] > high[j]) high[j] = poles[3 * k + j];
        }
    }
    vel_printf("B-spline poles: result %d, %d x %d, from %.3f %.3f %.3f to %.3f %.3f %.3f\n", made, up, vp, low[0],
               low[1], low[2], high[0], high[1], high[2]);
}

/* The box's edges face by face (each edge once for each of its two faces),
 * and the square's edges with the face parameters of their points, each
 * pair taken back to the face where the point lies. */
static void edge_walks(int box, int face) {
    int delivered = 0, count = 0, edges = 0, with_uv = 0, pairs = 0, k;
    double length = 0, uv_length = 0, worst = 0;
    int made = SAL_SelectShapeFaces(box);
    while (made && SAL_GetEdgeCurveData(&delivered, &count, points))
        if (delivered) {
            ++edges;
            length += polyline_length(count);
        }
    vel_printf("edges face by face: select %d, edges %d, length %.3f, unknown shape %d\n", made, edges, length,
               SAL_SelectShapeFaces(-5));
    made = SAL_SelectShapeFaces(face);
    while (made && SAL_GetEdgeCurveUV(&delivered, &count, points, uv))
        if (delivered) {
            ++with_uv;
            uv_length += polyline_length(count);
            for (k = 0; k < count; ++k) {
                double back[3];
                if (!SAL_GetSurfacePointAtUV(face, 0, kNone, 0, kUnit, kOnes, uv[k][0], uv[k][1], back)) continue;
                ++pairs;
                if (distance(back, points[k]) > worst) worst = distance(back, points[k]);
            }
        }
    vel_printf("square edges with face parameters: walk %d, edges %d, length %.3f, pairs %d, farthest from their "
               "points %.6f\n",
               made, with_uv, uv_length, pairs, worst);
}

/* Isolines: of the square's face and of the box's faces, each one across
 * its face from side to side. */
static void isolines(struct ItemRecord *square, struct ItemRecord *box) {
    int delivered = 0, count = 0, lines = 0, across = 0, made, old_u = SAL_GetLinU(), old_v = SAL_GetLinV();
    SAL_SetLinU(3);
    SAL_SetLinV(2);
    made = SAL_ComputeFaceIsolines(square);
    while (made && SAL_GetIsoline(&delivered, &count, points))
        if (delivered) {
            ++lines;
            if (fabs(polyline_length(count) - 4) < 1e-6) ++across;
        }
    vel_printf("square isolines: walk %d, lines %d, across the square %d\n", made, lines, across);
    lines = across = 0;
    made = SAL_BeginShapeIsolines(box);
    while (made && SAL_GetShapeIsoline(&delivered, &count, points))
        if (delivered) {
            const double l = polyline_length(count);
            ++lines;
            if (fabs(l - 10) < 1e-6 || fabs(l - 20) < 1e-6 || fabs(l - 30) < 1e-6) ++across;
        }
    vel_printf("box isolines: walk %d, lines %d, across a face %d\n", made, lines, across);
    SAL_SetLinU(old_u);
    SAL_SetLinV(old_v);
}

/* The switches a plug-in sets and reads back. */
static void switches(void) {
    const int aux = SAL_GetAuxSwitch(), dtol = SAL_GetDtol();
    SAL_SetAuxSwitch(!aux);
    vel_printf("auxiliary switch %d, switched %d", aux, SAL_GetAuxSwitch());
    SAL_SetAuxSwitch(aux);
    SAL_SetDtol(!dtol);
    vel_printf(", re-mesh %d, switched %d", dtol, SAL_GetDtol());
    SAL_SetDtol(dtol);
    {
        /* 1 when the switch changed (the display lists of shape items go). */
        const int on = SAL_SetCpar(1), again = SAL_SetCpar(1), off = SAL_SetCpar(0);
        vel_printf(", curve parameters changed %d, set again %d, back %d\n", on, again, off);
    }
    SAL_SetDeflectionRecord(0.5);
}

/* The last item of the model: its id, type and record. */
static int last_item(int *type, struct ItemRecord **record) {
    const int slot = 1, kind = 9, zero = 0, filter = 0;
    int more = 0, error = 0, last = 0;
    *type = 0;
    *record = 0;
    if (!travin(&slot, &kind, &zero, &zero, 0, &filter, &more, &error) || error) return 0;
    while (more) {
        struct ItemRecord *item = 0;
        int id = 0, t = 0, layer = 0, joined = 0, continues = 0, named = 0;
        travnx(&slot, &id, &item, &t, &layer, &joined, &continues, &named, &more, &error);
        if (error) break;
        last = id;
        *type = t;
        *record = item;
    }
    return last;
}

/* The area of the faces of the last item (a surface item) and its id. */
static double last_surface_area(int *id) {
    struct ItemRecord *record = 0;
    int type = 0;
    double area = 0, volume = 0, centre[3], moments[3], products[3];
    *id = last_item(&type, &record);
    if (type != 25 || !SAL_GetMassProperties(shape_of(25, *id), &area, &volume, centre, moments, products)) return -1;
    return area;
}

/* The shape of the last item when it is a curve item, else 0. */
static int last_curve_shape(void) {
    struct ItemRecord *record = 0;
    int type = 0, selector, layer, scale_flag, axes_flag, shape_id = 0, pen, attributes, error = 0;
    double origin[3], first[3], last[3], scale[3], axes[9];
    const int id = last_item(&type, &record);
    if (type != 26) return 0;
    selector = -id;
    inq_curve(&selector, &layer, origin, first, last, &scale_flag, scale, &axes_flag, axes, &shape_id, &pen,
              &attributes, &error);
    return error ? 0 : shape_id;
}

static double last_curve_length(void) {
    double length = -1;
    return SAL_GetShapeLength(last_curve_shape(), &length) ? length : -1;
}

/* The front ends: the box cut at z = 15, the curve (0,0,0)-(10,0,0)
 * extruded, turned and swept into surfaces, an ellipse, a curve projected
 * onto the square, derivatives of the curve; profiles asked of a curve. */
static void front_ends(int box, int square_item) {
    const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, up[3] = {0, 0, 5}, z[3] = {0, 0, 1}, x[3] = {1, 0, 0},
                 y[3] = {0, 1, 0};
    int item = 0, spine = 0, made, delivered = 0, count = 0, edges = 0, id = 0, before = 0, kind = 0, k;
    double length = 0, area;
    {
        const double level[3] = {0, 0, 15};
        made = sal_section_by_plane(box, level, z);
        while (made && SAL_GetSectionCurve(&delivered, &count, points))
            if (delivered) {
                ++edges;
                length += polyline_length(count);
            }
        vel_printf("box cut at z = 15: result %d, edges %d, length %.3f, zero normal %d\n", made, edges, length,
                   sal_section_by_plane(box, level, a));
    }
    segment(a, b, &item);
    segment(a, up, &spine);
    made = sal_extrude_curve(item, a, up);
    area = last_surface_area(&id);
    vel_printf("curve extruded by 5: result %d, area %.3f\n", made, area);
    before = id;
    made = sal_revolve_curve(item, a, z, 90);
    area = last_surface_area(&id);
    vel_printf("curve turned a quarter about z: result %d, new item %d, area %.3f\n", made, id > before, area);
    before = id;
    made = sal_sweep_curve(item, spine);
    area = last_surface_area(&id);
    vel_printf("curve swept along the 5 long spine: result %d, new item %d, area %.3f\n", made, id > before, area);
    {
        const int extruded = sal_extrude_profile(item, a, up, 1), turned = sal_revolve_profile(item, a, z, 90, 1),
                  swept = sal_sweep_profile(item, spine, 0);
        vel_printf("profile forms given a curve: extrude %d, turn %d, sweep %d\n", extruded, turned, swept);
    }
    {
        /* The curve crossed at (5,0,0) by a curve and the square pierced at
         * (2,2,0) by another; an id of no item. */
        const double c[3] = {5, -5, 0}, d[3] = {5, 5, 0}, over[3] = {2, 2, 5}, under[3] = {2, 2, -5};
        int across = 0, down = 0, n = 0, pierced = 0;
        segment(c, d, &across);
        segment(over, under, &down);
        made = sal_intersect_items(item, across, &n, &points[0][0]);
        vel_printf("curves crossing: result %d, points %d, at %.3f %.3f %.3f\n", made, n, points[0][0], points[0][1],
                   points[0][2]);
        made = sal_intersect_items(down, square_item, &pierced, &points[0][0]);
        vel_printf("curve through the square: result %d, points %d, at %.3f %.3f %.3f\n", made, pierced,
                   points[0][0], points[0][1], points[0][2]);
        made = sal_intersect_items(-7, item, &n, &points[0][0]);
        vel_printf("no first item: result %d\n", made);
    }
    made = sal_make_ellipse_arc(a, x, y, 3, 2, 0, 0, 0, 360, 0, 1);
    {
        int periodic = 0, degree = 0, poles = 0, rational = 0, knot_count = 0, curve_kind = 0;
        double first = 0, last = 0, r1 = 0, r2 = 0;
        made = made && SAL_GetCurveData(last_curve_shape(), 0, kNone, 0, kUnit, kOnes, &periodic, &degree, &poles,
                                        &rational, &knot_count, 0, 0, 0, &first, &last, &r1, &r2, &curve_kind);
        vel_printf("ellipse of semi-axes 3 and 2: result %d, kind %d, radii %.3f %.3f\n", made, curve_kind, r1, r2);
    }
    {
        /* (1,1,3)-(3,3,3) swept 5 straight down, through the square. */
        const double p[3] = {1, 1, 3}, q[3] = {3, 3, 3}, top[3] = {0, 0, 0}, bottom[3] = {0, 0, -5};
        int above = 0;
        struct ItemRecord *record = 0;
        segment(p, q, &above);
        made = sal_project_curve(above, square_item, 2, top, bottom);
        length = last_curve_length();
        {
            double start[3] = {-1, -1, -1};
            struct ItemRecord *r = 0;
            int t = 0;
            SAL_GetCurveStartPoint(last_item(&t, &r), start);
            vel_printf("curve projected down onto the square: result %d, length %.4f, from %.3f %.3f %.3f\n", made,
                       length, start[0], start[1], fabs(start[2]) < 1e-9 ? 0.0 : start[2]);
        }
        {
            const double probe[3] = {3, 4, 0};
            double d[4][3];
            int type = 0;
            k = 0;
            /* The curve item (0,0,0)-(10,0,0) is the one made before the
             * spine: find its record by walking to it. */
            const int slot = 1, walk_kind = 9, zero = 0, filter = 0;
            int more = 0, error = 0;
            record = 0;
            if (travin(&slot, &walk_kind, &zero, &zero, 0, &filter, &more, &error) && !error)
                while (more) {
                    struct ItemRecord *r = 0;
                    int i = 0, layer = 0, joined = 0, continues = 0, named = 0;
                    travnx(&slot, &i, &r, &type, &layer, &joined, &continues, &named, &more, &error);
                    if (error) break;
                    if (i == item) record = r;
                }
            made = record && sal_item_derivatives(record, probe, &kind, d, 4, &k);
            vel_printf("derivatives of the curve at (3,4,0): result %d, kind %d, points %d, foot %.3f %.3f %.3f, "
                       "tangent %.3f %.3f %.3f\n",
                       made, kind, k, d[0][0], d[0][1], d[0][2], fabs(d[1][0]), d[1][1], d[1][2]);
        }
    }
}

/* Items for shapes: the box's shape registered again and given a body, a
 * shell and (its first face) nothing, the square's face a second surface
 * item; a body item turned to another shape. */
static void items_for_shapes(int box, int face, int body_item) {
    const TopoDS_Shape *shape = 0;
    int again = 0, body = 0, shell = 0, surface = 0, type = 0, id = 0, made;
    double length = 0;
    made = SAL_ReturnShapePtrFromID(box, &shape) && SAL_AddShapeToActiveList(shape);
    made = made && SAL_ReturnShapeTypeAndID(shape, &type, &again);
    vel_printf("box registered again: result %d, type %d, same id %d\n", made, type, again == box);
    made = SAL_AddBody(box, &body) && SAL_AddShell(box, &shell) && SAL_AddSurface(face, &surface);
    vel_printf("items for shapes: result %d, body, shell and surface numbered after the box %d, unknown shape %d\n",
               made, body > body_item && shell > body && surface > shell, SAL_AddBody(-5, &id));
    {
        const double a[3] = {0, 0, 0}, b[3] = {7, 0, 0};
        int item = 0, selector = -body, layer, scale_flag, axes_flag, words[2], shape_id = 0, pen, style, spare,
            attributes, error = 0;
        double origin[3], first[3], second[3], scale[3], axes[9];
        const int seven = segment(a, b, &item);
        SAL_replaceShape(body, seven);
        inq_body(&selector, &layer, origin, first, second, &scale_flag, scale, &axes_flag, axes, words, &shape_id,
                 &pen, &style, &spare, &attributes, &error);
        made = SAL_GetShapeLength(shape_id, &length);
        vel_printf("body turned to the 7 long curve: result %d, same shape %d, length %.3f\n", made,
                   shape_id == seven, length);
    }
    {
        int copy = 0;
        vel_printf("copies with nothing picked: edge %d, face %d\n", SAL_CopyPickedEdge(&copy),
                   SAL_CopyPickedFace(&copy));
    }
    SAL_ClearWorkspaceShapes();
    vel_printf("shapes of the workspace cleared: box known %d\n", SAL_GetShapeLength(box, &length));
    SAL_Reset();
    vel_printf("layer reset: LinU %d, LinV %d, Ctol %.3f, re-mesh %d, auxiliary %d\n", SAL_GetLinU(), SAL_GetLinV(),
               SAL_GetCtol(), SAL_GetDtol(), SAL_GetAuxSwitch());
}

static int shape_of(int type, int id) {
    int selector = -id, layer, scale_flag, axes_flag, words[2], shape_id = 0, pen, style, spare, attributes,
        error = 0;
    double origin[3], first[3], second[3], scale[3], axes[9];
    if (type == 23)
        inq_body(&selector, &layer, origin, first, second, &scale_flag, scale, &axes_flag, axes, words, &shape_id,
                 &pen, &style, &spare, &attributes, &error);
    else
        inq_surface(&selector, &layer, origin, first, second, &scale_flag, scale, &axes_flag, axes, words,
                    &shape_id, &pen, &style, &spare, &attributes, &error);
    return error ? 0 : shape_id;
}

void geometry_plug(char *text) {
    const int slot = 1, kind = 9, zero = 0, filter = 0;
    int more = 0, error = 0, box = 0, face = 0, box_id = 0, square_id = 0;
    struct ItemRecord *box_item = 0, *square_item = 0;
    (void)text;
    if (!travin(&slot, &kind, &zero, &zero, 0, &filter, &more, &error) || error) return;
    while (more) {
        struct ItemRecord *item = 0;
        int id = 0, type = 0, layer = 0, joined = 0, continues = 0, named = 0;
        travnx(&slot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error);
        if (error) break;
        if (type == 23 && !box) {
            box = shape_of(type, id);
            box_item = item;
            box_id = id;
        } else if (type == 25 && !face) {
            face = shape_of(type, id);
            square_item = item;
            square_id = id;
        }
    }
    vel_printf("found: box %d, square %d\n", box > 0, face > 0);
    if (!box || !face) return;
    curve_queries(square_id);
    face_queries(face);
    edge_walks(box, face);
    isolines(square_item, box_item);
    switches();
    front_ends(box, square_id);
    items_for_shapes(box, face, box_id);
}
