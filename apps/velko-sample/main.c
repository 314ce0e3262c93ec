/* velko-sample: builds a small model of four items through the static model
 * library's C interface (a vector series, an arc, a face with a hole and an
 * annotation) and writes it as newmodel_V12.mod in the current folder. It
 * links libvelkomodel.a alone. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "velkomodel.h"

static void set_point(double *points, int k, double x, double y, double z) {
    points[3 * k] = x;
    points[3 * k + 1] = y;
    points[3 * k + 2] = z;
}

/* Every adder takes the item type first and the layer second and gives the
 * new item's id back through its last argument. A failing adder is
 * reported and the others still run. */
static int sample_build_model(void) {
    int id = 0, word = 0;

    /* A vector series of two points: a move to the first, a line drawn with
     * pen 43, dash 4 to the second. */
    double *points = lib_array_alloc(2, 2, 3);
    int *pens = lib_array_alloc(1, 2, 1);
    if (points && pens) {
        set_point(points, 0, 200.0, 0.0, 0.0);
        set_point(points, 1, 200.0, 100.0, 0.0);
        pens[0] = 0;
        pens[1] = lib_pen_pack(&word, 43, 4, 0);
        if (lib_add_vector(3, 3, 2, points, pens, 1, &id))
            printf("\n Added a vector with ID = %d to the model \n", id);
        else
            printf("\n Error adding a vector to the model \n");
    }
    lib_array_free(points);
    lib_array_free(pens);

    /* A quarter arc of radius 35.5 about (100, 0, 0). */
    {
        const double centre[3] = {100.0, 0.0, 0.0}, start[3] = {1.0, 0.0, 0.0}, normal[3] = {0.0, 0.0, 1.0};
        if (lib_add_arc(11, 15, centre, start, normal, 35.5, lib_deg_to_rad(90.0), lib_pen_pack(&word, 135, 0, 0),
                        &id))
            printf(" Added an arc with ID = %d to the model \n", id);
        else
            printf("\n Error adding an arc to the model \n");
    }

    /* The square (0, 0)-(100, 100) with a triangular hole, reached by a
     * bridge from (100, 0) to (80, 20) and back: the points that begin the
     * two bridge edges carry -1. */
    points = lib_array_alloc(2, 9, 3);
    pens = lib_array_alloc(1, 9, 1);
    if (points && pens) {
        static const double outline[9][2] = {{0, 0},   {100, 0}, {80, 20},  {20, 20}, {50, 80},
                                             {80, 20}, {100, 0}, {100, 100}, {0, 100}};
        const int words[9] = {1, -1, 1, lib_pen_pack(&word, 32, 2, 0), 1, -1, 1, 1, 1};
        const double normal[3] = {0.0, 0.0, 1.0};
        const int display[2] = {198, 32};
        int k;
        for (k = 0; k < 9; ++k) {
            set_point(points, k, outline[k][0], outline[k][1], 0.0);
            pens[k] = words[k];
        }
        if (lib_add_surface(1, normal, 5, 9, points, pens, 2, 0, display, &id))
            printf(" Added a face with ID = %d to the model \n", id);
        else
            printf(" Error adding a face to the model\n");
    }
    lib_array_free(points);
    lib_array_free(pens);

    /* One line of text, "Prova", 20 high at (0, 200, 0). */
    points = lib_array_alloc(2, 1, 3);
    if (points) {
        const int lengths[1] = {5};
        set_point(points, 0, 0.0, 200.0, 0.0);
        if (lib_add_annotation(15, 5, points, 0.0, 20.0, 1.0, 2, 2, 0, 2, 0, 1, lengths, "Prova", &id))
            printf(" Added an annotation with ID = %d to the model \n", id);
        else
            printf("Error in adding annotaion\n");
    }
    lib_array_free(points);
    return 1;
}

int main(void) {
    char name[132];
    int length, status = 0;
    struct ItemRecord *first = NULL;

    printf("\nUsing ");
    lib_print_version();
    if (!sample_build_model()) {
        printf("\n Error creating the sample model \n");
        return 1;
    }
    strcpy(name, "newmodel_V12.mod");
    length = (int)strlen(name);
    lib_model_open(name, &length, "w", &first, &status);
    if (status != 0) {
        name[length] = '\0';
        printf("\n Error creating %s model file. \n", name);
        return 1;
    }
    /* The message names the file as the program always has. */
    printf("\n File newmodel.mod has been created \n");
    return 0;
}
