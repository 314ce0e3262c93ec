// The client side of DDE and the DDE statement: one conversation at a time
// with another program's service, reached through the sockets "S.<pid>" of
// the same user, oldest first and never this program's own. Every
// transaction waits at most 10 s for its answer.
#pragma once
#include <string>

namespace velko {

constexpr int kDdeTimeoutMs = 10000;

// Each returns 1 done, 0 failed (DDE_ERROR says why).
int dde_connect(const std::string &service, const std::string &topic);
int dde_disconnect();
int dde_request(const std::string &item, std::string *single_line);
int dde_poke(const std::string &item, const std::string &text);
int dde_execute(const std::string &command);
// Appends a line to the received-lines store.
void dde_store_line(const std::string &line);
// The next stored line into *out: its length, 0 when none is left.
int dde_retrieve_line(std::string *out);

// Runs one DDE statement: the option codes in the order given (0..16, the
// codes 10..16 also for their "=" options) and the texts of 10..16.
int dde_statement(const int *actions, int action_count, const char *const fields[17]);

}  // namespace velko
