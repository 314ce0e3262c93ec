// The program's DDE instance on local sockets: started, it listens on
// "Velko.<pid>" in the user's socket folder and serves the topics System
// and Query from the event loop while the program waits; the client side
// (dde_client.h) shares its state. Only programs of the same user reach it.
#pragma once
#include <string>

namespace velko {

// The name of a DDE error code (0x4000..0x4011, 0 gives "0", others "???").
const char *dde_error_name(int code);

enum DdeErrorCode {
    kDdeAdvAckTimeout = 0x4000,
    kDdeDataAckTimeout = 0x4002,
    kDdeExecAckTimeout = 0x4005,
    kDdeInvalidParameter = 0x4006,
    kDdeNotProcessed = 0x4009,
    kDdeNoConvEstablished = 0x400A,
    kDdePokeAckTimeout = 0x400B,
    kDdeServerDied = 0x400E,
    kDdeSysError = 0x400F,
    kDdeUnadvAckTimeout = 0x4010,
};

// Shared state of both roles.
struct DdeState {
    bool started = false;
    bool enabled = false;
    bool debug = false;
    bool client_active = false;
    int client_fd = -1;
};
DdeState &dde_state();

// Conversations the service holds at once, from one peer program and from
// all: the rest are refused at the door (the connection is closed), so that
// no peer can use up the descriptors the program needs for its own files.
constexpr int kDdeConversationsPerPeer = 8;
constexpr int kDdeConversations = 64;

// Starts the instance and listens (service disabled); 1 done, 0 failed
// (DDE_ERROR says why). Stopping ends the conversations and the socket.
int dde_server_start();
int dde_server_stop();
void dde_enable();
void dde_disable();

// The answer of the service to one transaction of a conversation on the
// topic: kind 'C' (connect, item = the service name), 'R', 'P', 'E', 'A',
// 'a' as on the wire. ok false means refused.
struct DdeAnswer {
    bool ok = false;
    std::string data;
};
DdeAnswer dde_answer(const std::string &topic, char kind, const std::string &item, const std::string &data);

// Prints a debug line (only with QDDE_DEBUG found at the start).
void dde_debug(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Sets DDE_ERROR to the text ("" clears it).
void dde_set_error(const std::string &text);

}  // namespace velko
