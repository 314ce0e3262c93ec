// The print manager: the printers the print system offers, one of them
// selected, its paper form, orientation and scale kept here (jobs printed
// by name do not read them), and the texts that report its settings and
// forms. The printers come from a source: the print server through libcups
// unless a test puts another in its place.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace velko::printqueue {

struct PrinterRecord {
    std::string name;
    std::string server, share;  // of a queue on another machine; empty otherwise
    std::string uri;            // where the queue sends its jobs
};

// One paper size of a printer in hundredths of a millimetre, with the
// margins it cannot print on.
struct MediaSize {
    std::string name;
    int width = 0, length = 0;
    int left = 0, right = 0, top = 0, bottom = 0;
};

class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // Every printer, in the print system's order; false with the reason.
    virtual bool printers(std::vector<PrinterRecord> *out, std::string *error) = 0;
    // The paper sizes of a printer and the name of its default one (may be
    // empty); false with the reason when the printer cannot be asked.
    virtual bool media(const std::string &printer, std::vector<MediaSize> *out, std::string *default_name,
                       std::string *error) = 0;
};

// libcups on the server of CUPS_SERVER (or the default one).
std::unique_ptr<PrinterSource> make_cups_printer_source();

// The network path of a queue URI: the host, a backslash and the queue's
// last path component ("ipp://host/printers/office" gives "host\office");
// empty for a URI without a host or without a queue (a file, a socket).
std::string network_path_of_uri(const std::string &uri);

enum Orientation { kOrientationNone = 0, kPortrait = 1, kLandscape = 2 };

// A paper form as the settings report it: tenths of a millimetre.
struct PaperForm {
    std::string name;
    int width = 0, length = 0;
};

class PrintManager {
public:
    // Takes the source the printers come from (null: libcups).
    explicit PrintManager(std::unique_ptr<PrinterSource> source = nullptr);

    // Rebuilds the printer list, forgetting the selection and its forms.
    // 1 done; -1 the print system cannot be asked, -2 it has no printers
    // (error holds the text to show).
    int enumerate(std::string *error);
    const std::vector<PrinterRecord> &printers() const { return printers_; }
    // The names of the print system's printers now, leaving the list, the
    // selection and its settings alone (a print dialog's choice).
    bool queue_names(std::vector<std::string> *out, std::string *error);
    // Mode 1 the names, mode 2 the network paths.
    std::vector<std::string> list(int mode) const;

    // The first printer of the last list whose name begins with prefix
    // (letter case aside); -1 when none does.
    int find(const std::string &prefix) const;
    void select(int index);
    int selected() const { return selected_; }

    // Loads the selected printer's paper forms; false with the reason.
    bool load_forms(std::string *error);
    // Every form of the selected printer (loaded on first use).
    const std::vector<PaperForm> &forms() const { return forms_; }

    // Sets the form named (letter case aside): then portrait at scale 100.
    // Without a name, the current form stays and the orientation and the
    // scale change when they are above 0. False with the reason when the
    // form is unknown or the printer cannot be asked.
    bool set_form(const std::string &name, int orientation, int scale, std::string *error);
    void set_orientation(int orientation) { orientation_ = orientation; }
    void set_scale(int scale) { scale_ = scale; }
    // The form in use (the printer's default until one is set; empty when
    // the printer has none), the orientation and the scale.
    std::string form_name() const;
    int orientation() const { return orientation_; }
    int scale() const { return scale_; }

    // The settings text of the selected printer, its fields separated by
    // separator: form, width, length, orientation, scale, printable width
    // and length in millimetres, the offsets of the printable area in
    // inches. False with the reason when the printer cannot be asked.
    bool settings_text(char separator, std::string *out, std::string *error);
    // One text per form: width, length and name, at most 130 characters.
    std::vector<std::string> form_texts(char separator) const;

private:
    const MediaSize *current_media() const;

    std::unique_ptr<PrinterSource> source_;
    std::vector<PrinterRecord> printers_;
    int selected_ = -1;
    bool forms_loaded_ = false;
    std::vector<MediaSize> media_;
    std::vector<PaperForm> forms_;
    std::string default_form_;
    std::string form_;  // the chosen form; empty: the printer's default
    int orientation_ = kPortrait;
    int scale_ = 100;
};

// The properties dialog of SETUPDEVICE setup: the forms to choose from and
// the form, orientation and scale to start at; 1 with the user's choice,
// 0 cancelled. The windowed program installs one; without it the statement
// says it cannot ask.
struct PageSetup {
    std::string form;
    int orientation = kPortrait;
    int scale = 100;
};
using PropertiesDialog = int (*)(const std::string &printer, const std::vector<PaperForm> &forms, PageSetup *setup);
void set_properties_dialog(PropertiesDialog dialog);
PropertiesDialog properties_dialog();

// The program's one print manager (the tests put one over another source
// in its place, tests/support).
PrintManager &print_manager();

}  // namespace velko::printqueue
