// Lights, materials and polygon rendering of the OpenGL renderer.
#include "graphics/opengl/ogl_lights.h"

#include <GL/gl.h>

#include <cmath>
#include <map>
#include <vector>

#include "graphics/opengl/grove.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_viewing.h"
#include "graphics/plot/plot_attributes.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/window_layer.h"
#include "kernel/messages/output.h"
#include "model/edit/item_edit.h"
#include "model/store/model_memory.h"

namespace {

// The material table grows by kMaterialStep records at a time.
constexpr int kLights = 8, kMaterialStep = 100;

// Numbers map to slots handed out from 1 in the order of first definition.
struct Tables {
    bool set_up = false;
    std::map<int, int> light_slots, material_slots;
    // Entry 0 stays unused, so that slot 0 can mean "not defined".
    LightRecord lights[kLights + 1];
    std::vector<MaterialRecord> materials;  // index = slot; its size - 1 is the capacity
    // The clamped shininess of the last three-colour material set; pen fills and undefined
    // materials take it over.
    float remembered_shininess = 0.0f;
    int fill_pen = 0, vector_pen = 0;
};

Tables g_tables;

// The model reduces render numbers by the material capacity and refuses
// them while there is none, so it hears of every change of the capacity.
void tell_model_the_capacity() {
    // Slot 0 does not count: a fresh table of 101 records is reported as a capacity of 100, and a
    // freed one as 0.
    set_render_material_limit(g_tables.set_up ? int(g_tables.materials.size()) - 1 : 0);
}

void set_up() {
    if (g_tables.set_up) return;
    g_tables.materials.assign(kMaterialStep + 1, MaterialRecord());
    g_tables.set_up = true;
    tell_model_the_capacity();
}

// With light 5 defined first and light 2 next, 5 gets slot 1 and 2 gets slot 2. Single entries are
// not removed, so size + 1 is a free slot. With make false an unknown number gives 0 and the map
// is left alone.
int slot_of(std::map<int, int> &slots, int number, bool make) {
    auto it = slots.find(number);
    if (it != slots.end()) return it->second;
    if (!make) return 0;
    const int slot = int(slots.size()) + 1;
    slots[number] = slot;
    return slot;
}

void both_faces(GLenum what, const float v[4]) { glMaterialfv(GL_FRONT_AND_BACK, what, v); }

void light_colours(GLenum light, const LightRecord &l) {
    auto colour = [&](const double c[3], float out[4]) {
        // Percent times intensity: a component of 80 at intensity 0.5 becomes 80 * 0.01 * 0.5 =
        // 0.4.
        for (int i = 0; i < 3; ++i) out[i] = float(c[i] * 0.01 * l.intensity);
        out[3] = 1.0f;
    };
    float a[4], d[4], s[4];
    colour(l.ambient, a);
    colour(l.diffuse, d);
    colour(l.specular, s);
    glLightfv(light, GL_AMBIENT, a);
    glLightfv(light, GL_DIFFUSE, d);
    glLightfv(light, GL_SPECULAR, s);
}

// w is 1 for a light at a place and 0 for a direction towards the light. OpenGL transforms the
// position by the modelview matrix current at this call, so the matrix must be set before it.
void position_light(GLenum light, const double p[3], float w) {
    const float pos[4] = {float(ogl_n(p[0])), float(ogl_n(p[1])), float(ogl_n(p[2])), w};
    glLightfv(light, GL_POSITION, pos);
}

void unit(double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A zero vector stays zero instead of being divided by its length.
    if (l > 0)
        for (int i = 0; i < 3; ++i) v[i] /= l;
}

}  // namespace

void ogl_pen_rgb(int pen, float rgb[3]) {
    int r = 0, g = 0, b = 0;
    // Without the window layer's hook the colour stays black.
    if (window_layer_hooks().nearest_rgb) window_layer_hooks().nearest_rgb(pen, &r, &g, &b);
    rgb[0] = float(r) / 255.0f;
    rgb[1] = float(g) / 255.0f;
    rgb[2] = float(b) / 255.0f;
}

