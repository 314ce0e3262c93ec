// The DDE client and the DDE statement: connect, request, poke, execute and
// retrieve, with the received lines kept until the next request.
#include "links/dde/dde_client.h"
#include "links/dde/dde_client_state.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "links/dde/dde_service.h"
#include "links/dde/dde_wire.h"
#include "platform/local_socket.h"

namespace velko {
namespace {

constexpr size_t kLineMax = 1024;
constexpr size_t kFieldMax = 132;
constexpr size_t kOptionTextMax = 132;

DdeClientStore &store() { return dde_client_store(); }

int &timeout_ms() { return dde_client_timeout_ms(); }

void fail_with(int code, const char *suffix = "") {
    const std::string name = dde_error_name(code);
    dde_set_error(name + suffix);
    dde_debug(*suffix ? "(E) DDE (sync)error : %s\n" : "(E) DDE error : %s\n", name.c_str());
}

// The sockets of the service, oldest first, without this program's own.
std::vector<std::string> service_sockets(const std::string &service) {
    std::vector<std::string> found;
    std::string why;
    const std::string folder = socket_folder(&why);
    if (folder.empty()) return found;
    DIR *dir = opendir(folder.c_str());
    if (!dir) return found;
    const std::string own = "Velko." + std::to_string(getpid());
    std::vector<std::pair<timespec, std::string>> entries;
    while (dirent *e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name.size() <= service.size() + 1 || name[service.size()] != '.') continue;
        if (strncasecmp(name.c_str(), service.c_str(), service.size()) != 0) continue;
        if (strcasecmp(name.c_str(), own.c_str()) == 0) continue;
        struct stat st;
        const std::string path = folder + "/" + name;
        if (lstat(path.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode) || st.st_uid != getuid()) continue;
        entries.push_back({st.st_mtim, path});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        if (a.first.tv_sec != b.first.tv_sec) return a.first.tv_sec < b.first.tv_sec;
        if (a.first.tv_nsec != b.first.tv_nsec) return a.first.tv_nsec < b.first.tv_nsec;
        return a.second < b.second;
    });
    for (auto &e : entries) found.push_back(e.second);
    return found;
}

void end_client() { dde_client_end(); }

// One transaction of the open conversation: 1 with the answer's data, 0
// refused or failed (DDE_ERROR set). A time-out or a vanished server ends
// the conversation: a late answer would be taken for the next one's.
int transact(char kind, const std::string &payload, int timeout_code, std::string *data, const char *suffix) {
    DdeState &s = dde_state();
    if (!dde_write_frame(s.client_fd, kind, payload)) {
        end_client();
        fail_with(kDdeServerDied, suffix);
        return 0;
    }
    DdeFrame answer;
    const DdeReadResult r = dde_read_frame(s.client_fd, timeout_ms(), &answer);
    if (r != DdeReadResult::kOk) {
        end_client();
        fail_with(r == DdeReadResult::kTimeout ? timeout_code : kDdeServerDied, suffix);
        return 0;
    }
    if (answer.kind != 'Y') {
        fail_with(kDdeNotProcessed, suffix);
        return 0;
    }
    if (data) *data = answer.payload.substr(0, answer.payload.find('\0'));
    return 1;
}

bool need_conversation() {
    if (dde_state().client_active) return true;
    dde_debug("(E) No conversation is active.\n");
    dde_set_error("No conversation is active");
    return false;
}

std::string upper(std::string s) {
    for (char &c : s) c = char(std::toupper((unsigned char)c));
    return s;
}

void set_failed() { kernel_flags().if_error = 3; }

// Fills the variable from the data text or the next stored line.
void retrieve_into(const std::string &variable) {
    const std::string name = upper(variable);
    const int kind = var_kind(name.c_str());
    if (kind != kVarStr && kind != kVarStrArray) return;
    DdeClientStore &st = store();
    std::string source = st.data_text;
    if (source.empty()) {
        if (dde_retrieve_line(&source) == 0) {
            st.lines.clear();
            st.read_position = 0;
            if (kind == kVarStr) hst_set_str(name.c_str(), 0, "");
            else hst_set_str(name.c_str(), 1, "");
            return;
        }
        st.element = 1;
    }
    std::vector<std::string> fields;
    std::string field;
    for (size_t i = 0; i <= source.size(); ++i) {
        if (i == source.size() || source[i] == '|') {
            fields.push_back(field);
            field.clear();
            continue;
        }
        field += source[i];
        if (field.size() == kFieldMax) {
            fields.push_back("OBJECT TOO BIG");
            field.clear();
            ++i;  // the cut goes on after the next character
        }
    }
    if (kind == kVarStr) {
        hst_set_str(name.c_str(), 0, fields.empty() ? "" : fields[0].c_str());
        return;
    }
    for (const std::string &f : fields) {
        if (hst_set_str(name.c_str(), st.element, f.c_str()) != 0) {
            dde_debug("The array is too small.\n");
            set_failed();
            return;
        }
        ++st.element;
    }
}

void report(bool ok, const char *done, const char *failed) {
    if (ok) {
        dde_debug("%s", done);
    } else {
        set_failed();
        dde_debug("%s", failed);
    }
}

}  // namespace

DdeClientStore &dde_client_store() {
    static DdeClientStore s;
    return s;
}

int &dde_client_timeout_ms() {
    static int ms = kDdeTimeoutMs;
    return ms;
}

