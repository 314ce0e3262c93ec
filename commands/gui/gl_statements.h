// GLLIGHT, GLMATERIAL and GLCLIP: each statement loads the present record
// of its light or material, lets its options change it in the order
// written (every value range-checked; a refused value makes the statement
// define nothing) and hands the record to the OpenGL renderer at its end.
#pragma once

#include <string>

#include "graphics/opengl/ogl_lights.h"

struct LightParams {
    int light = -1;  // from "l="; -1 none: nothing is defined
    int type = -1;   // the record's kind once a light is loaded
    LightRecord record;
};
struct MaterialParams {
    int material = -1;  // from "ren="; -1 none
    int simple_given = 0, lighting_given = 0;
    MaterialRecord record;
};
struct ClipParams {
    int on = 0, equation_given = 0;
    std::string equation;  // a numeric array's name
    int index = 0;
};

LightParams &light_params();
MaterialParams &material_params();
ClipParams &clip_params();

// Which colour or value an option sets.
enum GlColour { kGlAmbient, kGlDiffuse, kGlSpecular, kGlColour };
enum GlValue { kGlIntensity, kGlExponent, kGlCutoff, kGlAlpha, kGlShininess };

void gst_gllight_reset(void);
// "l=": above 0, else "parameter out of range"; loads the light's record.
void gst_gllight_number(double n);
void gst_gllight_on(int on);
void gst_gllight_type(double n);                        // 0..4
void gst_gllight_colour(int which, const double rgb[3]);  // percent 0..100
void gst_gllight_position(int direction, const double p[3]);
void gst_gllight_value(int which, double v);  // intensity 0..1, exponent 0..128, cutoff 0..180
// Defines the light when a number was given and nothing was refused.
void gst_gllight_apply(void);

void gst_glmaterial_reset(void);
void gst_glmaterial_number(double n);  // "ren=": above 0
void gst_glmaterial_colour(int which, const double rgb[3]);
void gst_glmaterial_value(int which, double v);  // alpha 0..1, shininess 0..100
// Exactly one kind of option (simple colour or lighting colours) must have
// been given, else "invalid parameter specification".
void gst_glmaterial_apply(void);

void gst_glclip_reset(void);
void gst_glclip_on(int on);
void gst_glclip_equation(const char *name, int index);
// The leading planes of four coefficients that are not all 0 (at most six,
// from the named array) go to the renderer; none when off.
void gst_glclip_apply(void);
// Hands the planes of the values read (at most 24) to the renderer.
void glclip_hand_over(int on, int equation_given, const double values[24], int read);
// The plane values of a coefficient list: four times the leading groups of
// four values read that are not all zero, at most 24.
int clip_plane_count(const double *values, int read);
