// Bar and menu images with their transparency colour.
#include "shell/wx/controls/bar_images.h"
#include "platform/path_resolver.h"
#include "platform/shipped_files.h"

#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>

#include "kernel/file_layer/file_names.h"
#include "kernel/state/settings.h"
#include "shell/core/bars/toolbar_rules.h"

namespace {

// The bound is inclusive: with tolerance 7, 100 and 107 are near and 100 and 108 are not.
bool near(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }

}  // namespace

wxBitmap load_bar_image(const std::string &file, int width, int height, bool corner) {
    if (file.empty()) return wxBitmap();
    // The PNG handler stands for the whole set: if it is missing, none have been registered yet
    // and LoadFile could not read such formats.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    // Silences the toolkit's error messages until the function returns; the invalid bitmap is how
    // the caller learns of a failure.
    wxLogNull quiet;
    wxImage image;
    const bool icon = file.find(".ico") != std::string::npos;
    // An image of the shipped menus and toolbar is named relative to the
    // program's share/velko folder; a user's file of that name comes first.
    std::string host = velko::layer_host_path(file);
    if (!velko::path_exists(host) && file[0] != '/') {
        const std::string shipped = velko::shipped_file(file);
        if (!shipped.empty()) host = shipped;
    }
    const wxString path = wxString::FromUTF8(host);
    if (!image.LoadFile(path, icon ? wxBITMAP_TYPE_ICO : wxBITMAP_TYPE_ANY) || !image.IsOk()) return wxBitmap();
    if (!icon) {
        const uint32_t t = transparency_colour(setting_text_or("BITMAP_TRANSPARENCY_COLOR", "", 64));
        // Red is in the lowest byte, then green, then blue: 0x0000FF is pure red, not blue.
        const int tr = int(t & 0xFF), tg = int((t >> 8) & 0xFF), tb = int((t >> 16) & 0xFF);
        const bool has_corner = corner && image.GetWidth() > 1 && image.GetHeight() > 1;
        // Without a usable corner the channels are -100, which no value from 0 to 255 comes within
        // 7 of, so the corner test never matches.
        const int cr = has_corner ? image.GetRed(1, 1) : -100, cg = has_corner ? image.GetGreen(1, 1) : -100,
                  cb = has_corner ? image.GetBlue(1, 1) : -100;
        // SetAlpha needs an alpha channel. One that the file brought along is kept, and only
        // matching pixels are changed.
        if (!image.HasAlpha()) image.InitAlpha();
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
                if ((r == tr && g == tg && b == tb) || (near(r, cr, 7) && near(g, cg, 7) && near(b, cb, 7)))
                    image.SetAlpha(x, y, 0);
            }
    }
    // Scaling comes after the colours are made transparent. Done first, it would blend edge pixels
    // with the transparency colour, and the exact comparison would miss them.
    if (width > 0 && height > 0 && (image.GetWidth() != width || image.GetHeight() != height))
        image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}
