/* A plug-in built only against the public header: it creates two lines,
 * reads the first back, asks for its values by code, and tries a degenerate
 * surface. The model tests load it and check what plugin_run reports; the
 * program loads it with LOAD and its command APILINES prints the same. */
#include "velko_api.h"
#include "api_plugin_report.h"


int plugin_run(struct PluginReport *report, int vertices) {
    int layer = 1, pen = 32769;
    double a[3] = {2, 3, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0};
    addlin(&layer, &pen, 0, a, b, &report->ids[0], &report->errors[0]);
    addlin(&layer, &pen, 0, a, c, &report->ids[1], &report->errors[1]);

    int selector = -report->ids[0];
    inqlin(&selector, &report->layer, &report->pen, report->point, report->direction, &report->has_attributes,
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

void Cus_ct_load(int *count, char *list) {
    const char *rows = "APILINES api_lines 0 ";
    int k = 0;
    while (rows[k]) {
        list[k] = rows[k];
        ++k;
    }
    list[k] = 0;
    *count = 1;
}

/* APILINES: the same steps, on a degenerate surface of three equal
 * vertices, with what came back printed. */
void api_lines(char *text) {
    struct PluginReport r;
    int size = 28, three = 3, handle = 0, status = 0, first = 1, k;
    unsigned char records[3 * 28];
    (void)text;
    maallc(&size, &three, &handle, &status);
    for (k = 0; k < 3; ++k) {
        double point[3] = {1.0, 1.0, 0.0};
        int pen = 1;
        unsigned char *at = records + 28 * k;
        int b;
        for (b = 0; b < 24; ++b) at[b] = ((unsigned char *)point)[b];
        for (b = 0; b < 4; ++b) at[24 + b] = ((unsigned char *)&pen)[b];
    }
    mastor(&handle, &first, &three, records);
    plugin_run(&r, handle);
    mafree(&handle);
    vel_printf("lines %d %d, flags %d %d\n", r.ids[0], r.ids[1], r.errors[0], r.errors[1]);
    vel_printf("inqlin layer %d pen %d through %g %g along %g %g %g\n", r.layer, r.pen, r.point[0], r.point[1],
               r.direction[0], r.direction[1], r.direction[2]);
    vel_printf("inqvv type %g layer %g id %g\n", r.type_value, r.layer_value, r.id_value);
    vel_printf("addsur flag %d id %d\n", r.surface_error, r.surface_id);
}
