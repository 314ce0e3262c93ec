// Access to solid objects for the rest of the program: the pick of a
// solid-instance item by the display's ray (its nearest face, refined to an
// edge of that face), the faces of an instance item for picking, a
// solid-object file inserted as an instance item, and two aids of the
// advanced solid operations. SolidCommandHooks is the table through
// which the solid commands reach these routines and the mesh-to-solid
// builder; the program's start-up fills it.
#pragma once

#include "graphics/solid_drawing/solid_pick_hooks.h"

extern "C" {
// See SolidPickHooks::pick_hit: the pick ray of the current pick state
// against the solid of instance item *item_id under its placement.
void ufo_pick_hit(const int *item_id, const int *pick_mode, int *status);
// See SolidPickHooks::pick_faces. The records' point arrays and the list
// are freed with ufo_pick_faces_free.
void ufo_pick_faces(const int *item_id, const int *faces_requested, int *face_list, int *count, int *status);
void ufo_pick_faces_free(const int *face_list);
// Inserts the solid-object file named by the file-command parameters as an
// instance item at the current point, placed as the parameters say.
// IfErrorFlag 3 when the placement cannot be decoded, 1 when the file
// cannot be read or the item not made (the solid is then released).
void ufo_insert(void);
// Appends the option codes of an advanced solid operation to the integer
// kernel array *list (made when 0, grown by 50): -10 when flag is set, -11
// and first when first > 0, -12 and second when second > 0. *count is the
// number of codes stored, *capacity the room. Stops at a failed growth.
void advop_append_options(int *list, int *capacity, int *count, const int *flag, const int *first,
                          const int *second);
// The plane of the surface item and the centroid of its vertices:
// record = normal (3), centroid (3). *status 1 (record cleared) when the
// item is not a surface.
void surface_plane_centroid(int item, double record[6], int *status);
}

struct SolidCommandHooks {
    void (*mesh_build_solid)(int count, int stack1, int stack2, const double reference[3], double tolerance,
                             double base, int *solid_id, int *status) = nullptr;
    void (*mesh_stack_reserve)(int entry_size, int count, int *stack_id, int *status) = nullptr;
    int (*mesh_entry_put)(int stack_id, int number, const void *entry) = nullptr;
    int (*mesh_entry_get)(int stack_id, int number, void *entry) = nullptr;
    void (*mesh_stack_release)(int stack_id) = nullptr;
    void (*ufo_insert)(void) = nullptr;
    void (*advop_append_options)(int *list, int *capacity, int *count, const int *flag, const int *first,
                                 const int *second) = nullptr;
    void (*surface_plane_centroid)(int item, double record[6], int *status) = nullptr;
    // The intersection points of two shape-layer items (surfaces or
    // curves), at most kMostIntersectionPoints: *count and points (three
    // doubles each). 0 when the intersection failed.
    int (*shape_intersect_items)(int first_id, int second_id, int *count, double *points) = nullptr;
};
constexpr int kMostIntersectionPoints = 4096;
SolidCommandHooks &solid_command_hooks();
