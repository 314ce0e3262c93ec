// The light table for plug-ins, by reference: one defined light per call.
#include "graphics/opengl/ogl_lights.h"
#include "model/public/velko_api.h"

extern "C" {

int inq_light_ref(const int *number, int *on, int *kind, double colour[3], double position[3], double direction[3],
                  double *intensity, double *exponent, double *cutoff) {
    if (*number < 1 || *number > 8) return 0;
    LightRecord l;
    if (!inquire_light(*number, 0, &l)) return 0;
    *on = l.on;
    *kind = l.kind;
    for (int k = 0; k < 3; ++k) {
        colour[k] = l.diffuse[k];
        position[k] = l.position[k];
        direction[k] = l.direction[k];
    }
    *intensity = l.intensity;
    *exponent = l.spot_exponent;
    *cutoff = l.spot_cutoff;
    return 1;
}

}  // extern "C"