int define_light(int number, const LightRecord &light) {
    set_up();
    if (number < 1 || number > kLights) {
        model_message(17, 92);
        return 0;
    }
    // Defining a number again overwrites its record in the same slot. No OpenGL call is made here,
    // so a light can be defined without a context; the flag below passes the change on.
    const int slot = slot_of(g_tables.light_slots, number, true);
    g_tables.lights[slot] = light;
    ogl_state().lights_need_setting = 1;
    return 1;
}

int inquire_light(int number, int mode, LightRecord *out) {
    set_up();
    if (number < 1 || number > kLights) {
        model_message(17, 92);
        return 0;
    }
    // Asking must not define: with make false an unknown light takes no slot. When the answer is
    // 0, *out is left as it was.
    const int slot = slot_of(g_tables.light_slots, number, false);
    if (slot) {
        *out = g_tables.lights[slot];
        return 1;
    }
    if (mode != 1) return 0;
    *out = LightRecord();
    return 1;
}

// The material goes into the slot of its number, and the table grows when the slot lies past its
// end. The display lists are then marked as out of date, which makes OGL_initDisplayPipeline reset
// the grove at the next pass.
int define_material(int number, const MaterialRecord &material) {
    set_up();
    if (number < 1 || number > 65535) {
        model_message(17, 91);
        return 0;
    }
    const int slot = slot_of(g_tables.material_slots, number, true);
    // The 101st material gets slot 101, which is past the end of 101 records: the table grows to
    // 201 and the model is told 200. References into the table do not survive the resize, so m is
    // taken after it.
    if (slot >= int(g_tables.materials.size())) {
        while (slot >= int(g_tables.materials.size())) g_tables.materials.resize(g_tables.materials.size() + kMaterialStep);
        tell_model_the_capacity();
    }
    MaterialRecord &m = g_tables.materials[size_t(slot)];
    // The fields of the other kind keep their earlier values: a material changed from three
    // colours to a single colour still holds its old ambient, diffuse, specular and shininess.
    m.kind = material.kind;
    if (material.kind == 1) {
        for (int i = 0; i < 3; ++i) m.colour[i] = material.colour[i];
        m.alpha = material.alpha;
    } else {
        for (int i = 0; i < 3; ++i) {
            m.ambient[i] = material.ambient[i];
            m.diffuse[i] = material.diffuse[i];
            m.specular[i] = material.specular[i];
        }
        m.shininess = material.shininess;
    }
    // Materials are compiled into the lists: all of them are rebuilt.
    ogl_state().stack_modified = 1;
    if (ogl_state().debug_gl) vel_printf("Set the stack modified flag to %d.\n", 1);
    return 1;
}

int inquire_material(int number, int mode, MaterialRecord *out) {
    set_up();
    if (number < 1 || number > 65535) {
        model_message(17, 91);
        return 0;
    }
    const int slot = slot_of(g_tables.material_slots, number, false);
    if (slot) {
        *out = g_tables.materials[size_t(slot)];
        return 1;
    }
    if (mode != 1) return 0;
    *out = MaterialRecord();
    return 1;
}

void free_light_material_tables() {
    // Tables that were not set up hold nothing to free, and the model has been told of no
    // capacity.
    if (!g_tables.set_up) return;
    // The fresh tables have set_up false, so the model hears 0 here, and the next definition or
    // inquiry builds them again.
    g_tables = Tables();
    tell_model_the_capacity();
    ogl_state().lights_need_setting = 1;
}

