// The print manager's list, selection, forms and settings texts.
#include "links/printqueue/print_manager.h"
#include "links/printqueue/print_seam_state.h"

#include <strings.h>

#include <cstdio>
#include <utility>

namespace velko::printqueue {

namespace {

// Keeps a list of printers from a replaceable source, one selected index into it, and that
// printer's paper sizes, form, orientation and scale, and turns these into report texts. enumerate
// refills the list and drops the selection, and select resets what was kept for the previous
// printer. The sizes are then fetched once by load_forms, which set_form and settings_text call
// themselves. form_name, forms and form_texts read only what is already loaded, so they come out
// empty before that. Function-local statics hold the program-wide manager and the properties
// dialog.
bool same_name(const std::string &a, const std::string &b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

std::string network_path_of_uri(const std::string &uri) {
    const size_t scheme = uri.find("://");
    if (scheme == std::string::npos) return std::string();
    const size_t host_start = scheme + 3;
    size_t host_end = uri.find('/', host_start);
    if (host_end == std::string::npos) return std::string();
    std::string host = uri.substr(host_start, host_end - host_start);
    const size_t at = host.rfind('@');  // a user name before the host
    // Cut before the port is looked for, since the user part may hold a colon: "u:p@host:631"
    // becomes "host:631", then "host". A bracketed host has colons of its own and is kept up to
    // its "]" instead.
    if (at != std::string::npos) host = host.substr(at + 1);
    if (!host.empty() && host[0] != '[') host = host.substr(0, host.find(':'));
    else if (!host.empty()) host = host.substr(0, host.find(']') + 1);
    std::string path = uri.substr(host_end);
    path = path.substr(0, path.find_first_of("?#"));
    while (!path.empty() && path.back() == '/') path.pop_back();
    // A path of slashes alone is empty by now. rfind then gives npos, npos + 1 wraps to 0, and the
    // empty share makes the result empty.
    const std::string share = path.substr(path.rfind('/') + 1);
    if (host.empty() || share.empty()) return std::string();
    return host + "\\" + share;
}

PrintManager::PrintManager(std::unique_ptr<PrinterSource> source)
    : source_(source ? std::move(source) : make_cups_printer_source()) {}

int PrintManager::enumerate(std::string *error) {
    printers_.clear();
    // The old index would refer to a list that is gone.
    select(-1);
    std::string why;
    if (!source_->printers(&printers_, &why)) {
        printers_.clear();
        *error = "Failed Printers Enumeration: " + why;
        return -1;
    }
    if (printers_.empty()) {
        *error = "No Local Printers Founded";
        return -2;
    }
    return 1;
}

bool PrintManager::queue_names(std::vector<std::string> *out, std::string *error) {
    // Filled apart from out, so a failed query leaves the caller's names as they were.
    std::vector<PrinterRecord> now;
    if (!source_->printers(&now, error)) return false;
    out->clear();
    for (const PrinterRecord &p : now) out->push_back(p.name);
    return true;
}

// A printer without a server still gets an empty entry in the path list, so positions agree with
// find and select.
std::vector<std::string> PrintManager::list(int mode) const {
    std::vector<std::string> out;
    for (const PrinterRecord &p : printers_)
        out.push_back(mode == 1 ? p.name : p.server.empty() ? std::string() : p.server + "\\" + p.share);
    return out;
}

int PrintManager::find(const std::string &prefix) const {
    for (size_t i = 0; i < printers_.size(); ++i)
        if (printers_[i].name.size() >= prefix.size() &&
            strncasecmp(printers_[i].name.c_str(), prefix.c_str(), prefix.size()) == 0)
            return int(i);
    return -1;
}

void PrintManager::select(int index) {
    // Choosing the same printer again keeps its loaded sizes and settings. An index out of range
    // ends as -1.
    if (index == selected_) return;
    selected_ = index >= 0 && index < int(printers_.size()) ? index : -1;
    forms_loaded_ = false;
    media_.clear();
    forms_.clear();
    default_form_.clear();
    form_.clear();
    orientation_ = kPortrait;
    scale_ = 100;
}

bool PrintManager::load_forms(std::string *error) {
    if (forms_loaded_) return true;
    if (selected_ < 0) {
        *error = "no printer is selected";
        return false;
    }
    media_.clear();
    if (!source_->media(printers_[size_t(selected_)].name, &media_, &default_form_, error)) {
        media_.clear();
        return false;
    }
    forms_.clear();
    for (const MediaSize &m : media_) forms_.push_back(PaperForm{m.name, m.width / 10, m.length / 10});
    forms_loaded_ = true;
    return true;
}

const MediaSize *PrintManager::current_media() const {
    // The chosen form wins, then the printer's default. When neither name is among the sizes the
    // first size stands in, and null means that none are loaded.
    const std::string &name = form_.empty() ? default_form_ : form_;
    for (const MediaSize &m : media_)
        if (same_name(m.name, name)) return &m;
    return media_.empty() ? nullptr : &media_.front();
}

std::string PrintManager::form_name() const {
    const MediaSize *m = current_media();
    return m ? m->name : std::string();
}

bool PrintManager::set_form(const std::string &name, int orientation, int scale, std::string *error) {
    if (!load_forms(error)) return false;
    if (name.empty()) {
        if (scale > 0) scale_ = scale;
        if (orientation > 0) orientation_ = orientation;
        return true;
    }
    for (const MediaSize &m : media_) {
        if (!same_name(m.name, name)) continue;
        form_ = m.name;
        // Naming a form discards the orientation and scale passed along with it, so a caller
        // wanting landscape sets it afterwards.
        scale_ = 100;
        orientation_ = kPortrait;
        return true;
    }
    *error = "the printer has no paper form " + name;
    return false;
}

bool PrintManager::settings_text(char separator, std::string *out, std::string *error) {
    if (!load_forms(error)) return false;
    const MediaSize *m = current_media();
    // With no paper sizes the text is still built, from zeros and an empty name:
    // ",0,0,PORTRAIT,100,0,0,0.000000,0.000000" at the starting settings.
    MediaSize none;
    if (!m) m = &none;
    std::string form = m->name.substr(0, 31);
    int across = (m->width - m->left - m->right) / 100, down = (m->length - m->top - m->bottom) / 100;
    double offset_x = m->left / 2540.0, offset_y = m->top / 2540.0;
    if (orientation_ == kLandscape) {
        std::swap(across, down);
        // Turned paper starts at what was its bottom edge, so the bottom margin becomes the x
        // offset and the left one the y offset. Margins are hundredths of a millimetre, 2540 to
        // the inch: a bottom of 1270 gives 0.5.
        offset_x = m->bottom / 2540.0;
        offset_y = m->left / 2540.0;
    }
    const char *turn = orientation_ == kPortrait ? "PORTRAIT" : orientation_ == kLandscape ? "LANDSCAPE" : "";
    const char sep[2] = {separator, 0};
    char text[512];
    std::snprintf(text, sizeof text, "%s%s%d%s%d%s%s%s%d%s%d%s%d%s%f%s%f", form.c_str(), sep, m->width / 10, sep,
                  m->length / 10, sep, turn, sep, scale_, sep, across, sep, down, sep, offset_x, sep, offset_y);
    *out = text;
    return true;
}

std::vector<std::string> PrintManager::form_texts(char separator) const {
    std::vector<std::string> out;
    const char sep[2] = {separator, 0};
    for (const PaperForm &f : forms_) {
        char head[64];
        std::snprintf(head, sizeof head, "%d%s%d%s", f.width, sep, f.length, sep);
        out.push_back((head + f.name).substr(0, 130));
    }
    return out;
}

namespace {
PropertiesDialog &dialog_slot() {
    static PropertiesDialog dialog = nullptr;
    return dialog;
}
}  // namespace

void set_properties_dialog(PropertiesDialog dialog) { dialog_slot() = dialog; }
PropertiesDialog properties_dialog() { return dialog_slot(); }

std::unique_ptr<PrintManager> &print_manager_slot() {
    static std::unique_ptr<PrintManager> slot;
    return slot;
}

namespace {
std::unique_ptr<PrintManager> &manager_slot() { return print_manager_slot(); }
}  // namespace

PrintManager &print_manager() {
    // Made on first use, so a manager put into the slot earlier is used instead and libcups is not
    // asked for.
    if (!manager_slot()) manager_slot() = std::make_unique<PrintManager>();
    return *manager_slot();
}

}  // namespace velko::printqueue