void dde_client_end() {
    DdeState &s = dde_state();
    if (s.client_fd >= 0) ::close(s.client_fd);
    s.client_fd = -1;
    s.client_active = false;
}

int dde_connect(const std::string &service, const std::string &topic) {
    DdeState &s = dde_state();
    if (s.client_active) return 0;
    for (const std::string &path : service_sockets(service)) {
        std::string why;
        const int fd = connect_local_peer(path, &why);
        if (fd < 0) continue;
        s.client_fd = fd;
        s.client_active = true;
        std::string unused;
        if (transact('C', service + std::string(1, '\0') + topic, kDdeNotProcessed, &unused, "")) return 1;
        end_client();
    }
    dde_debug("(E)DDE error : %s\n", dde_error_name(kDdeNoConvEstablished));
    dde_debug("(E)            the requested server is probably not running.\n");
    dde_set_error(dde_error_name(kDdeNoConvEstablished));
    return 0;
}

int dde_disconnect() {
    DdeState &s = dde_state();
    if (!s.client_active) return 0;
    const bool sent = dde_write_frame(s.client_fd, 'D', std::string());
    end_client();
    if (!sent) fail_with(kDdeServerDied);
    return sent ? 1 : 0;
}

int dde_request(const std::string &item, std::string *single_line) {
    single_line->clear();
    if (!need_conversation()) return 0;
    std::string data;
    if (!transact('R', item, kDdeDataAckTimeout, &data, " (sync error)")) return 0;
    std::replace(data.begin(), data.end(), '\t', '|');
    DdeClientStore &st = store();
    st.lines.clear();
    st.read_position = 0;
    std::string line;
    for (char c : data) {
        if (c == '\r' || c == '\n') {
            if (!line.empty()) dde_store_line(line);
            line.clear();
        } else if (line.size() < kLineMax) {
            line += c;
        }
    }
    if (st.lines.empty()) *single_line = data;
    return 1;
}

int dde_poke(const std::string &item, const std::string &text) {
    if (!need_conversation()) return 0;
    return transact('P', item + std::string(1, '\0') + text, kDdePokeAckTimeout, nullptr, "");
}

int dde_execute(const std::string &command) {
    dde_debug("QDDE_execute with command = %s\n", command.c_str());
    if (!dde_state().client_active) {
        dde_debug("(E) No conversation is active.\n");
        return 0;
    }
    return transact('E', command, kDdeExecAckTimeout, nullptr, "");
}

void dde_store_line(const std::string &line) { store().lines.push_back(line); }

int dde_retrieve_line(std::string *out) {
    out->clear();
    DdeClientStore &st = store();
    if (st.read_position >= st.lines.size()) return 0;
    const std::string &line = st.lines[st.read_position++];
    if (line.size() > kLineMax) {
        vel_printf("(E) Too many bytes for DATA buffer !\n");
        return 0;
    }
    *out = line;
    return int(out->size());
}

int dde_statement(const int *actions, int action_count, const char *const fields[17]) {
    bool flag[17] = {false};
    for (int i = 0; i < action_count; ++i)
        if (actions[i] >= 0 && actions[i] < 17) flag[actions[i]] = true;
    std::string text[17];
    for (int i = 10; i < 17; ++i) {
        text[i] = fields && fields[i] ? fields[i] : "";
        if (text[i].size() > kOptionTextMax) {
            cmd_error("The DDE option text is longer than 132 characters");
            return 0;
        }
    }
    dde_set_error("");
    if (flag[0]) {
        if (flag[1]) {
            char message[512] = {0};
            get_message_text_by_value(1, 34, message);
            cmd_error(message);
        } else {
            dde_enable();
        }
        return 1;
    }
    if (flag[1]) {
        dde_disable();
        return 1;
    }
    if (flag[4]) {
        report(dde_server_start(), "DDE server initialised successfully !\n", "The initialisation of DDE failed !\n");
        return 1;
    }
    if (flag[5]) {
        report(dde_server_stop(), "DDE server terminated successfully !\n", "The termination of DDE failed !\n");
        return 1;
    }
    if (flag[6]) {
        if (text[11].empty())
            report(dde_disconnect(), "Disconnection completed successfully !\n",
                   "The disconnection with the server failed !\n");
        else if (!text[12].empty())
            report(dde_connect(text[11], text[12]), "Connection completed successfully !\n",
                   "The connection with the server failed !\n");
        else {
            vel_printf("The server or the topic name is missing.\n");
            set_failed();
        }
        return 1;
    }
    if (flag[7]) {
        store().element = 1;
        if (text[13].empty()) {
            vel_printf("The item is missing.\n");
            set_failed();
            return 1;
        }
        std::string single;
        const int ok = dde_request(text[13], &single);
        if (ok) store().data_text = single.substr(0, kLineMax);
        report(ok, "Request completed successfully !\n", "The request failed !\n");
        return 1;
    }
    if (flag[8]) {
        if (!flag[14] || text[14].empty()) {
            vel_printf("The data is missing.\n");
            set_failed();
        } else {
            retrieve_into(text[14]);
        }
        return 1;
    }
    if (flag[16]) {
        report(dde_poke(text[13], text[16]), "Poke completed successfully !\n", "The poke failed !\n");
        return 1;
    }
    if (flag[9] && !text[15].empty())
        report(dde_execute(text[15]), "Execute completed successfully !\n", "The execute failed !\n");
    return 1;
}

}  // namespace velko