// Switches every light off, then sets and enables those that are defined and on. The viewing must
// be in place first, because OpenGL transforms light positions and directions as they are given.
void OGL_setActiveLights() {
    OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("OGL_setActiveLights.\n");
    for (int i = 0; i < kLights; ++i) glDisable(GLenum(GL_LIGHT0 + i));
    glEnable(GL_LIGHTING);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    int on = 0, camera = 0;
    for (int number = 1; number <= kLights; ++number) {
        LightRecord l;
        // Mode 2 gives 0 for an undefined light; mode 1 would return a default record instead.
        if (!inquire_light(number, 2, &l) || !l.on) continue;
        ++on;
        // The OpenGL light follows the slot, not the number: light 5, if defined first, is
        // GL_LIGHT0.
        const GLenum light = GLenum(GL_LIGHT0 + slot_of(g_tables.light_slots, number, false) - 1);
        const float direction[3] = {float(l.direction[0]), float(l.direction[1]), float(l.direction[2])};
        switch (l.kind) {
            case 0: {
                float a[4];
                for (int i = 0; i < 3; ++i) a[i] = float(l.ambient[i] * 0.01 * l.intensity);
                a[3] = 1.0f;
                // The scene has one ambient colour, so each light of this kind replaces the one
                // before it: of lights 2 and 6, both ambient, the colour of 6 stays.
                glLightModelfv(GL_LIGHT_MODEL_AMBIENT, a);
                light_colours(light, l);
                glEnable(light);
                break;
            }
            case 1:
                light_colours(light, l);
                position_light(light, l.position, 1.0f);
                glEnable(light);
                break;
            case 2:
                light_colours(light, l);
                // With w = 0 the position is read as the direction towards the light, without
                // distance.
                position_light(light, l.position, 0.0f);
                glLightfv(light, GL_SPOT_DIRECTION, direction);
                glEnable(light);
                break;
            case 3:
                light_colours(light, l);
                position_light(light, l.position, 1.0f);
                glLightfv(light, GL_SPOT_DIRECTION, direction);
                glLightf(light, GL_SPOT_CUTOFF, float(l.spot_cutoff));
                glLightf(light, GL_SPOT_EXPONENT, float(l.spot_exponent));
                glEnable(light);
                break;
            case 4: {
                float p[3], d[3];
                OGL_cameraLightFrame(p, d);
                light_colours(light, l);
                const float pos[4] = {p[0], p[1], p[2], 0.0f};
                glLightfv(light, GL_POSITION, pos);
                glLightfv(light, GL_SPOT_DIRECTION, d);
                glEnable(light);
                // A camera light depends on the view, so the flag stays up and the lights are set
                // again at the next pass. Without one it goes down until a light changes.
                camera = 1;
                break;
            }
            default:
                break;
        }
    }
    // With no light on, the default light takes over, and the flag is not cleared here: the
    // default light follows the view too and has to be placed again in later passes.
    if (on == 0)
        OGL_defaultLights();
    else
        s.lights_need_setting = camera;
}

