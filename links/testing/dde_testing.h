// Test support for DDE: the tests end both roles between cases and shorten
// the client's wait. The programs never link this.
#pragma once

namespace velko {

// Stops the service when it runs, closes the client's socket and forgets
// every state of both roles.
void dde_reset();
// Forgets the client's stores and ends its conversation.
void dde_client_reset();
// The wait of each transaction in milliseconds; gives the previous one.
int dde_set_timeout_ms(int milliseconds);

}  // namespace velko
