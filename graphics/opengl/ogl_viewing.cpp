// OpenGL viewing: viewport, projection and camera for every viewing kind,
// the repaint record, the depth range of the model box, the vane, the
// gradient background, the XOR cursors and the clip planes.
#include "graphics/opengl/ogl_viewing.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "graphics/display_state.h"
#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_pipeline.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_texts.h"
#include "graphics/primitives/pen_state.h"
#include "graphics/projection/view_parameters.h"
#include "graphics/projection/view_projection.h"
#include "graphics/window_layer.h"
#include "graphics/projection/window_mapping.h"
#include "kernel/geometry/constants.h"
#include "kernel/messages/output.h"

// Sets the OpenGL viewport, projection and camera and draws the things that belong to the view
// itself. OGL_setViewing derives the projection from the view parameters and keeps its values in
// g_viewing, from which OGL_setViewingWMPAINT can load the same view again without deriving it.
// The vane and the background replace the projection for their own drawing: the vane puts the view
// back itself, while after the background the caller has to. Cursors draw between OGL_beginOverlay
// and OGL_endOverlay with XOR. Points reach OpenGL multiplied by N, so eyes, limits and plane
// distances are multiplied too.
static OglViewing g_viewing;

OglViewing &ogl_viewing() { return g_viewing; }

namespace {

void unit(double v[3]) {
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // A vector of length zero is left as it is, which avoids a division by zero.
    if (l > 0)
        for (int i = 0; i < 3; ++i) v[i] /= l;
}

// The world point of a pixel of the page (in the view plane through the
// view origin).
void pixel_world(int px, int py, double out[3]) {
    double x, y;
    pixel_to_window(px, py, &x, &y);
    // View coordinates are ordered across, depth, up, so the depth 0 stands in the middle.
    const double v[3] = {x, 0.0, y};
    view_to_world(v, out);
}

// The window coordinates of a pixel of the page.
void pixel_window(int px, int py, double *x, double *y) { pixel_to_window(px, py, x, y); }

// The limits are recorded just as they are passed, including a swapped near and far, so that a
// repaint can hand them straight to glOrtho.
void record_ortho(bool record, double l, double r, double b, double t, double n, double f) {
    glOrtho(l, r, b, t, n, f);
    if (!record) return;
    const double v[6] = {l, r, b, t, n, f};
    std::copy(v, v + 6, g_viewing.ortho);
}

void camera(bool record, const double eye[3], const double centre[3]) {
    const double N = ogl_state().normalize;
    gluLookAt(eye[0] * N, eye[1] * N, eye[2] * N, centre[0] * N, centre[1] * N, centre[2] * N, 0, 0, 1);
    if (!record) return;
    for (int i = 0; i < 3; ++i) {
        // The recorded points are already multiplied by N and must not be scaled again when they
        // are used.
        g_viewing.eye[i] = eye[i] * N;
        g_viewing.centre[i] = centre[i] * N;
    }
}

// The two clip planes after the six of the clip commands carry the depth
// limits of a standard view (PLANIMETRIC 0, 10 and the like), so that the
// picture is cut where the window picture is.
const int kDepthPlane = 6;

void depth_planes_enabled(bool on) {
    for (int k = 0; k < 2; ++k) {
        const GLenum plane = GLenum(GL_CLIP_PLANE0 + kDepthPlane + k);
        if (on)
            glEnable(plane);
        else
            glDisable(plane);
    }
}

void set_depth_planes() {
    GLint planes = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &planes);
    // OpenGL promises only six clip planes, and the depth limits need the seventh and eighth.
    if (planes < kDepthPlane + 2) return;
    const ViewState &vs = view_state();
    double near = 0, far = 0;
    // Depth limits apply to the kinds 1 to 6 outside 3D, and only when view_depth_range reports a
    // range.
    g_viewing.depth_planes = !vs.is_3d && vs.view_kind >= 1 && vs.view_kind <= 6 && view_depth_range(&near, &far);
    if (!g_viewing.depth_planes) {
        depth_planes_enabled(false);
        return;
    }
    // The depth of a model point along the view, as a linear function of
    // the renderer's points (model points times N).
    const double N = ogl_state().normalize;
    const double origin[3] = {0, 0, 0};
    double at_origin[3];
    world_to_view(origin, at_origin);
    double along[3];
    for (int i = 0; i < 3; ++i) {
        double e[3] = {0, 0, 0}, v[3];
        e[i] = 1.0;
        world_to_view(e, v);
        // Each unit step along a world axis shows how much depth that axis adds. The division by N
        // makes the factors fit points that were already multiplied by N.
        along[i] = (v[1] - at_origin[1]) / N;
    }
    // Items lying on a limit stay in the picture.
    const double slack = 1e-9 * std::max(1.0, std::max(std::fabs(near), std::fabs(far)));
    // A plane keeps the points where its equation is not negative. With limits 0 and 10, a point
    // at depth 4 gives 4 in front and 6 in back and stays; at depth 12 the back gives -2 and the
    // point is cut.
    const double front[4] = {along[0], along[1], along[2], at_origin[1] - near + slack};
    const double back[4] = {-along[0], -along[1], -along[2], far - at_origin[1] + slack};
    // Planes are given in eye coordinates of the model-view matrix of the
    // moment: the renderer keeps its view in the projection.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // With the identity loaded, the plane equations are taken directly in the renderer's model
    // points.
    glLoadIdentity();
    glClipPlane(GLenum(GL_CLIP_PLANE0 + kDepthPlane), front);
    glClipPlane(GLenum(GL_CLIP_PLANE0 + kDepthPlane + 1), back);
    glPopMatrix();
    depth_planes_enabled(true);
}

