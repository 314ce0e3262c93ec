// Resets and the client's wait for the DDE tests (links/testing/dde_testing.h).
#include "links/testing/dde_testing.h"

#include <unistd.h>

#include "links/dde/dde_client_state.h"
#include "links/dde/dde_service.h"

namespace velko {

void dde_reset() {
    if (dde_state().started) dde_server_stop();
    DdeState &s = dde_state();
    if (s.client_fd >= 0) ::close(s.client_fd);
    s = DdeState{};
}

void dde_client_reset() {
    dde_client_store() = DdeClientStore{};
    dde_client_end();
}

int dde_set_timeout_ms(int milliseconds) {
    const int previous = dde_client_timeout_ms();
    dde_client_timeout_ms() = milliseconds;
    return previous;
}

}  // namespace velko