void OGL_defaultLights() {
    OglState &s = ogl_state();
    static const float ambient[4] = {0.3f, 0.3f, 0.3f, 0.3f}, white[4] = {1, 1, 1, 1};
    if (s.debug_gl) vel_printf("OGL_defaultLights: define light 0.\n");
    // OGL_setActiveLights has just switched lighting on when it calls this, so in render modes 1
    // and 2 the pass ends up unlit and lines show their plain glColor colours.
    if ((s.render_mode == 1 || s.render_mode == 2) && glIsEnabled(GL_LIGHTING)) {
        glDisable(GL_LIGHTING);
        return;
    }
    const ViewParameters &v = view_parameters();
    const int kind = ogl_current_viewing_kind();
    auto colours = [] {
        glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
        glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
        glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    };
    if (s.default_light == 0) {
        // The ambient light of this kind is the scene's (the light model's)
        // and counts once: given to light 0 as well it would double, and
        // 0.48 of the fill colour plus the diffuse part saturates every face
        // seen at less than about 60 degrees, so that a turned box showed
        // two shades, not three.
        static const float no_ambient[4] = {0, 0, 0, 1};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        colours();
        // This has to follow colours(), which has just given light 0 the ambient value 0.3.
        glLightfv(GL_LIGHT0, GL_AMBIENT, no_ambient);
        // OpenGL's own position of light 0 is the viewer's direction in eye
        // coordinates; the view's turn is in the projection here, so that eye
        // coordinates are the model's and the light is put towards the viewer
        // in them (the depth row of the view's rotation, reversed).
        const double *r = v.rotation;
        // For an unturned view (r[4] = 1, r[1] = r[7] = 0) this is (0, -1, 0), the same side as
        // the row of view kind 1 in OGL_setLightOnOrthoViews.
        double towards[3] = {-r[1], -r[4], -r[7]};
        unit(towards);
        const float p[4] = {float(towards[0]), float(towards[1]), float(towards[2]), 0.0f};
        glMatrixMode(GL_MODELVIEW);
        // The identity matrix makes OpenGL take the direction as it stands; the pop puts the
        // caller's matrix back.
        glPushMatrix();
        glLoadIdentity();
        glLightfv(GL_LIGHT0, GL_POSITION, p);
        glPopMatrix();
    } else {
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        double d[3] = {v.direction[0], v.direction[1], v.direction[2]};
        unit(d);
        const float fd[3] = {float(d[0]), float(d[1]), float(d[2])};
        // The eye places the light for viewing kinds 0 and 11; the others take a fixed direction
        // from OGL_setLightOnOrthoViews.
        if (s.default_light == 1 && (kind == 0 || kind == 11)) {
            position_light(GL_LIGHT0, v.eye, 0.0f);
            glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, fd);
            colours();
        } else if (s.default_light == 2 && (kind == 0 || kind == 11)) {
            double p[3] = {v.eye[0], v.eye[1], v.eye[2]};
            // For kind 11 the light is moved back from the eye by the far distance, against the
            // viewing direction: with the eye at z = 10, direction (0, 0, -1) and far value 100 it
            // stands at z = 10 + 100 = 110.
            if (kind == 11)
                for (int i = 0; i < 3; ++i) p[i] -= ogl_viewing().far_value * d[i];
            position_light(GL_LIGHT0, p, 1.0f);
            colours();
        } else {
            OGL_setLightOnOrthoViews();
        }
        // These positions come from the view, so they must be set again at the next pass.
        s.lights_need_setting = 1;
    }
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glDisable(GL_LINE_SMOOTH);
}

void OGL_setLightOnOrthoViews() {
    if (ogl_state().debug_gl) vel_printf("OGL_setLightOnOrthoViews.\n");
    const float D = 999999.875f;
    // The row is the view kind and the signs say on which side the light stands: kind 7 lights
    // from low x, low y and high z. Row 0 is not reached, since kind 0 takes row 6.
    static const int kSigns[11][3] = {{0, 0, 0},  {0, -1, 0}, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0},  {1, 0, 0},
                                      {0, 0, 1},  {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
    const int kind = get_view_kind();
    // Kinds without a row of their own light from above.
    const int *sign = kind >= 1 && kind <= 10 ? kSigns[kind] : kSigns[6];
    // With w = 0 just the direction counts, so the size of D does not act as a distance.
    const float p[4] = {sign[0] * D, sign[1] * D, sign[2] * D, 0.0f};
    const float d[3] = {-p[0], -p[1], -p[2]};
    glLightfv(GL_LIGHT0, GL_POSITION, p);
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, d);
}

