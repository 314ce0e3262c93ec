// IMPORT and EXPORT by the ending of the file name; CVS.
#include "commands/files/exchange_actions.h"

#include <string>

#include "cmdlang/messages/message_lines.h"
#include "commands/files/action_names.h"
#include "commands/files/utilities/version_tool.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

// Chooses a worker by the last letters of the file name and calls it through a shared table of
// hooks. An import is collected in one static block: import_begin must come first because it wipes
// the name and the append flag, and import_run reads the block without clearing it. An export gets
// its name directly and keeps no state. The version-control statement stands apart and only turns
// result codes into messages and IF-error 3.
struct ImportBlock {
    int append = 0;
    std::string name;
};

ImportBlock &import_block() {
    static ImportBlock block;
    return block;
}

enum ExchangeKind { kKindOther, kKindDwg, kKindDxf, kKindIges, kKindBrep, kKindSat };

bool ends_with(const std::string &s, const char *end) {
    const std::string e = end;
    // The size test must come first: for a name shorter than the ending the unsigned subtraction
    // would wrap and compare would throw.
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

ExchangeKind kind_of(const std::string &name) {
    if (ends_with(name, "dwg")) return kKindDwg;
    if (ends_with(name, "dxf")) return kKindDxf;
    if (ends_with(name, "igs") || ends_with(name, "iges")) return kKindIges;
    if (ends_with(name, "brep")) return kKindBrep;
    if (ends_with(name, "sat")) return kKindSat;
    return kKindOther;
}

void fail(const std::string &text) {
    cmd_report_line(text.c_str(), kSeverityError, 1, 0, 0, 0);
    set_iferr(3);
}

// Runs a worker, or reports that its layer is not there.
template <typename F, typename... A>
void run(F *worker, const char *missing, const std::string &name, A... args) {
    // An empty hook ends here with the caller's text and the file name.
    if (!worker) {
        fail(std::string(missing) + ": " + name);
        return;
    }
    // A failing worker only raises IF-error 3 here; no line is printed for it. The argument pack
    // is the append flag for imports and empty for exports, so one template serves both
    // signatures.
    if (worker(name.c_str(), args...) != 0) set_iferr(3);
}

const char kNoDwg[] = "DWG files cannot be read or written: no DWG library exists on this platform";

}  // namespace

ExchangeHooks &exchange_hooks() {
    // Built on the first call, so hooks can be filled in at any point of start-up.
    static ExchangeHooks hooks;
    return hooks;
}

extern "C" {

void import_begin(void) { import_block() = ImportBlock(); }

// Null is turned into an empty name, since assigning a null pointer to a std::string is undefined.
void import_name(const char *name) { import_block().name = name ? name : ""; }

void import_append(void) { import_block().append = 1; }

void import_run(void) {
    // The extension is settled before the kind is chosen, so a bare "plate" becomes "plate.dwg"
    // and goes to the DWG worker.
    const std::string name = file_name_with_extension(import_block().name, ".dwg");
    const int append = import_block().append;
    ExchangeHooks &h = exchange_hooks();
    switch (kind_of(name)) {
        case kKindDwg: run(h.dwg_import, kNoDwg, name, append); break;
        case kKindDxf: run(h.dxf_import, "DXF files cannot be read: the DXF layer is not available", name, append); break;
        case kKindIges: run(h.iges_import, "IGES files cannot be read: the exchange layer is not available", name, append); break;
        case kKindBrep: run(h.brep_import, "BREP files cannot be read: the exchange layer is not available", name, append); break;
        // A "sat" name ends here too, because SAT has an export hook but no import hook.
        default: fail(std::string(message_text(2, 37)) + " " + name); break;
    }
}

void export_run(const char *given) {
    const std::string name = file_name_with_extension(given ? given : "", ".dwg");
    ExchangeHooks &h = exchange_hooks();
    switch (kind_of(name)) {
        case kKindDwg: run(h.dwg_export, kNoDwg, name); break;
        case kKindDxf: run(h.dxf_export, "DXF files cannot be written: the DXF layer is not available", name); break;
        case kKindIges: run(h.iges_export, "IGES files cannot be written: the exchange layer is not available", name); break;
        case kKindBrep: run(h.brep_export, "BREP files cannot be written: the exchange layer is not available", name); break;
        case kKindSat: run(h.sat_export, "SAT files cannot be written: the exchange layer is not available", name); break;
        // Unlike an import, an unknown ending only prints this line and leaves the IF-error as it
        // was.
        default: vel_printf("... Not yet supported file [%s] \n", name.c_str()); break;
    }
}

void cvs_statement(const char *text) {
    // Results -1 and -2 have their own texts; other non-zero results set the IF-error without a
    // line.
    const int result = cvs_command(text);
    if (result == -1)
        fail("The version tool could not be started (settings CVS_PATH, CVS_VIEW_EXE): " + std::string(text ? text : ""));
    else if (result == -2)
        fail("The location list of the version tool is not available");
    else if (result != 0)
        set_iferr(3);
}

}  // extern "C"
