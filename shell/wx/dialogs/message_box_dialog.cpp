// The program's message box.
#include "shell/wx/dialogs/message_box_dialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/utils.h>


namespace {

// Turns a style word into a window of icon, text and buttons, and the user's answer into a button
// id. The constructor measures the parts with the toolkit, gives the measures to
// message_box_layout and places the controls by its result, without sizers. Buttons, keys and the
// close box then end the modal run through three handlers, which share form_ for the cancel id and
// default_id_ for what Enter answers.
wxArtID art_of(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::kError: return wxART_ERROR;
        case MessageBoxIcon::kQuestion: return wxART_QUESTION;
        case MessageBoxIcon::kWarning: return wxART_WARNING;
        case MessageBoxIcon::kInformation: return wxART_INFORMATION;
        case MessageBoxIcon::kNone: break;
    }
    return wxArtID();
}

}  // namespace

CMessageBoxDialog::CMessageBoxDialog(wxWindow *parent, const std::string &text, const std::string &title,
                                     unsigned style)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(title), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | ((style & kMbTopmost) ? wxSTAY_ON_TOP : 0)),
      form_(message_box_form(style)), default_id_(form_.default_id) {
    MessageBoxMeasures m;
    // Converting 1000 dialog units at once keeps the fraction: if they make 1750 pixels, one unit
    // is 1.75, which a conversion of a single unit would round.
    const wxSize units = ConvertDialogToPixels(wxSize(1000, 1000));
    m.units_x1000 = units.x;
    m.units_y1000 = units.y;
    wxStaticBitmap *icon = nullptr;
    if (form_.icon != MessageBoxIcon::kNone) {
        const wxBitmap bitmap = wxArtProvider::GetBitmap(art_of(form_.icon), wxART_MESSAGE_BOX);
        icon = new wxStaticBitmap(this, wxID_ANY, bitmap);
        m.icon_width = bitmap.GetWidth();
        m.icon_height = bitmap.GetHeight();
    }
    auto *message = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition, wxDefaultSize,
                                     form_.right_aligned ? wxALIGN_RIGHT : wxALIGN_LEFT);
    if (form_.right_to_left) message->SetLayoutDirection(wxLayout_RightToLeft);
    const int display = wxDisplay::GetFromWindow(parent ? parent : this);
    // A window on no known display is measured against display 0.
    const int screen_width = wxDisplay(display == wxNOT_FOUND ? 0 : unsigned(display)).GetGeometry().width;
    // The text is wrapped before it is measured, because wrapping changes both its width and its
    // height.
    message->Wrap(message_box_wrap_width(m, screen_width));
    const wxSize text_size = message->GetBestSize();
    m.message_width = text_size.x;
    m.message_height = text_size.y;
    for (const MessageBoxButton &b : form_.buttons) {
        auto *button = new wxButton(this, b.id, wxString::FromUTF8(b.text));
        // The menu codes are stripped so that the "&" marking a shortcut letter adds no width.
        const wxSize extent = GetTextExtent(wxStripMenuCodes(button->GetLabel()));
        m.text_widths.push_back(extent.x);
        m.text_heights.push_back(extent.y);
        buttons_.push_back(button);
    }
    // Needs every measure filled in above; its button places are in the same order as buttons_.
    const MessageBoxLayout l = message_box_layout(m);
    if (icon) icon->SetSize(l.icon.x, l.icon.y, l.icon.width, l.icon.height);
    message->SetSize(l.message.x, l.message.y, l.message.width, l.message.height);
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->SetSize(l.buttons[i].x, l.buttons[i].y, l.buttons[i].width, l.buttons[i].height);
    SetClientSize(l.client_width, l.client_height);
    CentreOnParent();
    wxBell();
    // Without a cancel button the close box does nothing.
    if (form_.cancel_id == -1) EnableCloseButton(false);
    for (wxButton *b : buttons_)
        if (b->GetId() == default_id_) {
            b->SetDefault();
            b->SetFocus();
        }
    Bind(wxEVT_BUTTON, &CMessageBoxDialog::on_button, this);
    Bind(wxEVT_CHAR_HOOK, &CMessageBoxDialog::on_char_hook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMessageBoxDialog::on_close, this);
}

void CMessageBoxDialog::on_button(wxCommandEvent &event) {
    // Help asks for help and leaves the box open; there is no help viewer.
    if (event.GetId() == kIdHelp) return;
    EndModal(event.GetId());
}

// The char hook sees keys before the focused control does, so Enter and Esc are decided here and
// not by the button. Other keys are skipped on to keep normal navigation working.
void CMessageBoxDialog::on_char_hook(wxKeyEvent &event) {
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE || key == WXK_CANCEL) {
        if (form_.cancel_id != -1) EndModal(form_.cancel_id);
        return;  // consumed either way
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // The focused button becomes the default.
        for (wxButton *b : buttons_)
            if (b == FindFocus()) default_id_ = b->GetId();
        // Enter on Help leaves the box open, as a click on it does.
        if (default_id_ == kIdHelp) return;
        if (default_id_ != -1) EndModal(default_id_);
        return;
    }
    event.Skip();
}

void CMessageBoxDialog::on_close(wxCloseEvent &event) {
    // With a cancel button, closing the window answers as if that button were pressed; without
    // one, the close is refused where the event allows it.
    if (form_.cancel_id != -1) EndModal(form_.cancel_id);
    else if (event.CanVeto()) event.Veto();
}
