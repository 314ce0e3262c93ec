// Lights, materials and polygon rendering of the OpenGL renderer: the
// tables of numbered lights (1..8) and materials (1..65535) with colours in
// percent, their translation into OpenGL light and material state, the
// colour of vectors, fills and texts from palette pens, and the polygon
// rendering that every filled object passes through (fill or outline,
// material or pen colour, polygon offset, alpha blending).
#pragma once

struct LightRecord {
    int on = 0;
    int kind = 0;  // 0 ambient, 1 point, 2 directional, 3 spot, 4 camera light
    double ambient[3] = {100, 100, 100}, diffuse[3] = {100, 100, 100}, specular[3] = {100, 100, 100};
    double position[3] = {0, 0, 0}, direction[3] = {0, 0, 0};
    double intensity = 1.0, spot_exponent = 0.0, spot_cutoff = 90.0;
};

struct MaterialRecord {
    int kind = 0;  // 1 single colour, other values three colours
    double colour[3] = {100, 100, 100};
    double alpha = 1.0;
    double ambient[3] = {100, 100, 100}, diffuse[3] = {100, 100, 100}, specular[3] = {100, 100, 100};
    double shininess = 100.0;
};

// Stores a light; 1 stored, 0 for a number outside 1..8 (message (17, 92)).
// The lights are set again at the next pass start.
int define_light(int number, const LightRecord &light);
// Mode 1: an undefined light gives the defaults and 1; other modes 0.
int inquire_light(int number, int mode, LightRecord *out);
// Stores a material (kind 1: kind, colour and alpha; others kind, the three
// colours and shininess); 1 stored, 0 for a number outside 1..65535
// (message (17, 91)). Marks the display lists for rebuilding.
int define_material(int number, const MaterialRecord &material);
// Mode 1: an undefined material gives the defaults and 1; other modes 0.
int inquire_material(int number, int mode, MaterialRecord *out);
void free_light_material_tables();

void OGL_setActiveLights();
void OGL_defaultLights();
void OGL_setLightOnOrthoViews();
void OGL_cameraLightFrame(float position[3], float direction[3]);
void setPolygonRendering(int pen, int fill, int material);
void OGL_setFillColour(int pen);
void OGL_setMaterial(int material);
void OGL_setPenColour(int pen);
void OGL_setTextColour(int pen);
void OGL_setCulling();
// The palette colour of a pen, each component 0..1 (pen -1: the background).
void ogl_pen_rgb(int pen, float rgb[3]);
