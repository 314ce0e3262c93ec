// Glyph lists from FreeType and the two text tables of the OpenGL renderer.
#include "graphics/opengl/ogl_texts.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstring>
#include <vector>

#include "graphics/opengl/ogl_context.h"
#include "graphics/opengl/ogl_lights.h"
#include "graphics/opengl/ogl_state.h"
#include "graphics/opengl/ogl_viewing.h"
#include "kernel/containers/bits.h"
#include "kernel/messages/output.h"

namespace {

// Turns font glyphs into OpenGL display lists and draws stored texts with them. A Face finds and
// opens a font through fontconfig and FreeType; its glyphs become bitmap lists or, by way of
// Contours and the GLU tessellator, filled polygons. Texts are queued in the two tables of g_texts
// and drawn together by OGL_displayAnnots, which needs the lists to exist by then. Outline entries
// stay until their item is forgotten or the table is cleared, and bitmap entries stay until their
// table is cleared.
constexpr int kBitmapPixels = 13;  // the text cell height of the device font

struct OutlineText {
    double position[3] = {0, 0, 0};
    // An item_id of -1 marks a free entry, which a later add may take over.
    int length = 0, pen = 0, item_id = -1, slot = 1, line = 0;
    unsigned char view_mask[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    double height = 1, width_factor = 1, angle = 0;
    char text[kTextChars + 1] = "";
};

struct BitmapText {
    double position[3] = {0, 0, 0};
    int length = 0, pen = 0;
    char text[kTextChars + 1] = "";
};

struct TextState {
    std::vector<OutlineText> outline;  // grows by 256 entries
    int outline_count = 0;
    std::vector<BitmapText> bitmap;
    // Indexed by the slot number itself, from 1 to kFontSlots; element 0 is not used.
    int slot_loaded[kFontSlots + 1] = {};
};

TextState g_texts;

// The file and face index fontconfig matches for a pattern.
bool match_font(const char *pattern, std::string *file, int *index) {
    if (!FcInit()) return false;
    FcPattern *p = FcNameParse(reinterpret_cast<const FcChar8 *>(pattern));
    if (!p) return false;
    // Both substitutions have to come before FcFontMatch, which expects a pattern already
    // completed by the configuration and the defaults.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result;
    FcPattern *m = FcFontMatch(nullptr, p, &result);
    FcPatternDestroy(p);
    if (!m) return false;
    FcChar8 *name = nullptr;
    bool ok = FcPatternGetString(m, FC_FILE, 0, &name) == FcResultMatch;
    // The string belongs to the matched pattern, so it is copied before that pattern is destroyed.
    if (ok) *file = reinterpret_cast<const char *>(name);
    if (FcPatternGetInteger(m, FC_INDEX, 0, index) != FcResultMatch) *index = 0;
    FcPatternDestroy(m);
    return ok;
}

// A FreeType face opened for a pattern; closed with its library.
struct Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string file;
    explicit Face(const char *pattern) {
        int index = 0;
        // Any failure leaves face null, which is the one thing callers test before they use the
        // font.
        if (!match_font(pattern, &file, &index) || FT_Init_FreeType(&library)) return;
        if (FT_New_Face(library, file.c_str(), index, &face)) face = nullptr;
    }
    ~Face() {
        // The face belongs to the library, so it has to be closed first.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
    Face(const Face &) = delete;
    Face &operator=(const Face &) = delete;
};

// Outline decomposition into flat contours (curves cut into 8 pieces).
struct Contours {
    std::vector<std::vector<double>> loops;  // x, y, 0 per point
    double scale = 1.0;
    // The last point is kept in unscaled font units, because the curve callbacks mix it with
    // control points that FreeType also gives unscaled. Only the stored points are multiplied by
    // scale.
    double last[2] = {0, 0};
    void add(double x, double y) {
        loops.back().insert(loops.back().end(), {x * scale, y * scale, 0.0});
        last[0] = x;
        last[1] = y;
    }
};

int move_to(const FT_Vector *to, void *user) {
    auto *c = static_cast<Contours *>(user);
    // Each contour starts a new loop here; the other callbacks append to the last loop and rely on
    // this one having run first.
    c->loops.emplace_back();
    c->add(double(to->x), double(to->y));
    return 0;
}
int line_to(const FT_Vector *to, void *user) {
    static_cast<Contours *>(user)->add(double(to->x), double(to->y));
    return 0;
}
int conic_to(const FT_Vector *control, const FT_Vector *to, void *user) {
    auto *c = static_cast<Contours *>(user);
    const double x0 = c->last[0], y0 = c->last[1];
    // The start point is already in the loop, so the steps run from 1 to 8, and step 8 lands
    // exactly on the end point. With x0 = 0 and both the control and the end at 100, step 4 (t =
    // 0.5) gives 0 + 50 + 25 = 75.
    for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0, u = 1 - t;
        c->add(u * u * x0 + 2 * u * t * control->x + t * t * to->x, u * u * y0 + 2 * u * t * control->y + t * t * to->y);
    }
    return 0;
}
int cubic_to(const FT_Vector *c1, const FT_Vector *c2, const FT_Vector *to, void *user) {
    auto *c = static_cast<Contours *>(user);
    const double x0 = c->last[0], y0 = c->last[1];
    for (int i = 1; i <= 8; ++i) {
        const double t = i / 8.0, u = 1 - t;
        c->add(u * u * u * x0 + 3 * u * u * t * c1->x + 3 * u * t * t * c2->x + t * t * t * to->x,
               u * u * u * y0 + 3 * u * u * t * c1->y + 3 * u * t * t * c2->y + t * t * t * to->y);
    }
    return 0;
}

// Goes through ogl_begin so that tessellated blocks are counted too. The counting happens while
// the list is compiled, not when it is replayed.
void GLAPIENTRY glyph_begin(GLenum type) { ogl_begin(type); }
void GLAPIENTRY glyph_end() { ogl_end(); }
void GLAPIENTRY glyph_vertex(void *data) { glVertex3dv(static_cast<const double *>(data)); }
void GLAPIENTRY glyph_combine(GLdouble coords[3], void *[4], GLfloat[4], void **out, void *user) {
    // GLU makes a new vertex where contours cross and uses its address until the polygon ends, so
    // the point is stored in a container that outlives the tessellation.
    auto *extra = static_cast<std::vector<std::vector<double>> *>(user);
    extra->push_back({coords[0], coords[1], coords[2]});
    *out = extra->back().data();
}

// One outline glyph, one em high, followed by its advance.
void compile_outline_glyph(FT_Face face, unsigned code, GLuint list) {
    glNewList(list, GL_COMPILE);
    const FT_UInt glyph = FT_Get_Char_Index(face, code);
    if (code >= 32 && glyph && !FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) &&
        face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        Contours c;
        // FT_LOAD_NO_SCALE delivers font units. In a font with 2048 units per em, a point at 1024
        // becomes 0.5.
        c.scale = 1.0 / face->units_per_EM;
        FT_Outline_Funcs funcs = {move_to, line_to, conic_to, cubic_to, 0, 0};
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &c);
        std::vector<std::vector<double>> extra;
        extra.reserve(4096);  // combine vertices keep their addresses
        GLUtesselator *tess = gluNewTess();
        gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void(GLAPIENTRY *)()>(glyph_begin));
        gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void(GLAPIENTRY *)()>(glyph_end));
        gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<void(GLAPIENTRY *)()>(glyph_vertex));
        // The DATA form of the callback receives the pointer given to gluTessBeginPolygon; that is
        // how glyph_combine reaches extra.
        gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(GLAPIENTRY *)()>(glyph_combine));
        // With the nonzero rule overlapping contours of one glyph stay filled, while inner
        // contours running the other way become holes.
        gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
        gluTessNormal(tess, 0, 0, 1);
        gluTessBeginPolygon(tess, &extra);
        for (auto &loop : c.loops) {
            // Nine numbers are three points; a shorter loop encloses no area.
            if (loop.size() < 9) continue;
            gluTessBeginContour(tess);
            // The same address serves as the coordinates and as the vertex data handed back to
            // glyph_vertex, so the loops must not be changed until the polygon has ended.
            for (size_t i = 0; i + 2 < loop.size(); i += 3) gluTessVertex(tess, &loop[i], &loop[i]);
            gluTessEndContour(tess);
        }
        gluTessEndPolygon(tess);
        gluDeleteTess(tess);
    }
    double advance = 0.5;
    // The glyph is loaded again since the outline branch may have been skipped, as for codes below
    // 32. Without a glyph the advance stays half an em.
    if (glyph && !FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE))
        advance = double(face->glyph->advance.x) / face->units_per_EM;
    // The translation stays in the current matrix after the list, which places the next glyph of
    // the string. The caller has to push and pop the matrix around a text.
    glTranslated(advance, 0, 0);
    glEndList();
}

