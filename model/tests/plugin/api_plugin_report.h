/* What the test plug-in's plugin_run reports, shared by the plug-in (C) and
 * the test that loads it. */
#ifndef API_PLUGIN_REPORT_H
#define API_PLUGIN_REPORT_H

struct PluginReport {
    int ids[2];
    int errors[2];
    int layer, pen, has_attributes, inquiry_error;
    double point[3], direction[3];
    double type_value, layer_value, id_value;
    int surface_error, surface_id;
};

#endif
