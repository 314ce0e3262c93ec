// DDE on local sockets: the service's answers, the service served from the
// event loop to a peer, and the client against a scripted server.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "cmdlang/testing/cmdlang_testing.h"
#include "cmdlang/variables/variable_exports.h"
#include "cmdlang/variables/variable_store.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "kernel/state/settings.h"
#include "links/dde/dde_client.h"
#include "links/dde/dde_service.h"
#include "links/dde/dde_wire.h"
#include "links/testing/dde_testing.h"
#include "platform/event_loop.h"
#include "platform/local_socket.h"

namespace {

using namespace velko;

// The text is copied before the buffer from vel_getenv is freed. An unset setting reads as an
// empty string, so a test cannot tell the two apart.
std::string setting(const char *name) {
    char *v = vel_getenv(name);
    std::string out = v ? v : "";
    std::free(v);
    return out;
}

// The buffer starts zeroed, so the result is an empty string if nothing is written to it.
std::string str_var(const char *name, int index) {
    char text[256] = {0};
    hst_get_str(name, index, text);
    return text;
}

// Gives each test a runtime folder of its own and clean settings, variables and error flag, then
// puts the environment back, so the tests can run in any order.
class DdeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char *old = std::getenv("XDG_RUNTIME_DIR");
        // Kept apart from the text, because a variable that was unset must be unset again and not
        // set to an empty value.
        had_xdg_ = old != nullptr;
        if (old) old_xdg_ = old;
        // A writable array, since mkdtemp puts the folder's real name in place of the X
        // characters.
        char pattern[] = "/tmp/ddetestXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
        settings_reset();
        var_store_reset();
        kernel_flags().if_error = 0;
    }
    void TearDown() override {
        // The service and the client are ended first, while their folder still exists; the folder
        // is removed last.
        dde_reset();
        dde_client_reset();
        var_store_reset();
        settings_reset();
        kernel_flags().if_error = 0;
        if (had_xdg_) setenv("XDG_RUNTIME_DIR", old_xdg_.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
        std::string command = "rm -rf '" + folder_ + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    // Runs the statement with the options given as (code, text) pairs.
    static void statement(std::initializer_list<std::pair<int, const char *>> options) {
        // The codes go in the order given, while each text goes to the field numbered by its code:
        // {11, "fake"} fills fields[11]. Codes must lie in 0..16 to stay inside the array. A null
        // text marks an option that has none.
        std::vector<int> codes;
        const char *fields[17];
        // Fields that no option fills hold an empty string, so none of the pointers is left unset.
        for (auto &f : fields) f = "";
        for (auto &o : options) {
            codes.push_back(o.first);
            if (o.second) fields[o.first] = o.second;
        }
        dde_statement(codes.data(), int(codes.size()), fields);
    }

    std::string folder_, old_xdg_;
    bool had_xdg_ = false;
};

TEST_F(DdeTest, ErrorNames) {
    const struct {
        int code;
        const char *name;
    } cases[] = {{0, "0"},         {0x4000, "Advacktimeout"}, {0x400A, "No_conv_established"}, {0x400E, "Server_died"},
                 {0x4011, "Unfound_queue_id"}, {0x4012, "???"}, {0x3FFF, "???"}};
    for (const auto &c : cases) EXPECT_STREQ(dde_error_name(c.code), c.name) << std::hex << c.code;
}

TEST_F(DdeTest, AnswersOfTheTopicsAndVariables) {
    int status = 0;
    var_set_num_at_level("V1", 2, 0, 2.5, &status);
    const double p[3] = {1, 2, 3};
    var_set_pnt_at_level("P1", 2, 0, p, &status);
    hst_set_pnt("P1", 0, p);
    var_set_str_at_level("S1", 2, 0, "text", 4, &status);
    // Set by hand because the service is not started here: dde_answer is called directly, with no
    // socket or peer.
    dde_state().enabled = true;
    // Each row is one call and its expected answer. Rows such as "system" and "v1" show that
    // topics and variables are found whatever their case, and the tabs part the entries of a list.
    const struct {
        const char *topic;
        char kind;
        const char *item;
        bool ok;
        const char *data;
    } cases[] = {
        {"Velko", 'C', "velko", true, ""},  // any topic: the service name decides
        {"Other", 'C', "Other", false, ""},
        {"System", 'R', "Topics", true, "Query"},
        {"system", 'R', "SysItems", true, "Topics\tSysItems\tFormats"},
        {"System", 'R', "Formats", true, "1"},
        {"Query", 'R', "TopicItemList", true, "TopicItemList\tObject"},
        {"Query", 'R', "Object", true, "hello DDE client from XTYP_ADVREQ\t"},
        {"Query", 'A', "Object", true, ""},
        {"Query", 'P', "Object", true, ""},
        {"Query", 'R', "v1", true, "2.500000"},
        {"Query", 'R', "P1", true, "(1.000000,2.000000,3.000000)"},
        {"Query", 'R', "S1", true, "text"},
        {"Query", 'R', "NOSUCH", false, ""},
        {"System", 'P', "Topics", false, ""},  // the lists answer requests only
    };
    for (const auto &c : cases) {
        const DdeAnswer a = dde_answer(c.topic, c.kind, c.item, "");
        EXPECT_EQ(a.ok, c.ok) << c.topic << " " << c.item;
        EXPECT_EQ(a.data, c.data) << c.topic << " " << c.item;
    }
    // The same poke with empty data is accepted in the table above, so it is the length of 513
    // that gets this one refused.
    const std::string big(513, 'x');
    EXPECT_FALSE(dde_answer("Query", 'P', "Object", big).ok);

    // Capturing starts only here, so the comparison at the end covers just the refusals below. It
    // is exact: two messages in this order, and nothing from the call made while client_active is
    // set.
    OutputCapture out;
    EXPECT_FALSE(dde_answer("Nope", 'R', "V1", "").ok);
    dde_state().client_active = true;  // a client answers nobody, silently
    EXPECT_FALSE(dde_answer("Query", 'R', "V1", "").ok);
    dde_state().client_active = false;
    dde_state().enabled = false;
    EXPECT_FALSE(dde_answer("Query", 'R', "V1", "").ok);
    EXPECT_EQ(out.text(), "Unsupported topic : Nope\nThe DDE service is currently disabled.\n");
}

// The service started in this program answers a peer from the waits of the
// event loop.
TEST_F(DdeTest, TheServiceIsServedFromTheEventLoop) {
    OutputCapture out;
    statement({{4, nullptr}});
    ASSERT_EQ(kernel_flags().if_error, 0) << setting("DDE_ERROR");
    statement({{0, nullptr}});
    int status = 0;
    var_set_num_at_level("V1", 2, 0, 2.5, &status);
    std::string why;
    // The socket's name ends in the process id, which the test can work out because the service
    // runs in its own process.
    const std::string path = socket_folder(&why) + "/Velko." + std::to_string(getpid());
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);

    // Written by the peer's thread and polled by this one, hence atomic. The answers are a plain
    // vector, which is fine because they are read only after the join.
    std::atomic<bool> done{false};
    std::vector<std::string> answers;
    // The peer needs a thread of its own: the service answers only while this thread runs the
    // event loop, so asking from here would wait for a reply that nobody sends.
    std::thread peer([&] {
        const int fd = connect_local_peer(path, &why);
        // Notes the reply as its kind followed by its payload, so an accepted request for V1 reads
        // "Y2.500000" and a refusal "N". A failed write, or no reply within 5 seconds, is noted as
        // "failed".
        auto ask = [&](char kind, const std::string &payload) {
            DdeFrame f;
            if (!dde_write_frame(fd, kind, payload) || dde_read_frame(fd, 5000, &f) != DdeReadResult::kOk)
                answers.push_back("failed");
            else
                answers.push_back(std::string(1, f.kind) + f.payload);
        };
        if (fd >= 0) {
            ask('R', "V1");  // before the connect: refused
            // The service and the topic are parted by a zero byte. The std::string comes first so
            // that the zero is appended as a character; added to the bare literal it would be
            // pointer arithmetic.
            ask('C', std::string("Velko") + '\0' + "Query");
            ask('R', "V1");
            ask('R', "NOSUCH");
            dde_write_frame(fd, 'D', "");
            ::close(fd);
        }
        done = true;
    });
    // At most 500 rounds of 10 ms, about 5 seconds, so a service that hangs fails the test instead
    // of blocking it.
    for (int i = 0; i < 500 && !done; ++i) event_loop_run_for(0.01);
    peer.join();
    const std::vector<std::string> expected = {"N", "Y", "Y2.500000", "N"};
    EXPECT_EQ(answers, expected);
    statement({{5, nullptr}});
    EXPECT_NE(stat(path.c_str(), &st), 0) << "the socket goes with the service";
}

