// The server role of DDE: the listening socket, the conversations it
// accepted, and the answers of the topics System and Query. Transactions
// are served from the event loop's waits, one whole frame at a time.
#include "links/dde/dde_service.h"

#include <unistd.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <strings.h>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "links/dde/dde_wire.h"
#include "platform/event_loop.h"
#include "platform/local_socket.h"

namespace velko {
namespace {

const char *const kService = "Velko";
// A frame of a conversation must arrive whole within this time once begun.
constexpr int kFrameWaitMs = 2000;

struct Topic {
    const char *name;
    const char *items[4];
};
const Topic kTopics[] = {
    {"System", {"Topics", "SysItems", "Formats", nullptr}},
    {"Query", {"TopicItemList", "Object", nullptr, nullptr}},
};

struct Server {
    LocalListener listener;
    std::map<int, std::string> conversations;  // fd -> topic ("" before connect)
};
Server &server() {
    static Server s;
    return s;
}

bool quiet() { return kernel_flags().messages_suppressed != 0; }

bool same_name(const std::string &a, const char *b) { return strcasecmp(a.c_str(), b) == 0; }

const Topic *find_topic(const std::string &name) {
    for (const Topic &t : kTopics)
        if (same_name(name, t.name)) return &t;
    return nullptr;
}

std::string join_tabs(const char *const *names, const char *leave_out) {
    std::string out;
    for (int i = 0; names[i]; ++i) {
        if (leave_out && same_name(names[i], leave_out)) continue;
        if (!out.empty()) out += '\t';
        out += names[i];
    }
    return out;
}

// The text of a command-language variable: number, text or point, in
// this order; false when the name is no such variable.
bool variable_text(const std::string &name, std::string *out) {
    char text[512];
    double value = 0;
    if (hst_get_num(name.c_str(), 0, &value) == 0) {
        std::snprintf(text, sizeof text, "%lf", value);
        *out = text;
        return true;
    }
    char str[256] = {0};
    if (hst_get_str(name.c_str(), 0, str) == 0) {
        *out = str;
        return true;
    }
    double p[3] = {0, 0, 0};
    if (hst_get_pnt(name.c_str(), 0, p) == 0) {
        std::snprintf(text, sizeof text, "(%lf,%lf,%lf)", p[0], p[1], p[2]);
        *out = text;
        return true;
    }
    return false;
}

DdeAnswer yes(const std::string &data = std::string()) { return DdeAnswer{true, data}; }

DdeAnswer item_object(char kind, const std::string &data) {
    if (kind == 'A' || kind == 'a') return yes();
    if (kind == 'R') return yes("hello DDE client from XTYP_ADVREQ\t");
    if (kind == 'P' && data.size() <= 512) {
        dde_debug("(XTYP_POKE) client data is %s.\n", data.substr(0, data.find('\t')).c_str());
        return yes();
    }
    return DdeAnswer{};
}

void end_conversation(int fd) {
    event_loop_unwatch_fd(fd);
    server().listener.release_peer(fd);
    server().conversations.erase(fd);
}

void serve_conversation(int fd) {
    DdeFrame frame;
    if (dde_read_frame(fd, kFrameWaitMs, &frame) != DdeReadResult::kOk || frame.kind == 'D') {
        end_conversation(fd);
        return;
    }
    std::string &topic = server().conversations[fd];
    std::string item = frame.payload, data;
    if (frame.kind == 'C' || frame.kind == 'P') {
        const size_t nul = frame.payload.find('\0');
        item = frame.payload.substr(0, nul);
        data = nul == std::string::npos ? std::string() : frame.payload.substr(nul + 1);
    } else if (frame.kind == 'E') {
        item.clear();
        data = frame.payload;
    }
    DdeAnswer a;
    if (frame.kind == 'C') {
        a = dde_answer(data, 'C', item, std::string());
        if (a.ok) topic = data;
    } else if (!topic.empty()) {
        a = dde_answer(topic, frame.kind, item, data);
    }
    if (!dde_write_frame(fd, a.ok ? 'Y' : 'N', a.data) || (frame.kind == 'C' && !a.ok)) end_conversation(fd);
}

void serve_listener(int) {
    for (;;) {
        const int peer = server().listener.accept_peer(0);
        if (peer < 0) return;
        server().conversations[peer] = std::string();
        event_loop_watch_fd(peer, serve_conversation);
    }
}

}  // namespace

DdeState &dde_state() {
    static DdeState s;
    return s;
}

const char *dde_error_name(int code) {
    static const char *const names[] = {"Advacktimeout",  "Busy",           "Dataacktimeout",      "Dll_not_initialized",
                                        "Dll_usage",      "Execacktimeout", "Invalidparameter",    "Low Memory warning",
                                        "Memory_error",   "Notprocessed",   "No_conv_established", "Pokeacktimeout",
                                        "Postmsg_failed", "Reentrancy",     "Server_died",         "Sys_error",
                                        "Unadvacktimeout", "Unfound_queue_id"};
    if (code == 0) return "0";
    const int index = (code & 0xffff) - 0x4000;
    if (index < 0 || index >= int(sizeof names / sizeof names[0])) return "???";
    return names[index];
}

void dde_debug(const char *format, ...) {
    if (!dde_state().debug) return;
    char text[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    vel_printf("%s", text);
}

void dde_set_error(const std::string &text) { vel_putenv(("DDE_ERROR=" + text).c_str()); }

int dde_server_start() {
    DdeState &s = dde_state();
    if (char *defined = vel_getenv("QDDE_DEBUG")) {
        std::free(defined);
        s.debug = true;
        dde_debug("Velko DDE service on local sockets, release 1\n");
    }
    if (s.started) return 1;
    std::string why;
    if (!server().listener.open(std::string(kService) + "." + std::to_string(getpid()), &why)) {
        dde_debug("(E) DdeInitialize returned a system error.\n");
        dde_debug("(E) %s\n", why.c_str());
        dde_set_error("System error");
        return 0;
    }
    server().listener.set_peer_bounds(kDdeConversationsPerPeer, kDdeConversations);
    event_loop_watch_fd(server().listener.fd(), serve_listener);
    s.started = true;
    s.enabled = false;
    return 1;
}

int dde_server_stop() {
    DdeState &s = dde_state();
    if (!s.started) {
        dde_debug("(E) DdeUninitialize returned an error.\n");
        dde_set_error("Uninitialize failed");
        return 0;
    }
    while (!server().conversations.empty()) end_conversation(server().conversations.begin()->first);
    event_loop_unwatch_fd(server().listener.fd());
    server().listener.close();
    if (s.client_fd >= 0) ::close(s.client_fd);
    s = DdeState{false, false, s.debug, false, -1};
    return 1;
}

void dde_enable() {
    dde_state().enabled = true;
    if (!quiet()) vel_printf("Velko DDE service is now enabled.\n");
}

void dde_disable() {
    dde_state().enabled = false;
    if (!quiet()) vel_printf("Velko DDE service is now disabled.\n");
}

DdeAnswer dde_answer(const std::string &topic, char kind, const std::string &item, const std::string &data) {
    const DdeState &s = dde_state();
    // While this program is itself a client it answers nobody.
    if (s.client_active) return DdeAnswer{};
    if (!s.enabled) {
        if (!quiet()) vel_printf("The DDE service is currently disabled.\n");
        return DdeAnswer{};
    }
    if (kind == 'C') return DdeAnswer{same_name(item, kService), std::string()};
    const Topic *t = find_topic(topic);
    if (!t) {
        if (!quiet()) vel_printf("Unsupported topic : %s\n", topic.c_str());
        dde_debug("Topic and Format checking failed.\n");
        return DdeAnswer{};
    }
    if (kind == 'E') {
        const std::string read = data.substr(0, 132);
        if (read.empty()) {
            dde_debug("(E) DDE execute failed.\n");
            dde_set_error("Execute failed");
            return DdeAnswer{};
        }
        // One line only: whatever follows the first line feed is not run.
        std::string line = read.substr(0, read.find('\n'));
        line = line.substr(0, line.find('\0'));
        prs_eparser_batline(line.c_str());
        return yes();
    }
    if (same_name(item, "Topics") && t == &kTopics[0]) {
        const char *names[] = {kTopics[0].name, kTopics[1].name, nullptr};
        return kind == 'R' ? yes(join_tabs(names, "System")) : DdeAnswer{};
    }
    if ((same_name(item, "SysItems") && t == &kTopics[0]) || (same_name(item, "TopicItemList") && t == &kTopics[1]))
        return kind == 'R' ? yes(join_tabs(t->items, nullptr)) : DdeAnswer{};
    if (same_name(item, "Formats") && t == &kTopics[0]) return kind == 'R' ? yes("1") : DdeAnswer{};
    if (same_name(item, "Object") && t == &kTopics[1]) return item_object(kind, data);
    std::string name = item.substr(0, 256);
    for (char &c : name) c = char(std::toupper((unsigned char)c));
    dde_debug("The variable requested is ->%s<-\n", name.c_str());
    std::string text;
    if (!variable_text(name, &text)) return DdeAnswer{};
    return yes(text);
}

}  // namespace velko
