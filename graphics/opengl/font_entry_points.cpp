// The FreeType and fontconfig entry points the OpenGL texts call (a glyph's
// outline from the font fontconfig matches), each a forwarder to the same
// function of the libraries, loaded when the first text is drawn with
// OpenGL rather than when the program starts. The program links neither
// library itself, so a file calling an entry point missing here fails to
// link: add its line (the prototype as the libraries' headers declare it).
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/lazy_library.h"

namespace {

// Kept past the program's static objects: windows destroyed at exit
// still free their surfaces through it.
LazyLibrary &font_libraries() {
    static LazyLibrary *const libraries = new LazyLibrary{"libfreetype.so.6", "libfontconfig.so.1"};
    return *libraries;
}

}  // namespace

VELKO_LAZY_ENTRY(font_libraries(), FT_Error, FT_Done_Face, (FT_Face face), (face))
VELKO_LAZY_ENTRY(font_libraries(), FT_Error, FT_Done_FreeType, (FT_Library library), (library))
VELKO_LAZY_ENTRY(font_libraries(), FT_UInt, FT_Get_Char_Index, (FT_Face face, FT_ULong charcode), (face, charcode))
VELKO_LAZY_ENTRY(font_libraries(), FT_Error, FT_Init_FreeType, (FT_Library *alibrary), (alibrary))
VELKO_LAZY_ENTRY(font_libraries(), FT_Error, FT_Load_Glyph, (FT_Face face, FT_UInt glyph_index, FT_Int32 load_flags), (face, glyph_index, load_flags))
VELKO_LAZY_ENTRY(font_libraries(), FT_Error, FT_New_Face, (FT_Library library, const char* filepathname, FT_Long face_index, FT_Face *aface), (library, filepathname, face_index, aface))
VELKO_LAZY_ENTRY(font_libraries(), FT_Error, FT_Outline_Decompose, (FT_Outline* outline, const FT_Outline_Funcs* func_interface, void* user), (outline, func_interface, user))
VELKO_LAZY_ENTRY(font_libraries(), FT_Error, FT_Set_Pixel_Sizes, (FT_Face face, FT_UInt pixel_width, FT_UInt pixel_height), (face, pixel_width, pixel_height))
VELKO_LAZY_ENTRY(font_libraries(), FcBool, FcConfigSubstitute, (FcConfig *config, FcPattern *p, FcMatchKind kind), (config, p, kind))
VELKO_LAZY_ENTRY(font_libraries(), void, FcDefaultSubstitute, (FcPattern *pattern), (pattern))
VELKO_LAZY_ENTRY(font_libraries(), FcPattern *, FcFontMatch, (FcConfig *config, FcPattern *p, FcResult *result), (config, p, result))
VELKO_LAZY_ENTRY(font_libraries(), FcBool, FcInit, (void), ())
VELKO_LAZY_ENTRY(font_libraries(), FcPattern *, FcNameParse, (const FcChar8 *name), (name))
VELKO_LAZY_ENTRY(font_libraries(), void, FcPatternDestroy, (FcPattern *p), (p))
VELKO_LAZY_ENTRY(font_libraries(), FcResult, FcPatternGetInteger, (const FcPattern *p, const char *object, int n, int *i), (p, object, n, i))
VELKO_LAZY_ENTRY(font_libraries(), FcResult, FcPatternGetString, (const FcPattern *p, const char *object, int n, FcChar8 **s), (p, object, n, s))
