// The shape layer's answers to the drawing and inquiry services of the
// model (ModelServiceHooks): whether a shape exists, its edges as
// polylines (together or edge by edge) and its faces as triangles with
// outward normals.
#pragma once

#include <vector>

int shape_exists(int shape_id);
int shape_edge_curves(int shape_id, std::vector<std::vector<double>> *edges);
int shape_edge_points(int shape_id, std::vector<double> *points);
int shape_face_triangles(int shape_id, std::vector<double> *corners, std::vector<double> *normals);
// The isolines of the shape's faces (LinU and LinV of each) while the Cpar
// mode is on; no lines while it is off.
int shape_parameter_lines(int shape_id, double tolerance, std::vector<std::vector<double>> *lines);

void shape_services_attach();
