// The VRML 1.0 writer: the output file of one export, the shared node
// writers, the item nodes and the export driver. Everything reads the model
// through the plug-in interface (vpi/vpi.h).
#pragma once
#include <string>
#include <vector>

struct VpiLightRecord;

// Material of one colour, in the order of the VRML Material fields.
struct MaterialValues {
    double ambient[3], diffuse[3], specular[3], emissive[3];
    double shininess = 0.0, transparency = 0.0;
    int rendering_kind = 0;
};

// The output of the export that runs: the file unit and whether a write
// failed. vrml_line formats one line (printf rules) and writes it.
void vrml_begin_output(int unit);
bool vrml_output_failed();
void vrml_line(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Shared node writers.
double vrml_unit_factor();
void vrml_material_values(int colour, MaterialValues *out);
void vrml_write_material(const MaterialValues &m);
void vrml_write_face_geometry(int count, const double (*vertices)[3], const int *colours, const int *dashes,
                              const int *thicknesses);
void vrml_write_polygon(int count, const double (*vertices)[3]);
void vrml_write_triangles(int count, const double *points);
void vrml_write_polyline(int count, double (*points)[3]);
void vrml_write_translation(const double point[3]);
void vrml_write_text(const std::string &text, double spacing, const char *justification, double size);
double vrml_distance(const double a[3], const double b[3]);
// A text as a VRML string: in double quotes, with " and \ escaped.
std::string vrml_quoted(const std::string &text);
// A file name as a VRML node name: every character a name may not hold
// (and a leading digit) becomes "_".
std::string vrml_node_name(const std::string &name);

// The frame of an item node: its start line and the Material node of the
// colour (the colour of the submodel being expanded when it has one), and
// its end line.
void vrml_begin_node(const char *kind, int colour);
void vrml_end_node(const char *kind);

// Item nodes of the current item of the traversal.
void vrml_face_node();
void vrml_solid_node();
void vrml_line_node();
void vrml_irregular_node();
void vrml_arc_node();
void vrml_annotation_node();
// The points of an arc: at least one segment, as many as the approximation
// gives for its angle.
void vrml_arc_points(const double centre[3], const double start[3], const double normal[3], double radius,
                     double angle, std::vector<double> *points);
const char *vrml_justification(int code);
// Solid objects: the current item as a solid instance, and a pipe, bend or
// dished-end item (type 4 to 9) meshed into a solid, each as a UFO node of
// the solid's faces (holes bridged into their face). A straight pipe whose
// ends coincide gives no node, and so does any kind when any_kind_tested.
void vrml_ufo_node();
void vrml_meshed_pipe_node(void *item, int type, bool any_kind_tested);
// A body item as a BODY node of its faces' triangles, through the body
// faceter.
void vrml_body_node(void *item);
// The faces of an instance whose walk was started, written one by one.
void vrml_ufo_faces();
// The items of the current submodel, placed and coloured by it.
void vrml_submodel_items();

// The faces of a solid node: gathered from vrml_solid_begin on (the face
// writers hand them over instead of writing them), then turned to run one
// way, outward, and written after a ShapeHints node by vrml_solid_end.
void vrml_solid_begin();
bool vrml_solid_gathering();
void vrml_solid_add_polygon(int count, const double (*vertices)[3]);
void vrml_solid_add_triangles(int count, const double *corners);
void vrml_solid_end();

// The export.
int vrml_create_file(const char *name_with_comma);
void vrml_write_header(const std::string &name);
void vrml_write_lights();
void vrml_write_light(const VpiLightRecord &light);
void vrml_write_items();
void vrml_write_trailer();
