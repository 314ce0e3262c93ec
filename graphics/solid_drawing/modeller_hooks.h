// The solid modeller's services that the drawing of pipe solids takes:
// the makers of cylinders, cones, dished ends and torus sections, the
// explore walk over the loops and edges of a solid, and killing and
// finding solids. The modeller fills this table when it starts; an empty
// slot makes the pipe solid fail with an "(E) " line naming the service
// (display_service_missing).
// Arguments by pointer as the modeller exports them; the last is the
// error flag (0 done).
#pragma once

#include <cstdint>

struct SolidModellerHooks {
    // A cylinder from the first to the second centre.
    void (*MAKCYL)(const double c1[3], const double c2[3], const double *radius, const int32_t *count, int32_t *id,
                   int32_t *err) = nullptr;
    // A cone or reducer; v is the reference vector.
    void (*MAKCON)(const double c1[3], const double c2[3], double v[3], const double *r1, const double *r2,
                   const int32_t *count, int32_t *id, int32_t *err) = nullptr;
    // A hemi-ellipsoid (whole ellipsoid with the whole flag).
    void (*make_dished_end)(const double centre[3], const double axis[3], double r1, double r2, int32_t whole,
                            int32_t n1, int32_t n2, int32_t *id, int32_t *err) = nullptr;
    // A torus section from start to end about the axis (tube radius r1,
    // bend radius r2).
    void (*make_torus)(const double centre[3], const double axis[3], const double start[3], const double end[3],
                       double r1, double r2, int32_t whole, int32_t n1, int32_t n2, int32_t *id,
                       int32_t *err) = nullptr;
    // Starts an explore walk: instance id, mode, eight switches, face id,
    // translate flag, translation, scale flag, scales, rotate flag, axes,
    // view axes, eye point, out point count.
    void (*ex_init_ufo)(int32_t id, int32_t mode, const int32_t switches[8], int32_t face, int32_t translate,
                        const double translation[3], int32_t scale, const double scales[3], int32_t rotate,
                        const double axes[9], const double view_axes[9], const double eye[3], int32_t *point_count,
                        int32_t *err) = nullptr;
    // The next loop: word, face normal, hole flag, what follows.
    void (*exnxlo)(int32_t *word, double normal[3], int32_t *hole, int32_t *follows, int32_t *err) = nullptr;
    // The next edge of the loop: edge id, start and end vertex ids, start
    // point, vertex normal, visible flag, more-edges flag.
    void (*exnxed)(int32_t *edge, int32_t *v1, int32_t *v2, double start[3], double normal[3], int32_t *visible,
                   int32_t *more, int32_t *err) = nullptr;
    // The next face (outer loop, holes bridged in with the bridges switch)
    // stored into kernel array *array: point count, bridge count, face
    // normal, whether a section made the face (marked), hole flag, what
    // follows (2 another loop, 1 another face, 0 the end).
    void (*ex_next_face_of_ufo)(int32_t array, int32_t visibility, int32_t limit, int32_t *count, int32_t *bridges,
                                double normal[3], int32_t *marked, int32_t *hole, int32_t *follows,
                                int32_t *err) = nullptr;
    // The next edge of the whole solid (every edge once; while OpenGL draws
    // shaded the smooth edges between facets are left to the shading) and
    // the next smooth edge only, which with the silhouette and culling
    // switches walks the outline edges of curved faces for the view: ids,
    // both ends, visible flag, more-edges flag.
    void (*ex_next_edge_of_ufo)(int32_t marked_only, int32_t *edge, int32_t *v1, int32_t *v2, double start[3],
                                double end[3], int32_t *visible, int32_t *more, int32_t *err) = nullptr;
    void (*ex_next_smooth_edge_of_ufo)(int32_t marked_only, int32_t *edge, int32_t *v1, int32_t *v2,
                                       double start[3], double end[3], int32_t *visible, int32_t *more,
                                       int32_t *err) = nullptr;
    // A copy of the solid with a definition of its own, moved by the
    // placement (translate flag and translation, scale flag and factors,
    // rotate flag and axes, as the explore walk takes them).
    void (*ufo_place_copy)(int32_t id, int32_t translate, const double translation[3], int32_t scale,
                           const double scales[3], int32_t rotate, const double axes[9], int32_t *new_id,
                           int32_t *err) = nullptr;
    // Operations on solids; code 3 splits a by the plane through point with
    // normal and keeps the side the normal points to (*result, 0 when
    // nothing lies there; split1 the quiet flag, split2 marks the cap as
    // section faces). The operand's definition is used up.
    void (*ufo_operate)(int32_t code, int32_t a, int32_t b, int32_t quiet, int32_t section_flag,
                        const double normal[3], const double point[3], int32_t *result, int32_t *second,
                        int32_t *third, int32_t *err) = nullptr;
    // Reads a solid-object file into a new solid (*id; *err 0 done).
    void (*coread)(const char *name, int32_t *id, int32_t *err) = nullptr;
    // Kills one solid (id 0: every solid); 0 after a message when there is
    // no such solid.
    int (*ufo_kill)(int32_t id) = nullptr;
    // 1 when the id names a live solid.
    int (*ufo_exists)(int32_t id) = nullptr;
};

SolidModellerHooks &solid_modeller_hooks();
