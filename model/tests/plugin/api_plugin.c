/* A plug-in built only against the public header: it creates two lines,
 * reads the first back, asks for its values by code, and tries a degenerate
 * surface. The test program loads it and checks what it reports. */
#include "velko_api.h"

struct PluginReport {
    int ids[2];
    int errors[2];
    int layer, pen, has_attributes, inquiry_error;
    double start[3], end[3];
    double type_value, layer_value, id_value;
    int surface_error, surface_id;
};

int plugin_run(struct PluginReport *report, int vertices) {
    int layer = 1, pen = 32769;
    double a[3] = {0, 0, 0}, b[3] = {10, 0, 0}, c[3] = {0, 5, 0};
    addlin(&layer, &pen, 0, a, b, &report->ids[0], &report->errors[0]);
    addlin(&layer, &pen, 0, a, c, &report->ids[1], &report->errors[1]);

    int selector = -report->ids[0];
    inqlin(&selector, &report->layer, &report->pen, report->start, report->end, &report->has_attributes,
           &report->inquiry_error);

    double values[14];
    int count = 0, error = 0, code = 1;
    inqvv(&selector, &code, values, &count, &error);
    report->type_value = values[0];
    code = 2;
    inqvv(&selector, &code, values, &count, &error);
    report->layer_value = values[0];
    code = 28;
    inqvv(&selector, &code, values, &count, &error);
    report->id_value = values[0];

    int n = 3, flags = 0, style = 0, display[2] = {0, 0};
    double normal[3] = {0, 0, 1};
    report->surface_id = 0;
    addsur(&layer, &n, &vertices, normal, &flags, &style, display, &report->surface_id, &report->surface_error);
    return 1;
}
