// The graphics layer's font dialog on wxFontDialog.
#include "shell/wx/dialogs/font_dialog.h"

#include <wx/app.h>
#include <wx/fontdlg.h>

// Translates the description into a wxFont, runs the chooser and translates the answer back.
// Nothing is written to chosen unless the user confirms a valid font.
int wx_font_dialog(const FontDescription &current, FontDescription *chosen) {
    wxFontData data;
    // Width 0 leaves the glyph width to the toolkit; weight counts as bold from 700 up, so 600
    // starts as not bold.
    wxFont start(wxFontInfo(wxSize(0, int(current.height)))
                     .FaceName(current.face)
                     .Bold(current.weight >= 700)
                     .Italic(current.italic != 0)
                     .Underlined(current.underline != 0));
    data.SetInitialFont(start);
    wxFontDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, data);
    if (dialog.ShowModal() != wxID_OK) return 0;
    const wxFont font = dialog.GetFontData().GetChosenFont();
    if (!font.IsOk()) return 0;
    chosen->face = font.GetFaceName().ToStdString();
    const int pixels = font.GetPixelSize().GetHeight();
    // Falls back to the point size when no pixel height is known.
    chosen->height = pixels > 0 ? pixels : font.GetPointSize();
    chosen->weight = font.GetWeight() >= wxFONTWEIGHT_BOLD ? 700 : 400;
    chosen->italic = font.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
    chosen->underline = font.GetUnderlined() ? 1 : 0;
    return 1;
}