// Seconds of processor time the process has used.
double processor_seconds() {
    // Counts user and system time of all threads in the process, which is why the test measures
    // only after its peer thread has been joined.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Global so that the timer's function can count without capturing anything.
int g_ticks = 0;

TEST_F(DdeTest, APeerHoldingManyConnectionsIsRefusedPastTheBoundAndTheProgramNeverSpins) {
    statement({{4, nullptr}});
    statement({{0, nullptr}});
    std::string why;
    const std::string path = socket_folder(&why) + "/Velko." + std::to_string(getpid());
    constexpr int kConnections = 300;
    std::atomic<bool> done{false};
    std::vector<int> fds;
    int answered = 0, refused = 0;
    std::thread peer([&] {
        // All connections are opened before the first one asks, so they are held at the same time
        // and the bound is really reached.
        for (int k = 0; k < kConnections; ++k) fds.push_back(connect_local_peer(path, &why));
        for (int fd : fds) {
            DdeFrame f;
            // Only a "Y" counts as answered. A failed connect, a closed socket, a time-out or
            // another kind of reply all count as refused, so the two counters add up to
            // kConnections.
            if (fd >= 0 && dde_write_frame(fd, 'C', std::string("Velko") + '\0' + "System") &&
                dde_read_frame(fd, 5000, &f) == DdeReadResult::kOk && f.kind == 'Y')
                ++answered;
            else
                ++refused;
        }
        done = true;
    });
    // Up to about 30 seconds, as 300 conversations take longer than one.
    for (int i = 0; i < 3000 && !done; ++i) event_loop_run_for(0.01);
    peer.join();
    // Exact on both sides: the peer gets every place the bound allows and not one more.
    EXPECT_EQ(answered, kDdeConversationsPerPeer);
    EXPECT_EQ(refused, kConnections - kDdeConversationsPerPeer);
    // With the conversations held and the refused ones gone, a wait for
    // typed lines waits: timers tick and the processor is idle.
    g_ticks = 0;
    // Due every 20 ms, so about 25 ticks fit into the half second. Asking for 5 leaves room for a
    // busy machine.
    event_loop_set_timer(77, 20, [](int) { ++g_ticks; });
    const double before = processor_seconds();
    event_loop_run_for(0.5);
    const double used = processor_seconds() - before;
    event_loop_kill_timer(77);
    EXPECT_GE(g_ticks, 5);
    // A loop that spun would use close to the whole 0.5 seconds.
    EXPECT_LT(used, 0.2) << "the wait spun";
    // A conversation that ends frees its place for the next one.
    for (int fd : fds) ::close(fd);
    // The flag is used again, so it must be cleared before the second thread starts; cleared
    // later, it could wipe out that thread's own signal.
    done = false;
    std::string next = "failed";
    std::thread again([&] {
        const int fd = connect_local_peer(path, &why);
        DdeFrame f;
        if (fd >= 0 && dde_write_frame(fd, 'C', std::string("Velko") + '\0' + "System") &&
            dde_read_frame(fd, 5000, &f) == DdeReadResult::kOk)
            next = std::string(1, f.kind);
        if (fd >= 0) ::close(fd);
        done = true;
    });
    for (int i = 0; i < 500 && !done; ++i) event_loop_run_for(0.01);
    again.join();
    EXPECT_EQ(next, "Y");
    statement({{5, nullptr}});
}

// A scripted server: answers each request with the reply the test gives,
// or ends the conversation at the request named "die".
class ScriptedServer {
public:
    explicit ScriptedServer(std::function<std::string(const std::string &)> reply) {
        std::string why;
        // Opened here and not in the thread, so the socket is there by the time the constructor
        // returns and a client can connect at once.
        EXPECT_TRUE(listener_.open("Fake.1", &why)) << why;
        // The reply function is captured by copy, because the constructor's parameter is gone
        // while the thread still runs.
        thread_ = std::thread([this, reply] {
            const int fd = listener_.accept_peer(5000);
            if (fd < 0) return;
            DdeFrame f;
            // Ends when the client says 'D', closes its socket or sends nothing for 5 seconds.
            while (dde_read_frame(fd, 5000, &f) == DdeReadResult::kOk && f.kind != 'D') {
                // Leaves without a reply and closes the socket, which the client has to report as
                // a server that died.
                if (f.kind == 'R' && f.payload == "die") break;
                // Frames other than requests, the connect among them, are accepted with an empty
                // payload.
                dde_write_frame(fd, 'Y', f.kind == 'R' ? reply(f.payload) : std::string());
            }
            ::close(fd);
        });
    }
    ~ScriptedServer() {
        // The thread uses the listener, so it has to finish before the listener is closed. A test
        // that fails early waits here until the thread's 5 second limits run out.
        thread_.join();
        listener_.close();
    }

private:
    LocalListener listener_;
    std::thread thread_;
};

TEST_F(DdeTest, RepliesAreCutIntoLinesAndFields) {
    ScriptedServer server([](const std::string &item) {
        if (item == "lines") return std::string("a\tb\r\nc\n");
        if (item == "big") return std::string(140, 'x') + "\tz";
        return std::string("p\tq");
    });
    int status = 0;
    // Four elements, counted from 1 in the checks below; the scalar S is read at index 0.
    var_decl_str_array("A", 1, 0, 4, &status);
    var_set_str_at_level("S", 1, 0, "", 0, &status);
    OutputCapture out;
    // Option 6 opens a conversation with the server in field 11 on the topic in field 12.
    statement({{6, nullptr}, {11, "fake"}, {12, "Query"}});
    ASSERT_EQ(kernel_flags().if_error, 0) << setting("DDE_ERROR");

    // Option 7 asks for the item in field 13 and keeps the reply; option 8 then cuts from what was
    // kept into the variable named in field 14.
    statement({{7, nullptr}, {13, "lines"}});
    // Takes the first line, "a\tb", and spreads its two fields over A(1) and A(2).
    statement({{8, nullptr}, {14, "a"}});
    EXPECT_EQ(str_var("A", 1), "a");
    EXPECT_EQ(str_var("A", 2), "b");
    // The second line holds one field, so only A(1) is written and A(2) keeps its "b".
    statement({{8, nullptr}, {14, "A"}});
    EXPECT_EQ(str_var("A", 1), "c");
    EXPECT_EQ(str_var("A", 2), "b");
    statement({{8, nullptr}, {14, "A"}});
    EXPECT_EQ(str_var("A", 1), "") << "an exhausted store empties the first element";

    // A reply without line breaks stays: a second retrieve goes on at the
    // next element.
    statement({{7, nullptr}, {13, "single"}});
    // A scalar has room for the first field only, so "q" is left out.
    statement({{8, nullptr}, {14, "S"}});
    EXPECT_EQ(str_var("S", 0), "p");
    // The first of these writes p and q to A(1) and A(2), the second writes them to A(3) and A(4).
    statement({{8, nullptr}, {14, "A"}});
    statement({{8, nullptr}, {14, "A"}});
    EXPECT_EQ(str_var("A", 1), "p");
    EXPECT_EQ(str_var("A", 4), "q");
    EXPECT_EQ(kernel_flags().if_error, 0);
    // A third one would begin at element 5 of 4, which sets the error flag to 3.
    statement({{8, nullptr}, {14, "A"}});
    EXPECT_EQ(kernel_flags().if_error, 3) << "past the array's end";
    kernel_flags().if_error = 0;

    // A field of 132 characters or more is "OBJECT TOO BIG"; the cut goes
    // on after the next character.
    statement({{7, nullptr}, {13, "big"}});
    // The reply has 140 x characters: 132 are taken as the field that is too big, one is skipped,
    // and the remaining 7 become the next field. The tab then starts "z".
    statement({{8, nullptr}, {14, "A"}});
    EXPECT_EQ(str_var("A", 1), "OBJECT TOO BIG");
    EXPECT_EQ(str_var("A", 2), "xxxxxxx");
    EXPECT_EQ(str_var("A", 3), "z");

    // Without field 14 there is no variable to fill.
    statement({{8, nullptr}});
    EXPECT_EQ(kernel_flags().if_error, 3);
    EXPECT_NE(out.text().find("The data is missing."), std::string::npos);

    kernel_flags().if_error = 0;
    statement({{7, nullptr}, {13, "die"}});
    EXPECT_EQ(kernel_flags().if_error, 3);
    EXPECT_EQ(setting("DDE_ERROR"), "Server_died (sync error)");
    // The conversation is over on the client's side too, so the next request would need a new
    // connect.
    EXPECT_FALSE(dde_state().client_active);
}

TEST_F(DdeTest, FailuresSetTheErrorSetting) {
    OutputCapture out;
    // A request before any connect: there is nobody to ask, and the setting says so.
    statement({{7, nullptr}, {13, "V1"}});
    EXPECT_EQ(setting("DDE_ERROR"), "No conversation is active");
    EXPECT_EQ(kernel_flags().if_error, 3);

    kernel_flags().if_error = 0;
    // No socket in the fresh folder belongs to this name, so the connect itself fails.
    statement({{6, nullptr}, {11, "Nobody"}, {12, "Query"}});
    EXPECT_EQ(setting("DDE_ERROR"), "No_conv_established");
    EXPECT_EQ(kernel_flags().if_error, 3);

    kernel_flags().if_error = 0;
    // The topic in field 12 is left out, which is reported by a message.
    statement({{6, nullptr}, {11, "Nobody"}});
    EXPECT_EQ(kernel_flags().if_error, 3);
    EXPECT_NE(out.text().find("The server or the topic name is missing."), std::string::npos);

    // An option text longer than the table's 132 characters is refused
    // before anything runs.
    kernel_flags().if_error = 0;
    // One character over the limit. Option 4 alone would start the service, so started being false
    // shows that the length is tested first.
    const std::string long_name(133, 'v');
    statement({{4, nullptr}, {11, long_name.c_str()}});
    EXPECT_EQ(kernel_flags().if_error, 3);
    EXPECT_FALSE(dde_state().started);

    // An execute without a command does nothing and leaves the flag alone.
    kernel_flags().if_error = 0;
    statement({{9, nullptr}});
    EXPECT_EQ(kernel_flags().if_error, 0);
}

// A server that takes conversations and never answers inside one.
class SilentServer {
public:
    // Takes one client after another, as many as the number given. That number must match the
    // connects the test makes: with fewer of them, the destructor waits until accept_peer gives up
    // after 5 seconds.
    explicit SilentServer(int conversations) {
        std::string why;
        EXPECT_TRUE(listener_.open("Mute.1", &why)) << why;
        thread_ = std::thread([this, conversations] {
            for (int i = 0; i < conversations; ++i) {
                const int fd = listener_.accept_peer(5000);
                if (fd < 0) return;
                DdeFrame f;
                // The connect is answered so that the conversation begins; every other frame is
                // read and dropped, which leaves the client waiting. The loop ends when the client
                // closes its side.
                while (dde_read_frame(fd, 5000, &f) == DdeReadResult::kOk)
                    if (f.kind == 'C') dde_write_frame(fd, 'Y', "");
                ::close(fd);
            }
        });
    }
    ~SilentServer() {
        thread_.join();
        listener_.close();
    }

private:
    LocalListener listener_;
    std::thread thread_;
};

TEST_F(DdeTest, AnUnansweredTransactionTimesOut) {
    // The wait is a value shared by the whole program, so the former one is kept and put back at
    // the end.
    const int previous = dde_set_timeout_ms(150);
    setenv("QDDE_DEBUG", "1", 1);
    struct Case {
        std::initializer_list<std::pair<int, const char *>> options;
        const char *error, *debug_line;
    };
    // One case for each kind of transaction: a request, a poke and an execute. Only the request
    // carries the "sync" wording, in the setting as well as in the debug line.
    const Case cases[] = {
        {{{7, nullptr}, {13, "V1"}}, "Dataacktimeout (sync error)", "(E) DDE (sync)error : Dataacktimeout"},
        {{{16, "1"}, {13, "V1"}}, "Pokeacktimeout", "(E) DDE error : Pokeacktimeout"},
        {{{9, nullptr}, {15, "V1 = 2"}}, "Execacktimeout", "(E) DDE error : Execacktimeout"},
    };
    {
        // Three conversations, one for each case below.
        SilentServer server(3);
        OutputCapture out;
        statement({{4, nullptr}});  // debug lines on: QDDE_DEBUG is read at the start
        for (const Case &c : cases) {
            kernel_flags().if_error = 0;
            // Connects anew in each round, because the time-out of the round before has ended its
            // conversation.
            statement({{6, nullptr}, {11, "mute"}, {12, "Query"}});
            ASSERT_TRUE(dde_state().client_active) << setting("DDE_ERROR");
            const auto start = std::chrono::steady_clock::now();
            statement(c.options);
            const double waited =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_EQ(setting("DDE_ERROR"), c.error);
            EXPECT_EQ(kernel_flags().if_error, 3) << c.error;
            EXPECT_LT(waited, 3.0) << "the wait given, not the program's 10 s";
            // The lower bound shows that the client did wait, with 150 ms set, and did not fail at
            // once for some other reason.
            EXPECT_GE(waited, 0.1);
            EXPECT_FALSE(dde_state().client_active) << "a time-out ends the conversation";
            // The captured text grows over all rounds, but each case looks for a line of its own,
            // so an earlier round cannot satisfy a later one.
            EXPECT_NE(out.text().find(c.debug_line), std::string::npos) << out.text();
        }
    }
    unsetenv("QDDE_DEBUG");
    dde_set_timeout_ms(previous);
}

TEST_F(DdeTest, DebugLinesOnlyWithTheSetting) {
    for (const bool debug : {false, true}) {
        // Each round starts from a stopped service, since the debug setting is read when option 4
        // starts it.
        dde_reset();
        if (debug) setenv("QDDE_DEBUG", "1", 1);
        OutputCapture out;
        statement({{4, nullptr}});
        // Each statement here fails or succeeds on purpose to bring out its lines: the start, a
        // request without a conversation, a connect to a missing server (two lines) and the stop.
        statement({{7, nullptr}, {13, "V1"}});
        statement({{6, nullptr}, {11, "Nobody"}, {12, "Query"}});
        statement({{5, nullptr}});
        const std::string text = out.text();
        const char *lines[] = {"DDE server initialised successfully !", "(E) No conversation is active.",
                               "(E)DDE error : No_conv_established",
                               "(E)            the requested server is probably not running.",
                               "DDE server terminated successfully !"};
        // One check serves both rounds: every line must appear with the setting and none may
        // appear without it.
        for (const char *line : lines)
            EXPECT_EQ(text.find(line) != std::string::npos, debug) << line << " with QDDE_DEBUG " << debug;
        unsetenv("QDDE_DEBUG");
    }
}

}  // namespace
