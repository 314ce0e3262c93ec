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

void shape_services_attach();