// Switches lighting, clip planes and the polygon mode off for the view's
// own drawings; restores them afterwards.
struct PlainDrawing {
    GLboolean lighting;
    GLint modes[2];
    // The destructor reads the clipping and depth plane switches again, so they must not change
    // while an object of this type lives. The current colour and line width are not restored.
    PlainDrawing() {
        lighting = glIsEnabled(GL_LIGHTING);
        glDisable(GL_LIGHTING);
        if (g_viewing.clipping) OGL_disableClipPlanes();
        // OGL_disableClipPlanes covers only the planes 0 to 5, so the two depth planes are
        // switched separately.
        if (g_viewing.depth_planes) depth_planes_enabled(false);
        glGetIntegerv(GL_POLYGON_MODE, modes);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    ~PlainDrawing() {
        if (lighting) glEnable(GL_LIGHTING);
        if (g_viewing.clipping) OGL_enableClipPlanes();
        if (g_viewing.depth_planes) depth_planes_enabled(true);
        glPolygonMode(GL_FRONT, GLenum(modes[0]));
        glPolygonMode(GL_BACK, GLenum(modes[1]));
    }
};

}  // namespace

int ogl_current_viewing_kind() { return view_state().is_3d ? 0 : view_state().view_kind; }

void OGL_setViewing(int kind) {
    OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("OGL_setViewing sets view parameters.\n");
    if (!ogl_context_current()) return;
    // The viewport, projection and camera are recorded for repaints only when opengl_window is
    // set.
    const bool record = window_layer_words().opengl_window != 0;
    if (record) g_viewing.vane_copy = display_state().vane_switch;
    const PageRectangle &page = page_rectangle();
    const int x1 = page.x0, x2 = page.x1, y1 = page.y0, y2 = page.y1;
    const int width = x2 - x1, height = y2 - y1;
    glViewport(x1, y1, width, height);
    if (record) {
        g_viewing.viewport[0] = x1;
        g_viewing.viewport[1] = y1;
        g_viewing.viewport[2] = width;
        g_viewing.viewport[3] = height;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    g_viewing.last_kind = kind;
    const double N = s.normalize;
    const ViewParameters &v = view_parameters();
    double &near_value = g_viewing.near_value, &far_value = g_viewing.far_value;
    if (kind == 0 || kind == 11) {
        double d_near, d_far;
        // The range comes from the stored box corners, so OGL_updateBoxCorners has to run after a
        // change of the box and before this.
        OGL_depthRange(&d_near, &d_far);
        near_value = d_near * N;
        far_value = d_far * N;
    } else if (kind >= 1 && kind <= 10) {
        // The parallel views take a range far larger than the window, so that depth does not cut
        // the model: a window of 20 by 10 with N = 0.1 gives 20 x 0.1 x 100 = 200, used on both
        // sides of the origin.
        far_value = std::max(std::fabs(v.xmax - v.xmin), std::fabs(v.ymax - v.ymin)) * N * 100;
        if (s.debug_gl) vel_printf("%f %f %f %f \n", v.xmin, v.xmax, v.ymin, v.ymax);
    }
    if (s.debug_gl) vel_printf("OGL_setViewing: yon=%f.\n", far_value);
    double J[3], K[3];
    pixel_world(x1, y1, J);
    pixel_world(x2, y2, K);
    const double far = far_value;
    switch (kind) {
        case 0: {
            double angle = v.view_angle / kTableRadiansPerDegree;
            // gluPerspective wants the vertical angle, while on a wide page the view angle spans
            // the width. For 60 degrees on 200 by 100 pixels, the vertical angle is 2 x atan(0.5 x
            // tan 30), about 32.2 degrees. On a page that is not wider than high, the angle is
            // used as it is.
            if (width > height && width > 0)
                angle = 2.0 * std::atan(double(height) / width * std::tan(v.view_angle / 2.0)) / kTableRadiansPerDegree;
            const double aspect = height > 0 ? double(width) / height : 1.0;
            // A perspective projection needs a near plane in front of the eye.
            const double near_plane = near_value > 0 ? near_value : std::max(far * 1e-4, 1e-6);
            gluPerspective(angle, aspect, near_plane, far);
            if (record) {
                g_viewing.perspective[0] = angle;
                g_viewing.perspective[1] = aspect;
                g_viewing.perspective[2] = near_plane;
                g_viewing.perspective[3] = far;
            }
            camera(record, v.eye, v.focus);
            break;
        }
        case 1:
        case 4:
            // Kinds 1 and 4 share one rotation, which puts x to the right and z up. They differ in
            // near and far: for kind 1 smaller y is nearer, and the swapped limits of kind 4 make
            // larger y nearer.
            record_ortho(record, J[0] * N, K[0] * N, J[2] * N, K[2] * N, kind == 1 ? -far : far, kind == 1 ? far : -far);
            glRotated(-90, 1, 0, 0);
            break;
        case 2:
        case 5:
            record_ortho(record, J[1] * N, K[1] * N, J[2] * N, K[2] * N, kind == 2 ? far : -far, kind == 2 ? -far : far);
            // The later rotation acts on the points first. Together the two put y to the right and
            // z up, with x as the depth.
            glRotated(-90, 1, 0, 0);
            glRotated(-90, 0, 0, 1);
            break;
        case 3:
        case 6:
            // No rotation is needed, since x and y already lie in the page. The order of the
            // limits makes smaller z nearer for kind 3 and larger z nearer for kind 6.
            record_ortho(record, J[0] * N, K[0] * N, J[1] * N, K[1] * N, kind == 3 ? far : -far, kind == 3 ? -far : far);
            break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11: {
            // The window of the page's corners, so that the picture covers
            // the same pixels as the drawing through the window mapping.
            double l, b, r, t;
            pixel_window(x1, y1, &l, &b);
            pixel_window(x2, y2, &r, &t);
            record_ortho(record, l * N, r * N, b * N, t * N, -far, far);
            if (kind == 11) {
                camera(record, v.eye, v.focus);
                break;
            }
            static const double kDir[4][3] = {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}};
            const ViewState &vs = view_state();
            const double *lo = vs.box_min, *hi = vs.box_max;
            const double corners[4][3] = {{lo[0], lo[1], hi[2]}, {hi[0], lo[1], hi[2]}, {hi[0], hi[1], hi[2]},
                                          {lo[0], hi[1], hi[2]}};
            // Kinds 7 to 10 look down from the four top corners of the box, with kind - 7 choosing
            // both the corner and the direction. Kind 7 stands at the lowest x and y and looks
            // along (1, 1, -1), which has the length 1 after unit.
            double d[3] = {kDir[kind - 7][0], kDir[kind - 7][1], kDir[kind - 7][2]};
            unit(d);
            const double *eye = corners[kind - 7];
            const double centre[3] = {eye[0] + d[0], eye[1] + d[1], eye[2] + d[2]};
            camera(record, eye, centre);
            break;
        }
        default:
            break;
    }
    glMatrixMode(GL_MODELVIEW);
    // The depth planes follow the view kind, so they are set anew on each change of view.
    set_depth_planes();
}

