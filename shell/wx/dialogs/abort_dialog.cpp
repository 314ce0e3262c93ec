// "Printing in progress..." with "Cancel print job": the dialog stays while
// the print server holds the job (its state asked every 200 ms) and the
// program's other windows take no input; Cancel asks for the job's cancel.
#include "shell/wx/dialogs/abort_dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include "links/printqueue/print_queue.h"

namespace {

bool still_queued(const std::string &queue, int job_id) {
    const velko::printqueue::JobState s = velko::printqueue::queued_job_state(queue, job_id);
    return s == velko::printqueue::JobState::kWaiting || s == velko::printqueue::JobState::kPrinting;
}

}  // namespace

int wx_abort_dialog(const std::string &queue, int job_id) {
    if (!still_queued(queue, job_id)) return 0;
    wxDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                    wxDefaultSize, wxCAPTION | wxSYSTEM_MENU);
    auto *column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, 101, "Printing in progress..."), 0, wxALIGN_CENTER | wxALL, 20);
    column->Add(new wxButton(&dialog, wxID_CANCEL, "Cancel print job"), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxBOTTOM,
                20);
    dialog.SetSizerAndFit(column);
    dialog.CentreOnParent();
    wxTimer timer(&dialog);
    dialog.Bind(wxEVT_TIMER, [&](wxTimerEvent &) {
        if (!still_queued(queue, job_id)) dialog.EndModal(wxID_OK);
    });
    timer.Start(200);
    const int answer = dialog.ShowModal();
    timer.Stop();
    return answer == wxID_CANCEL ? 1 : 0;
}