void copy_text(char out[kTextChars + 1], const char *text, int length, int *kept) {
    *kept = std::clamp(length, 0, kTextChars);
    std::memcpy(out, text, size_t(*kept));
    out[*kept] = '\0';
}

}  // namespace

int ogl_build_bitmap_glyphs() {
    Face f("monospace");
    if (!f.face || FT_Set_Pixel_Sizes(f.face, 0, kBitmapPixels)) return 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (unsigned code = 0; code < 256; ++code) {
        // List name 0 is not valid in OpenGL, so the names are the codes plus one.
        glNewList(code + 1, GL_COMPILE);
        const FT_UInt glyph = FT_Get_Char_Index(f.face, code);
        if (code >= 32 && glyph && !FT_Load_Glyph(f.face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) &&
            f.face->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            const FT_Bitmap &b = f.face->glyph->bitmap;
            const int pitch = std::abs(b.pitch), rows = int(b.rows);
            // glBitmap reads rows from the bottom up.
            std::vector<GLubyte> bits(size_t(pitch) * size_t(rows));
            for (int r = 0; r < rows; ++r)
                std::memcpy(&bits[size_t(rows - 1 - r) * size_t(pitch)], b.buffer + size_t(r) * size_t(pitch), size_t(pitch));
            const float xorig = float(-f.face->glyph->bitmap_left);
            // The origin is counted from the bottom row. A glyph of 10 rows whose top lies 8 above
            // the baseline gets 10 - 8 = 2, so two rows hang below the baseline.
            const float yorig = float(rows - f.face->glyph->bitmap_top);
            // FreeType gives the advance in 1/64 pixel: 512 moves the raster position by 8 pixels.
            glBitmap(GLsizei(b.width), rows, xorig, yorig, float(f.face->glyph->advance.x) / 64.0f, 0,
                     bits.empty() ? nullptr : bits.data());
        } else {
            // A code without a usable glyph draws nothing but still moves the raster position by
            // half the cell height, 13 / 2 = 6.5 pixels.
            glBitmap(0, 0, 0, 0, float(kBitmapPixels) / 2.0f, 0, nullptr);
        }
        glEndList();
    }
    return 1;
}