// Reads nothing but the record, so the picture keeps its view even if the view parameters have
// changed since. A view has to be recorded first.
void OGL_setViewingWMPAINT() {
    const OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("OGL_setViewingWMPAINT called ...\n");
    if (!ogl_context_current()) return;
    const int *vp = g_viewing.viewport;
    glViewport(vp[0], vp[1], vp[2], vp[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const int kind = g_viewing.last_kind;
    if (s.debug_gl) vel_printf("OGL_setViewingWMPAINT currentView = %d\n", kind);
    const double *o = g_viewing.ortho;
    auto look = [] {
        const double *e = g_viewing.eye, *c = g_viewing.centre;
        gluLookAt(e[0], e[1], e[2], c[0], c[1], c[2], 0, 0, 1);
    };
    if (kind == 0) {
        const double *p = g_viewing.perspective;
        gluPerspective(p[0], p[1], p[2], p[3]);
        look();
    } else if (kind >= 1 && kind <= 11) {
        glOrtho(o[0], o[1], o[2], o[3], o[4], o[5]);
        // Kinds on opposite sides need the same rotations here, because their difference is
        // already in the recorded limits.
        if (kind == 1 || kind == 4 || kind == 2 || kind == 5) glRotated(-90, 1, 0, 0);
        if (kind == 2 || kind == 5) glRotated(-90, 0, 0, 1);
        if (kind >= 7) look();
    }
    glMatrixMode(GL_MODELVIEW);
}

void OGL_setWMPaintMode(int on) { g_viewing.repaint = on; }

void OGL_updateBoxCorners() {
    const ViewState &vs = view_state();
    // The three bits of k choose the lowest or highest x, y and z: corner 5 (binary 101) has the
    // highest x, the lowest y and the highest z.
    for (int k = 0; k < 8; ++k) {
        g_viewing.box_corners[k][0] = (k & 1) ? vs.box_max[0] : vs.box_min[0];
        g_viewing.box_corners[k][1] = (k & 2) ? vs.box_max[1] : vs.box_min[1];
        g_viewing.box_corners[k][2] = (k & 4) ? vs.box_max[2] : vs.box_min[2];
    }
}

// The distances are in model units, and the caller multiplies them by N. With the eye at height 10
// above the focus at the origin and a box from -1 to 1, the results are 9 and 11. If eye and focus
// coincide the axis is zero and both results are 0.
void OGL_depthRange(double *nearest, double *farthest) {
    const ViewParameters &v = view_parameters();
    double axis[3] = {v.focus[0] - v.eye[0], v.focus[1] - v.eye[1], v.focus[2] - v.eye[2]};
    unit(axis);
    *nearest = 1e20;
    *farthest = 0;
    for (const auto &c : g_viewing.box_corners) {
        // The distance from the eye to the corner's foot on the view axis.
        const double d = std::fabs((c[0] - v.eye[0]) * axis[0] + (c[1] - v.eye[1]) * axis[1] + (c[2] - v.eye[2]) * axis[2]);
        *nearest = std::min(*nearest, d);
        *farthest = std::max(*farthest, d);
    }
}

void OGL_vane() {
    OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("OGL_vane called ...\n");
    if (!ogl_context_current()) return;
    // The vane gets a square of 150 pixels that ends at the recorded width: a width of 1000 puts
    // its left edge at 850.
    glViewport(g_viewing.viewport[2] - 150, 0, 150, 150);
    g_viewing.near_value = 1;
    g_viewing.far_value = 3.0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const int kind = g_viewing.last_kind;
    static const double kEyes[4][3] = {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
    switch (kind) {
        case 1: glOrtho(-1, 1, -1, 1, 3, -3); glRotated(-90, 1, 0, 0); break;
        case 2: glOrtho(-1, 1, -1, 1, 3, -3); glRotated(90, 0, 0, 1); glRotated(90, 0, 1, 0); break;
        case 3: glOrtho(-1, 1, -1, 1, 3, -3); glRotated(180, 1, 0, 0); break;
        // The limits stay at -1 to 1 here, so a view from the opposite side comes from the
        // rotations instead of swapped sides: kind 4 ends with -x to the right and z up.
        case 4: glOrtho(-1, 1, -1, 1, 3, -3); glRotated(180, 0, 0, 1); glRotated(90, 1, 0, 0); break;
        case 5: glOrtho(-1, 1, -1, 1, 3, -3); glRotated(-90, 1, 0, 0); glRotated(-90, 0, 0, 1); break;
        case 6: glOrtho(-1, 1, -1, 1, 3, -3); break;
        case 7:
        case 8:
        case 9:
        case 10: {
            // These eyes are the exact opposites of the directions OGL_setViewing uses for the
            // same kinds, so looking at the origin gives the same line of sight.
            const double *e = kEyes[kind - 7];
            glOrtho(-1, 1, -1, 1, -3, 3);
            gluLookAt(e[0], e[1], e[2], 0, 0, 0, 0, 0, 1);
            break;
        }
        default: {
            // The other kinds take the direction from the recorded camera. The distance of the eye
            // does not matter in a parallel projection, so only the unit direction is used.
            double u[3] = {g_viewing.centre[0] - g_viewing.eye[0], g_viewing.centre[1] - g_viewing.eye[1],
                           g_viewing.centre[2] - g_viewing.eye[2]};
            unit(u);
            glOrtho(-1, 1, -1, 1, -3, 3);
            gluLookAt(-2 * u[0], -2 * u[1], -2 * u[2], 2 * u[0], 2 * u[1], 2 * u[2], 0, 0, 1);
            break;
        }
    }
    glMatrixMode(GL_MODELVIEW);
    const int pen = pen_state().current_colour;
    float c[3];
    ogl_pen_rgb(pen, c);
    {
        // The object ends with this block, so lighting, clip planes and polygon modes are back
        // before the model's view is set again.
        PlainDrawing plain;
        glLineWidth(1);
        glColor3f(c[0] * 0.5f, c[1] * 0.5f, c[2] * 0.5f);
        ogl_begin(GL_LINES);
        for (int axis = 0; axis < 3; ++axis) {
            double tip[3] = {0, 0, 0};
            tip[axis] = 0.75;
            glVertex3d(0, 0, 0);
            glVertex3dv(tip);
        }
        ogl_end();
        for (int axis = 0; axis < 3; ++axis) {
            const int a = (axis + 1) % 3, b = (axis + 2) % 3;
            ogl_begin(GL_TRIANGLE_FAN);
            double p[3] = {0, 0, 0};
            p[axis] = 0.75;
            glVertex3dv(p);
            // The 13 ring points from 360 down to 0 begin and end at the same angle, which closes
            // the cone around its tip.
            for (int deg = 360; deg >= 0; deg -= 30) {
                double q[3] = {0, 0, 0};
                q[axis] = 0.5625;
                q[a] = 0.05 * std::cos(deg * kTableRadiansPerDegree);
                q[b] = 0.05 * std::sin(deg * kTableRadiansPerDegree);
                glVertex3dv(q);
            }
            ogl_end();
        }
        // Shafts and cones use half the pen's brightness and the letters all of it. The colour
        // must be set before glRasterPos3dv, which fixes it for the bitmaps.
        glColor3f(c[0], c[1], c[2]);
        static const char *const kLetters[3] = {"X", "Y", "Z"};
        for (int axis = 0; axis < 3; ++axis) {
            double p[3] = {0, 0, 0};
            p[axis] = 0.75;
            glRasterPos3dv(p);
            ogl_call_bitmap_glyphs(kLetters[axis], 1);
        }
        glFlush();
    }
    // During a repaint the recorded view is loaded again; otherwise the view is worked out anew
    // from the current parameters.
    if (g_viewing.repaint)
        OGL_setViewingWMPAINT();
    else
        OGL_setViewing(kind);
}

void OGL_setGradientBackground() {
    if (ogl_state().debug_gl) vel_printf("The OGL_setGradientBackground function is called.\n");
    if (!ogl_context_current()) return;
    float bottom[3], top[3];
    ogl_pen_rgb(0, bottom);
    // A negative first component means that no gradient is set, and the top then takes the
    // background pen as well.
    if (g_viewing.gradient_rgb[0] < 0) {
        std::copy(bottom, bottom + 3, top);
    } else {
        for (int i = 0; i < 3; ++i) top[i] = float(g_viewing.gradient_rgb[i]) / 255.0f;
    }
    const int *vp = g_viewing.viewport;
    glViewport(vp[0], vp[1], vp[2], vp[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The four corners fill the viewport as long as the model-view matrix is the identity. The
    // projection is left like this, so the caller has to set the view again before it draws the
    // model.
    glOrtho(-1, 1, -1, 1, 1, -1);
    glMatrixMode(GL_MODELVIEW);
    PlainDrawing plain;
    // With the depth test off no depth is written either, so whatever is drawn next covers the
    // background at any distance.
    glDisable(GL_DEPTH_TEST);
    ogl_begin(GL_POLYGON);
    glColor3fv(bottom);
    glVertex2d(-1, -1);
    glVertex2d(1, -1);
    glColor3fv(top);
    glVertex2d(1, 1);
    glVertex2d(-1, 1);
    ogl_end();
    glFlush();
    glEnable(GL_DEPTH_TEST);
}

namespace {
struct Overlay {
    GLint draw_buffer = GL_FRONT, depth_function = GL_LEQUAL;
    GLboolean lighting = GL_FALSE;
    GLint viewport[4] = {0, 0, 1, 1};
};
// There is only one saved state, so each OGL_beginOverlay needs its OGL_endOverlay before the next
// begins.
Overlay g_overlay;
}  // namespace

// Makes no test for a context of its own; the callers do that first.
void OGL_beginOverlay(int pen_choice) {
    glGetIntegerv(GL_DRAW_BUFFER, &g_overlay.draw_buffer);
    glGetIntegerv(GL_DEPTH_FUNC, &g_overlay.depth_function);
    glGetIntegerv(GL_VIEWPORT, g_overlay.viewport);
    g_overlay.lighting = glIsEnabled(GL_LIGHTING);
    glDepthFunc(GL_ALWAYS);
    glDisable(GL_LIGHTING);
    // Drawing goes straight to the front buffer, so the cursor shows at once without a buffer swap
    // and the finished picture in the back buffer stays untouched.
    glDrawBuffer(GL_FRONT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    int width = 0, height = 0;
    ogl_context_size(&width, &height);
    glViewport(0, 0, width, height);
    // One unit is one pixel, and y runs down from the top edge, as window coordinates do.
    glOrtho(0, width, height, 0, -1, 1);
    glEnable(GL_COLOR_LOGIC_OP);
    // Drawing the same figure a second time restores the pixels below it, so a cursor is erased by
    // repeating the call.
    glLogicOp(GL_XOR);
    // The cursor pen (choice 0) or the rubber-band pen (choice 1) against the background.
    const PenState &p = pen_state();
    float c[3], background[3];
    ogl_pen_rgb(pen_choice ? p.rubber_colour : p.cursor_colour, c);
    ogl_pen_rgb(0, background);
    auto x = [](float a, float b) { return float(int(a * 255.0f + 0.5f) ^ int(b * 255.0f + 0.5f)) / 255.0f; };
    // XOR with the background cancels out on the screen. For a pen value of 255 on a background of
    // 51 the colour sent is 204, and 204 XOR 51 gives 255 again; over other colours the result
    // differs from the pen.
    glColor3f(x(c[0], background[0]), x(c[1], background[1]), x(c[2], background[2]));
}

void OGL_endOverlay() {
    glFlush();
    glDisable(GL_COLOR_LOGIC_OP);
    // Undoes the pushes of OGL_beginOverlay and leaves the model-view matrix current, as the rest
    // of the renderer expects.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    if (g_overlay.lighting) glEnable(GL_LIGHTING);
    glDepthFunc(GLenum(g_overlay.depth_function));
    glDrawBuffer(GLenum(g_overlay.draw_buffer));
    const GLint *v = g_overlay.viewport;
    glViewport(v[0], v[1], v[2], v[3]);
}

void OGL_cursorLine(int x1, int y1, int x2, int y2, int pen_choice) {
    if (ogl_state().debug_gl) vel_printf("OGL_cursorLine drawing a cursor ...\n");
    if (!ogl_context_current()) return;
    OGL_beginOverlay(pen_choice);
    glLineWidth(1);
    ogl_begin(GL_LINES);
    // The half moves the ends from pixel edges to pixel centres.
    glVertex2d(x1 + 0.5, y1 + 0.5);
    glVertex2d(x2 + 0.5, y2 + 0.5);
    ogl_end();
    OGL_endOverlay();
}

void OGL_drawCursorBox(int a, int b, int c, int d) {
    // The sides run round the box, each starting where the one before ended. OpenGL leaves out the
    // end pixel of a line, so a corner is not drawn twice, which would erase it under XOR.
    OGL_cursorLine(a, b, c, b, 0);
    OGL_cursorLine(c, b, c, d, 0);
    OGL_cursorLine(c, d, a, d, 0);
    OGL_cursorLine(a, d, a, b, 0);
}

void OGL_drawCursorCircle(int x, int y, int px, int py) {
    if (!ogl_context_current()) return;
    // The second point only gives the radius: one lying 3 across and 4 down from the centre gives
    // 5.
    const double r = std::hypot(double(px - x), double(py - y));
    OGL_beginOverlay(0);
    ogl_begin(GL_LINE_STRIP);
    glVertex2i(x, int(y + r));
    for (float t = 0.0f; t <= 6.28318f; t += 0.01f) glVertex2i(int(x + r * std::sin(t)), int(y + r * std::cos(t)));
    ogl_end();
    OGL_endOverlay();
}

// The switch and the planes are stored even without a context. Without new_planes the former
// planes stay in force.
void OGL_setClipPlanes(int clipping, int new_planes, int count, const double values[24]) {
    g_viewing.clipping = clipping;
    if (new_planes) {
        const double N = ogl_state().normalize;
        g_viewing.plane_count = 1;
        for (int p = 0; p < 6; ++p) {
            // count is the number of values, four to a plane, and the first plane is taken
            // whatever it is. With 8 values planes 0 and 1 are read and the loop ends at p = 2.
            if (p > 0 && count <= 4 * p) break;
            for (int i = 0; i < 3; ++i) g_viewing.planes[p][i] = values[4 * p + i];
            // The fourth value is the distance at which the plane lies, so it changes sign in the
            // OpenGL equation and is multiplied by N. The values 0, 0, 1, 5 with N = 0.1 become 0,
            // 0, 1, -0.5, which keeps points from z = 5 upwards.
            g_viewing.planes[p][3] = -values[4 * p + 3] * N;
            g_viewing.plane_count = p + 1;
        }
    }
    if (ogl_state().debug_gl) vel_printf("The glClear function clears buffers within the viewport\n");
    if (!ogl_context_current()) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    OGL_setGradientBackground();
    // The background has replaced the projection, so the view has to be set again before the lists
    // are replayed.
    OGL_setViewing(g_viewing.last_kind);
    if (clipping)
        OGL_enableClipPlanes();
    else
        OGL_disableClipPlanes();
    ogl_replay_and_finish(0);
}

void OGL_enableClipPlanes() {
    glMatrixMode(GL_MODELVIEW);
    for (int p = 0; p < g_viewing.plane_count; ++p) {
        // OpenGL transforms the equation by the model-view matrix of this moment, so that matrix
        // must be the one the model points are given in.
        glClipPlane(GLenum(GL_CLIP_PLANE0 + p), g_viewing.planes[p]);
        glEnable(GLenum(GL_CLIP_PLANE0 + p));
    }
}

void OGL_disableClipPlanes() {
    // All six are switched off whatever the plane count, so planes left from a longer list go too.
    for (int p = 0; p < 6; ++p) glDisable(GLenum(GL_CLIP_PLANE0 + p));
}