// For kinds 1 to 6 the position lies one unit outside a face of the model box and the direction
// points inwards; for kinds 7 to 10 it is an upper corner of the box, looking down across it.
// Other kinds use the eye and the focus.
void OGL_cameraLightFrame(float position[3], float direction[3]) {
    const ViewParameters &v = view_parameters();
    const ViewState &vs = view_state();
    const double *lo = vs.box_min, *hi = vs.box_max;
    // The cases below change just the components that differ from these values. Kind 3 with a box
    // bottom at z = 0 gives position (0, 0, -1) and direction (0, 0, 1).
    double p[3] = {0, 0, 0}, d[3] = {0, 0, 1};
    switch (ogl_current_viewing_kind()) {
        case 1: p[1] = lo[1] - 1; d[0] = 0; d[1] = 1; d[2] = 0; break;
        case 2: p[0] = lo[0] - 1; d[0] = 1; d[1] = 0; d[2] = 0; break;
        case 3: p[2] = lo[2] - 1; d[2] = 1; break;
        case 4: p[1] = hi[1] + 1; d[0] = 0; d[1] = -1; d[2] = 0; break;
        case 5: p[0] = hi[0] + 1; d[0] = -1; d[1] = 0; d[2] = 0; break;
        case 6: p[2] = hi[2] + 1; d[2] = -1; break;
        case 7: p[0] = lo[0]; p[1] = lo[1]; p[2] = hi[2]; d[0] = 1; d[1] = 1; d[2] = -1; break;
        case 8: p[0] = hi[0]; p[1] = lo[1]; p[2] = hi[2]; d[0] = -1; d[1] = 1; d[2] = -1; break;
        case 9: p[0] = hi[0]; p[1] = hi[1]; p[2] = hi[2]; d[0] = -1; d[1] = -1; d[2] = -1; break;
        case 10: p[0] = lo[0]; p[1] = hi[1]; p[2] = hi[2]; d[0] = 1; d[1] = -1; d[2] = -1; break;
        default:
            for (int i = 0; i < 3; ++i) {
                p[i] = v.eye[i];
                d[i] = v.focus[i] - v.eye[i];
            }
            break;
    }
    // The corner direction (1, 1, -1) becomes about (0.577, 0.577, -0.577). An eye equal to the
    // focus leaves a zero direction.
    unit(d);
    for (int i = 0; i < 3; ++i) {
        position[i] = float(p[i]);
        direction[i] = float(d[i]);
    }
}

// A material goes before a fill, and a fill before the outline in the pen. The outline pass skips
// the filling, whatever fill and material are given.
void setPolygonRendering(int pen, int fill, int material) {
    const OglState &s = ogl_state();
    // A highlighted object is drawn in one pen, so its material is dropped as well.
    if (s.highlight) {
        pen = fill = s.highlight_pen;
        material = 0;
    }
    if (s.debug_gl) vel_printf("Set polygon rendering color for vectors with pen=%d - fill=%d pattern=%d.\n", pen, fill, material);
    if (!s.outline_pass) {
        // In mode 2 a face has to be filled to enter the depth buffer and hide what lies behind
        // it, so one without fill or material gets fill pen 1. In other modes a fill of -1 passes
        // the test below and is filled with pen -1.
        if (s.render_mode == 2 && fill <= 0 && material <= 0) fill = 1;
        if (material != 0 || fill != 0) {
            if (material != 0)
                OGL_setMaterial(material);
            else
                OGL_setFillColour(fill);
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            // The offset shifts the depth of filled faces so that edges drawn at the same depth
            // are not broken up by them. Mode 2 relies on this and keeps it even when the setting
            // disables it.
            if (s.polygon_offset_disabled && s.render_mode != 2) {
                glDisable(GL_POLYGON_OFFSET_FILL);
            } else {
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(float(s.po_factor), float(s.po_units));
            }
            // Blending lets a material's alpha show what was drawn before it. The state lasts
            // until the next call that fills, so a pen fill has to switch it off.
            if (material == 0) {
                glDisable(GL_BLEND);
            } else {
                if (s.debug_gl) vel_printf("setPolygonRendering: define alpha blending\n");
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            }
            return;
        }
    }
    // Reached in the outline pass, or when there is neither fill nor material.
    OGL_setPenColour(pen);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
}

void OGL_setFillColour(int pen) {
    if (ogl_state().debug_gl) vel_printf("Set color for polygon fill.\n");
    g_tables.fill_pen = pen;
    float c[3];
    ogl_pen_rgb(pen, c);
    // Ambient is 0.8 of the pen's colour and diffuse the whole of it: a component of 0.5 gives 0.4
    // and 0.5. The black specular part keeps fills matt.
    const float ambient[4] = {0.8f * c[0], 0.8f * c[1], 0.8f * c[2], 1}, diffuse[4] = {c[0], c[1], c[2], 1},
                none[4] = {0, 0, 0, 1};
    both_faces(GL_AMBIENT, ambient);
    both_faces(GL_DIFFUSE, diffuse);
    both_faces(GL_SPECULAR, none);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, g_tables.remembered_shininess);
    both_faces(GL_EMISSION, none);
}