void ogl_call_bitmap_glyphs(const char *text, int length) {
    glListBase(0);
    std::vector<GLuint> names;
    // The cast to unsigned char keeps codes above 127 positive: code 233 calls list 234, where a
    // signed char would give a wrong name.
    for (int i = 0; i < length; ++i) names.push_back(GLuint(static_cast<unsigned char>(text[i])) + 1);
    glCallLists(GLsizei(names.size()), GL_UNSIGNED_INT, names.data());
}

// Returns 0 for a slot out of range, without a context or without a face, and a later call may try
// again. It must not run while another display list is being compiled, because glNewList cannot be
// nested.
int OGL_loadFontOutlines(int slot) {
    if (slot < 1 || slot > kFontSlots) return 0;
    if (g_texts.slot_loaded[slot]) return 1;
    if (!ogl_context_current()) return 0;
    Face f("sans-serif");
    if (!f.face) return 0;
    // Slot 1 starts at 257, right after the bitmap lists, and slot 2 at 513, so the ranges never
    // overlap.
    const GLuint base = GLuint(slot) * 256 + 1;
    for (unsigned code = 0; code < 256; ++code) compile_outline_glyph(f.face, code, base + code);
    g_texts.slot_loaded[slot] = 1;
    return 1;
}

int ogl_font_slot_loaded(int slot) { return slot >= 1 && slot <= kFontSlots && g_texts.slot_loaded[slot]; }

void OGL_deleteFontLists() {
    for (int slot = 1; slot <= kFontSlots; ++slot) {
        if (!g_texts.slot_loaded[slot]) continue;
        if (ogl_context_current()) glDeleteLists(GLuint(slot) * 256 + 1, 256);
        g_texts.slot_loaded[slot] = 0;
    }
    // Partition lists are marked as changed along with the fonts, and the outline texts go as
    // well, so items have to add their texts again.
    ogl_state().partition_lists_changed = 1;
    ogl_outline_texts_clear();
}

