// Insert placement decoding: the file-command parameters turned into what
// the retrieval worker places a file with (name, layer, pen word, colour,
// reference numbers, scale factors and an orthonormal placement frame).
#pragma once

#include "commands/files/file_params.h"
#include "kernel/geometry/constants.h"

struct PlacementDecoded {
    int status = 0;            // 0 done, 1 refused (message (1,31))
    int plain_insert = 0;      // 1 when the insert mode word was 0
    char name[kFileParamNameMax + 1] = {};
    int extension = 0;         // extension word of the name
    int name_length = 0;
    int layer = 0;
    int pen_word = 0;
    int colour = 0;
    int sixth = 0;
    int count_i = 0, count_o = 0;
    int position_flag = 0;
    int point_number = 0;
    int second_value = 0;
    int tr = 0;
    int ind = 1;               // 1 unless the reference flag was given
    int scale_flag = 0;
    double scale[3] = {1.0, 1.0, 1.0};
    int frame_flag = 0;
    double x_axis[3] = {}, y_axis[3] = {}, normal[3] = {};
};

// What the decoding needs of the program's state.
struct PlacementContext {
    int worker_mode = 0;       // 4 keeps the sixth value when an angle is given
    int current_layer = 0;
    int pen_word = 0;          // the pen word the overrides are applied to
    double current_point[3] = {};
    double plane_u[3] = {1, 0, 0}, plane_v[3] = {0, 1, 0};  // working-plane axes
    double angle_factor = kRadiansPerDegree;                 // radians per angle unit
};

// Decodes the block. *out holds the caller's colour, sixth value, counts
// and position outputs; they change only when the block gives them. A
// direction point within 1e-6 of the current point, or two direction
// points whose directions have |X.Y| > 0.1, print message (1,31) and give
// status 1 (outputs written so far stay).
void insert_placement_decode(const FileCommandParams &params, const PlacementContext &context,
                             PlacementDecoded *out);
