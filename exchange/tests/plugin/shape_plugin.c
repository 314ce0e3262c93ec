/* A plug-in built only against the public header: its command SHAPEPLUG
 * builds curve items through the shape layer's exported entries, finds the
 * shape of one through the item inquiry, asks the layer what it is, adds a
 * second item for the same shape and shows the refusals. */
#include "velko_api.h"

static const double kPoles[4][3] = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};

void Cus_ct_load(int *count, char *list) {
    const char *rows = "SHAPEPLUG shape_plug 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

void shape_plug(char *text) {
    const double knots[2] = {0, 1}, weights[4] = {1, 1, 1, 1}, zero_weight[4] = {1, 0, 1, 1};
    const int fits[2] = {4, 4}, short_end[2] = {4, 3};
    const double twice[6] = {1, 1, 0, 1, 1, 0};
    int item = -1, second = -1, shape_id = 0, type = 0, id = 0, made, selector;
    int layer, scale_flag, axes_flag, pen, attributes, error = 0;
    double origin[3], first[3], last[3], scale[3], axes[9];
    const TopoDS_Shape *shape = 0;
    (void)text;
    made = SAL_MakeBSplineCurve(3, 0, 4, &kPoles[0][0], 2, knots, weights, fits, &item);
    vel_printf("B-spline: result %d, item %s\n", made, item > 0 ? "made" : "none");
    selector = -item;
    inq_curve(&selector, &layer, origin, first, last, &scale_flag, scale, &axes_flag, axes, &shape_id, &pen,
              &attributes, &error);
    vel_printf("inquiry: error %d, shape %s\n", error, shape_id > 0 ? "found" : "none");
    made = SAL_ReturnShapePtrFromID(shape_id, &shape);
    vel_printf("shape pointer: result %d\n", made);
    made = SAL_ReturnShapeTypeAndID(shape, &type, &id);
    vel_printf("type and id: result %d, type %d, same id %d\n", made, type, id == shape_id);
    made = SAL_AddCurve(shape_id, &second);
    vel_printf("second item: result %d, numbered after the first %d\n", made, second > item);
    item = -1;
    made = SAL_MakeBSplineCurve(3, 0, 4, &kPoles[0][0], 2, knots, weights, short_end, &item);
    vel_printf("short multiplicity: result %d, item id %d\n", made, item);
    item = -1;
    made = SAL_MakeBezierCurve(4, &kPoles[0][0], 1, zero_weight, &item);
    vel_printf("zero weight: result %d, item %s\n", made, item > 0 ? "made" : "none");
    item = -1;
    made = SAL_Interpolate(2, twice, 0, 0, 0, 0, 0, &item);
    vel_printf("coincident points: result %d, item id %d\n", made, item);
}
