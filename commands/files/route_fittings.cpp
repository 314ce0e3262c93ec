// Fittings along pipe routes (commands/files/route_fittings.h): the file
// of the reference is brought in like GET with a direction point ahead of
// the insertion point; its out point, where the retrieval leaves the
// current point, is where the route goes on.
#include "commands/files/route_fittings.h"

#include "cmdlang/coordinates/coordinate_input.h"
#include "commands/creation/pipes/pipe_fitting.h"
#include "commands/files/action_names.h"
#include "commands/files/file_params.h"
#include "commands/files/file_retrieve.h"
#include "commands/files/file_tokens.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

#include <string>

static_assert(int(kFtModelReference) == kModelFileReferenceToken, "model-file reference token");

namespace {

// A fitting the route goes on from has its out point on its own x axis
// beyond its in point; otherwise the route leaves it askew, which the
// user is told (the route still goes on from the placed out point).
void check_fitting_axis(void) {
    const RetrieveState &r = retrieve_state();
    if (!r.in_found || !r.out_found || kernel_flags().messages_suppressed) return;
    const double *a = r.in_point, *b = r.out_point;
    if (a[1] == b[1] && a[2] == b[2] && b[0] > a[0]) return;
    print_text_line((std::string(message_text(5, 6)) + " " + file_params().name).c_str());
}

int place_pipe_fitting(const double insertion[3], const double direction[3], int alignment, double route_point[3]) {
    if (!file_params().name[0]) {
        print_message_by_value(13, 43);
        set_iferr(3);
        return 0;
    }
    smt_vec_set_cc(insertion);
    const double ahead[3] = {insertion[0] + direction[0], insertion[1] + direction[1], insertion[2] + direction[2]};
    file_params_set_direction(ahead, nullptr);
    const int before = get_iferr();
    set_iferr(0);
    file_retrieve(kRetrievePipe);
    if (get_iferr() != 0) return 0;
    set_iferr(before);
    if (alignment == -1) {
        check_fitting_axis();
        smt_vec_get_cc(route_point);
    }
    return 1;
}

}  // namespace

void route_fittings_attach(void) { pipe_fitting_hooks().place = place_pipe_fitting; }
