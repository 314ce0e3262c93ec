// velkomsg: the partner program of the pipe commands. Started by the
// program with PIPE_SERVER on, it finds the program's socket in VELKOPIPE.
#include <cstdlib>

#include "pipeclient/pipe_client.h"

int main() { return velko::pipe_client_run(std::getenv("VELKOPIPE"), 100); }
