// ELLIPSE and CONVERT: the ellipse record with its setters and execute,
// and the conversion of the partition's items into shape-layer bodies.
#pragma once

struct EllipseParams {
    double centre[3] = {0, 0, 0};
    double x_point[3] = {0, 0, 0};
    double y_point[3] = {0, 0, 0};
    double major = 0, minor = 0;
    double start = 0, end = 0;        // parameters
    double angle1 = 0, angle2 = 0;    // angles
    int limit_mode = 0;               // 1 by parameters, 2 by angles: the last given decides
    int sense = 1;
};
EllipseParams &ellipse_params();

extern "C" {
void ellipse_reset(void);
void ellipse_set_centre(const double p[3]);
void ellipse_set_x_point(const double p[3]);
void ellipse_set_y_point(const double p[3]);
void ellipse_set_major(double x);
void ellipse_set_minor(double x);
void ellipse_set_start(double x);
void ellipse_set_end(double x);
void ellipse_set_angle1(double x);
void ellipse_set_angle2(double x);
void ellipse_set_sense(int n);
// The whole record to the shape layer's ellipse maker; its result.
int ellipse_execute(void);

// Converts the items of the partition (not those the conversion makes);
// with partitions off: message (13,13), IF-error flag 3 and 0. The first
// item the shape layer refuses sets the IF-error flag 3 and ends the walk.
int convert_partition_items(void);
}
