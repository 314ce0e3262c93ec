// Rich edits of panels.
#include "shell/wx/panels/rich_edit_wx.h"

#include <wx/richtext/richtextctrl.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "shell/core/text/rtf_reader.h"

namespace {

// Creates and fills the rich edit of kind 16. make_rich_edit builds the control and hands its
// first text to put_rich_content, which writes plain text itself and passes a text that names an
// RTF file on to put_rich_file. There the file is parsed into styled runs, which are written one
// after another at the insertion point. The functions that take a window recognise it by a cast to
// RichEdit, so another wxRichTextCtrl is refused like any foreign window.
class RichEdit : public wxRichTextCtrl {
public:
    RichEdit(wxWindow *parent, const ControlRequest &r)
        : wxRichTextCtrl(parent, wxID_ANY, wxEmptyString, wxPoint(r.x, r.y),
                         wxSize(std::max(r.width, 1), std::max(r.height, 1)), wxRE_MULTILINE | wxBORDER_THEME) {}
};

// The runs of the RTF file; false (with an "(E) " line) when it cannot be
// read or holds no RTF.
bool runs_of_file(const std::string &name, std::vector<RtfRun> *runs) {
    const std::string path = velko::layer_host_path(name);
    std::ifstream in(path, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit, so good() and eof() are both false. Reading through the buffer
    // iterators leaves the flags alone, so an empty file passes here and read_rtf decides on it.
    if (!in.good() && !in.eof()) {
        vel_printf("(E) The RTF file %s cannot be read.\n", path.c_str());
        return false;
    }
    if (!read_rtf(rtf, runs)) {
        vel_printf("(E) %s holds no RTF text.\n", path.c_str());
        return false;
    }
    return true;
}

void write_runs(wxRichTextCtrl *w, const std::vector<RtfRun> &runs) {
    for (const RtfRun &run : runs) {
        wxRichTextAttr attr;
        attr.SetFontWeight(run.style.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        attr.SetFontStyle(run.style.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        attr.SetFontUnderlined(run.style.underline);
        attr.SetFontSize(run.style.points);
        if (!run.style.font.empty()) attr.SetFontFaceName(wxString::FromUTF8(run.style.font));
        if (run.style.coloured)
            attr.SetTextColour(wxColour((run.style.rgb >> 16) & 0xFF, (run.style.rgb >> 8) & 0xFF, run.style.rgb & 0xFF));
        w->BeginStyle(attr);
        // Paragraph ends become the control's new paragraphs.
        size_t from = 0;
        // For "a\nb\n" this writes a, a new paragraph, b and another new paragraph; then from
        // equals the size, the last piece is empty and the loop breaks.
        while (from <= run.text.size()) {
            const size_t end = run.text.find('\n', from);
            const std::string piece = run.text.substr(from, end == std::string::npos ? std::string::npos : end - from);
            if (!piece.empty()) w->WriteText(wxString::FromUTF8(piece));
            if (end == std::string::npos) break;
            w->Newline();
            from = end + 1;
        }
        w->EndStyle();
    }
}

}  // namespace

wxWindow *make_rich_edit(const ControlRequest &r, wxWindow *parent) {
    if (r.kind != 16) return nullptr;
    auto *w = new RichEdit(parent, r);
    // The result is not looked at: when an RTF file fails here, the control is still returned,
    // without content.
    if (!r.text.empty()) put_rich_content(w, r.text, false);
    return w;
}

int put_rich_content(wxWindow *window, const std::string &text, bool append) {
    auto *w = dynamic_cast<RichEdit *>(window);
    if (!w) return -1;
    if (!names_rtf_file(text)) {
        if (append) w->SetValue(wxString::FromUTF8(rich_text_appended(w->GetValue().ToStdString(wxConvUTF8), text)));
        else w->SetValue(wxString::FromUTF8(text));
        return 0;
    }
    return put_rich_file(w, text, append);
}

int put_rich_file(wxWindow *window, const std::string &file, bool append) {
    auto *w = dynamic_cast<RichEdit *>(window);
    if (!w) return -1;
    std::vector<RtfRun> runs;
    // The file is read and parsed before the control is touched, so a failure leaves the old
    // content standing.
    if (!runs_of_file(file, &runs)) return -1;
    w->Freeze();
    if (!append) w->Clear();
    // WriteText writes at the insertion point, which before an append may be wherever the user
    // left it.
    w->SetInsertionPointEnd();
    write_runs(w, runs);
    w->Thaw();
    return 0;
}

bool rich_edit_text(wxWindow *window, std::string *text) {
    auto *w = dynamic_cast<RichEdit *>(window);
    if (!w) return false;
    *text = w->GetValue().ToStdString(wxConvUTF8);
    return true;
}
