// The client side of the program's local socket: connects to the socket
// the program names in VELKOPIPE and answers every message it reads with
// one fixed line, so that the program's pipe commands have a partner.
#pragma once

namespace velko {

// The line sent for every read: 28 characters and a line feed, no NUL.
constexpr char kPipeClientAnswer[] = "String from external program\n";
constexpr int kPipeClientAnswerBytes = 29;
constexpr int kPipeClientBuffer = 4096;

// Connects to the socket at path, trying again every pause_ms until it
// accepts; refuses a server that runs as another user; then answers each
// read of up to kPipeClientBuffer bytes. Returns the exit status: 0 when
// the server closed the connection, 1 after a failure (a line on standard
// error says which), 2 without a path.
int pipe_client_run(const char *path, int pause_ms);

}  // namespace velko
