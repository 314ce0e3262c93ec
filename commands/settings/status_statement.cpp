// The actions of STATUS and of CLASSIFY with a model-file name.
#include "commands/settings/status_statement.h"

#include <cstring>
#include <string>

#include "commands/files/listing/status_listing.h"
#include "commands/files/model_description.h"
#include "commands/files/model_description_access.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

struct StatusRequest {
    int sections[10] = {};
    int paging = 0;
    int refused = 0;
    std::string file;
};

StatusRequest &request() {
    static StatusRequest r;
    return r;
}

// The name completed with its default extension, as the file layer is
// handed names; empty when the name does not fit.
std::string completed(const char *name, const char *extension) {
    char out[kFileNameMax + 1] = {};
    efname(out, name ? name : "", extension);
    return out;
}

}  // namespace

void status_request_clear() { request() = StatusRequest{}; }

void status_request_section(int n) {
    if (!check_range_message(n, 1, 10)) {
        set_iferr(1);
        request().refused = 1;
        return;
    }
    request().sections[n - 1] = 1;
}

void status_request_all() {
    for (int &s : request().sections) s = 1;
}

void status_request_paging() { request().paging = 1; }

void status_request_file(const char *name) { request().file = name ? name : ""; }

void status_request_run() {
    const StatusRequest &r = request();
    if (r.refused) return;
    std::string file;
    if (!r.file.empty()) {
        file = completed(r.file.c_str(), ".dat");
        if (file.empty()) {
            report_error_code(r.file.c_str(), int(r.file.size()), 3, 3);
            return;
        }
    }
    status_listing(r.sections, r.paging, file.c_str(), int(file.size()));
}

void classify_model_file(const char *name, const char *text) {
    const std::string file = completed(name, ".mod");
    if (file.empty()) {
        report_error_code(name, int(std::strlen(name)), 3, 3);
        return;
    }
    char description[8];
    std::memcpy(description, default_model_description(), sizeof description);
    int mode = 0;
    if (text) {
        mode = text[0] ? 1 : 2;
        for (size_t i = 0; i < sizeof description && text[i]; ++i) description[i] = text[i];
    }
    model_description_access(mode, file.c_str(), int(file.size()), description);
}