void OGL_setMaterial(int number) {
    MaterialRecord m;
    static const float none[4] = {0, 0, 0, 1};
    // Mode 2 makes an undefined number fail here, so that it falls through to the pen colour below
    // instead of getting default values.
    if (number >= 1 && number <= 65535 && inquire_material(number, 2, &m)) {
        float a[4], d[4], sp[4];
        if (m.kind == 1) {
            // Percent times 0.8: a component of 100 gives 0.8 and one of 50 gives 0.4.
            for (int i = 0; i < 3; ++i) a[i] = d[i] = sp[i] = float(m.colour[i] * 0.008);
            // OpenGL takes the alpha of a lit face from the diffuse colour, so this value sets how
            // far the blending shows what is behind.
            a[3] = d[3] = float(m.alpha);
            sp[3] = 1.0f;
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128.0f);
        } else {
            for (int i = 0; i < 3; ++i) {
                a[i] = float(m.ambient[i] * 0.008);
                d[i] = float(m.diffuse[i] * 0.008);
                sp[i] = float(m.specular[i] * 0.008);
            }
            a[3] = d[3] = sp[3] = 1.0f;
            // OpenGL takes shininess 0..128.
            g_tables.remembered_shininess = float(std::min(std::max(m.shininess, 0.0), 128.0));
            glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, g_tables.remembered_shininess);
        }
        both_faces(GL_AMBIENT, a);
        both_faces(GL_DIFFUSE, d);
        both_faces(GL_SPECULAR, sp);
        both_faces(GL_EMISSION, none);
        return;
    }
    // An undefined material is taken as a pen.
    float c[3];
    ogl_pen_rgb(number, c);
    // Diffuse is reduced to 0.8 here too, so an undefined material looks darker than the same pen
    // set through OGL_setFillColour.
    const float ad[4] = {0.8f * c[0], 0.8f * c[1], 0.8f * c[2], 1};
    both_faces(GL_AMBIENT, ad);
    both_faces(GL_DIFFUSE, ad);
    both_faces(GL_SPECULAR, none);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, g_tables.remembered_shininess);
    both_faces(GL_EMISSION, none);
}

void OGL_setPenColour(int pen) {
    const OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("Set pen color for vectors with pen=%d.\n", pen);
    // Replaced here as well, for callers that do not come through setPolygonRendering.
    if (s.highlight) pen = s.highlight_pen;
    g_tables.vector_pen = pen;
    float c[3] = {0, 0, 0};
    // Pen 0 is not looked up in the palette: it is black.
    if (pen != 0) ogl_pen_rgb(pen, c);
    // The colour is given twice: glColor serves unlit drawing, the material values below serve lit
    // drawing. The emission part keeps a line in its pen colour where no light reaches it.
    glColor3f(c[0], c[1], c[2]);
    const float a = pen != 0 ? 0.0f : 1.0f;
    const float diffuse[4] = {c[0], c[1], c[2], 1}, other[4] = {c[0], c[1], c[2], a};
    both_faces(GL_DIFFUSE, diffuse);
    both_faces(GL_AMBIENT, other);
    both_faces(GL_SPECULAR, other);
    both_faces(GL_EMISSION, other);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, c[0]);
}

// Unlike OGL_setPenColour, this does not put the highlight pen in place of the one given, and it
// looks pen 0 up in the palette.
void OGL_setTextColour(int pen) {
    g_tables.vector_pen = pen;
    float c[3];
    ogl_pen_rgb(pen, c);
    glColor3f(c[0], c[1], c[2]);
    const float all[4] = {c[0], c[1], c[2], 1};
    both_faces(GL_AMBIENT, all);
    both_faces(GL_DIFFUSE, all);
    both_faces(GL_SPECULAR, all);
    both_faces(GL_EMISSION, all);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, c[0]);
}

void OGL_setCulling() {
    const OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("Setting culling parameters.\n");
    glEnable(GL_CULL_FACE);
    // A setting other than 1 or 2 leaves the culled face as OpenGL has it, which is the back face
    // by default.
    if (s.culling == 1) glCullFace(GL_BACK);
    if (s.culling == 2) glCullFace(GL_FRONT);
}
