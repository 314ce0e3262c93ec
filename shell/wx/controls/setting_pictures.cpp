// Pictures named by settings.
#include "shell/wx/controls/setting_pictures.h"

#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>
#include <string>

#include "kernel/state/settings.h"
#include "shell/core/text/expand_path.h"

// Turns a setting into a square bitmap in stages: expand the path, find the file, load it, scale
// it. A failure at any stage returns an invalid bitmap, so callers test IsOk().
wxBitmap setting_picture(const char *setting, int size) {
    char *name = vel_getenv(setting);
    std::string file;
    if (name) {
        char buffer[2048];
        if (shell_expand_path(name, buffer, sizeof buffer)) file = buffer;
    }
    // The value is freed here on every path; free accepts null.
    std::free(name);
    if (file.empty() || !wxFileExists(wxString::FromUTF8(file))) return wxBitmap();
    wxInitAllImageHandlers();
    wxImage picture;
    {
        wxLogNull quiet;  // a file that does not load says nothing here
        if (!picture.LoadFile(wxString::FromUTF8(file))) return wxBitmap();
    }
    // Proportions are not kept: 64 x 32 at size 16 becomes 16 x 16.
    return wxBitmap(picture.Scale(size, size, wxIMAGE_QUALITY_HIGH));
}
