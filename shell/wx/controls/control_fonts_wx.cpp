// Control fonts.
#include "shell/wx/controls/control_fonts_wx.h"

#include <wx/richtext/richtextctrl.h>
#include <wx/window.h>

#include <cstdlib>

#include "gwin/graphics_start.h"
#include "shell/wx/controls/multicolumn_combo_wx.h"

wxFont kernel_font(WindowHandle font) {
    const FontRequest *f = gwin_control_font_request(font);
    if (!f || f->height == 0) return wxNullFont;
    wxFont made(wxSize(0, std::abs(f->height)), wxFONTFAMILY_DEFAULT, f->italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                f->weight >= 600 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, f->underline != 0,
                wxString::FromUTF8(f->face));
    return made.IsOk() ? made : wxNullFont;
}

int kernel_font_height(WindowHandle font) {
    const FontRequest *f = gwin_control_font_request(font);
    return f ? std::abs(f->height) : 0;
}

void apply_control_font(wxWindow *control, const wxFont &font, int height, bool formatted_text) {
    if (!control || !font.IsOk()) return;
    if (formatted_text && dynamic_cast<wxRichTextCtrl *>(control)) return;
    control->SetFont(font);
    // A grid combo's rows take it too; its drop-down is no child of it.
    if (set_multicolumn_row_font(control, font, height)) {
        control->Refresh();
        return;
    }
    // A control made of windows of its own (a spin edit's text, a radio
    // box's items) shows the font in each of them.
    for (wxWindow *child : control->GetChildren())
        if (!child->IsTopLevel()) apply_control_font(child, font, height, formatted_text);
    control->InvalidateBestSize();
    control->Refresh();
}