void OGL_addOutlineText(int slot, const double position[3], const char *text, int length, int pen, double height,
                        double width_factor, double angle, int item_id, const unsigned char view_mask[4], int line) {
    // The first text of an item and line wins. To change a text, its item has to be forgotten
    // first, or the new one is ignored.
    for (int i = 0; i < g_texts.outline_count; ++i)
        if (g_texts.outline[size_t(i)].item_id == item_id && g_texts.outline[size_t(i)].line == line) return;
    int index = -1;
    // Entries freed by OGL_forgetTextObject are used again before the table grows.
    for (int i = 0; i < g_texts.outline_count && index < 0; ++i)
        if (g_texts.outline[size_t(i)].item_id < 0) index = i;
    if (index < 0) {
        if (g_texts.outline_count == int(g_texts.outline.size())) g_texts.outline.resize(g_texts.outline.size() + 256);
        index = g_texts.outline_count++;
    }
    OutlineText &e = g_texts.outline[size_t(index)];
    std::copy(position, position + 3, e.position);
    copy_text(e.text, text, length, &e.length);
    e.pen = pen;
    e.slot = slot;
    std::memcpy(e.view_mask, view_mask, 4);
    e.item_id = item_id;
    e.line = line;
    e.height = height;
    e.width_factor = width_factor;
    e.angle = angle;
    // The result is not checked here; OGL_displayAnnots passes over entries whose slot is not
    // loaded.
    OGL_loadFontOutlines(slot);
}

void OGL_addBitmapText(const double position[3], const char *text, int length, int pen) {
    if (int(g_texts.bitmap.size()) >= kBitmapTexts) return;
    BitmapText e;
    std::copy(position, position + 3, e.position);
    copy_text(e.text, text, length, &e.length);
    e.pen = pen;
    g_texts.bitmap.push_back(e);
}

void OGL_forgetTextObject(int item_id) {
    for (int i = 0; i < g_texts.outline_count; ++i)
        if (g_texts.outline[size_t(i)].item_id == item_id) g_texts.outline[size_t(i)].item_id = -1;
}

int OGL_hasOutlineText(int item_id, int slot) {
    for (int i = 0; i < g_texts.outline_count; ++i) {
        const OutlineText &e = g_texts.outline[size_t(i)];
        if (e.item_id == item_id && e.slot == slot) return 1;
    }
    return 0;
}

// Counts the entries in use up to the highest one, including those freed but not yet taken again.
int OGL_getOutlineTextCount() { return g_texts.outline_count; }

void OGL_displayAnnots() {
    const OglState &s = ogl_state();
    if (s.debug_gl) vel_printf("OGL_displayAnnots.\n");
    if (!ogl_context_current()) return;
    // The perspective view has kind 0 but is tested as bit 12 of the view mask.
    const int kind = ogl_current_viewing_kind() == 0 ? 12 : ogl_current_viewing_kind();
    const double N = s.normalize;
    for (int i = 0; i < g_texts.outline_count; ++i) {
        const OutlineText &e = g_texts.outline[size_t(i)];
        if (e.item_id <= 0 || !ibtest(e.view_mask, kind) || !ogl_font_slot_loaded(e.slot)) continue;
        // OpenGL returns two values here, front and back. Both are put back after the text, which
        // has to be filled even when the model is drawn as lines.
        GLint modes[2];
        glGetIntegerv(GL_POLYGON_MODE, modes);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glPushMatrix();
        glTranslated(e.position[0] * N, e.position[1] * N, e.position[2] * N);
        glRotated(e.angle, 0, 0, 1);
        // The width is a factor of the height: height 2 and factor 0.5 with N = 1 scale the glyphs
        // by 1 across and 2 up.
        const double h = e.height * N, w = e.width_factor * e.height * N;
        glScaled(w, h, w);
        OGL_setFillColour(e.pen);
        // The glyphs lie in their own plane, lit from its front.
        glNormal3d(0, 0, 1);
        // The characters are passed as unsigned bytes and added to the base: in slot 1 the code 65
        // calls list 257 + 65 = 322.
        glListBase(GLuint(e.slot) * 256 + 1);
        glCallLists(e.length, GL_UNSIGNED_BYTE, e.text);
        glListBase(0);
        glPopMatrix();
        glPolygonMode(GL_FRONT, GLenum(modes[0]));
        glPolygonMode(GL_BACK, GLenum(modes[1]));
    }
    for (const BitmapText &e : g_texts.bitmap) {
        if (e.length <= 0) continue;
        // The colour has to be set before glRasterPos3d, which takes the current colour over for
        // the bitmaps that follow.
        OGL_setTextColour(e.pen);
        glRasterPos3d(e.position[0] * N, e.position[1] * N, e.position[2] * N);
        ogl_call_bitmap_glyphs(e.text, e.length);
    }
}

void ogl_outline_texts_clear() {
    g_texts.outline.clear();
    g_texts.outline_count = 0;
}

void ogl_bitmap_texts_clear() { g_texts.bitmap.clear(); }

void ogl_texts_clear() {
    ogl_outline_texts_clear();
    ogl_bitmap_texts_clear();
}
