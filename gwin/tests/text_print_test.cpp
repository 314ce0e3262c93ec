// Text files printed on PDF pages: the line layout, the printer settings'
// warnings, and the job a queue receives.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gwin/testing/state_resets.h"
#include "gwin/transfer/print_dialog.h"
#include "gwin/transfer/text_print.h"
#include "gwin/transfer/window_print.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "links/printqueue/print_manager.h"
#include "links/printqueue/print_queue.h"
#include "links/printqueue/tests/private_cupsd.h"
#include "links/printqueue/tests/support/recording_destination.h"

namespace {

using namespace velko;

// Counts the page objects by searching the raw bytes, so it works while the page dictionaries
// stand uncompressed in the PDF. The page tree's own "/Type /Pages" starts with the same 11
// characters, so a match counts only if its twelfth character is not the "s".
int pdf_pages(const std::string &pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// A line holds 131 characters here: the 300 x's fill two lines and leave 38 for a third, since 131
// + 131 + 38 = 300. With 3 lines to a page, the tabbed line and the two full pieces make page one,
// and the rest of the long line runs over onto page two.
TEST(TextPrintTest, LinesTabsAndPages) {
    const std::string long_line(300, 'x');
    const auto pages = text_print_pages("a\t\tb\n" + long_line + "\nlast", 3);
    // The size checks are assertions because the lines after them index into the vectors; a
    // missing page or line ends the test here instead of reading past the end.
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].size(), 3u);
    EXPECT_EQ(pages[0][0], "a            b") << "two tabs, twelve blanks";
    EXPECT_EQ(pages[0][1], std::string(131, 'x'));
    EXPECT_EQ(pages[0][2], std::string(131, 'x'));
    ASSERT_EQ(pages[1].size(), 2u);
    EXPECT_EQ(pages[1][0], std::string(38, 'x'));
    EXPECT_EQ(pages[1][1], "last") << "a last line without a line feed";
}

// Gives each test a clean set of settings, a temporary folder with a 150-line notes.dat, and a
// destination maker that records jobs instead of sending them to a queue. The recorded jobs and
// the failure step are shared by the whole process, so they are cleared between tests.
class TextPrintJobTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings_reset();
        // The maker in force before is kept so that TearDown can put it back for later tests in
        // the same program.
        previous_ = printqueue::set_destination_maker(printqueue::make_recording_destination);
        printqueue::recorded_jobs().clear();
        // mkdtemp overwrites the six X's in place, so this has to be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/textprintXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // The stream is closed when SetUp returns, so the whole file is on disk before a test body
        // prints it.
        std::ofstream out(folder_ + "/notes.dat");
        for (int i = 1; i <= 150; ++i) out << "line\t" << i << "\n";
    }
    void TearDown() override {
        printqueue::set_destination_maker(previous_);
        printqueue::recorded_jobs().clear();
        // A test may have told the recorder to fail at a step; left set, that would break the jobs
        // of the next test.
        printqueue::recording_fail_at(printqueue::Step::kNone);
        settings_reset();
        // rmdir removes empty folders only, so the files go first. out.pdf is missing after most
        // tests, and the result of remove is ignored for that reason.
        std::remove((folder_ + "/notes.dat").c_str());
        std::remove((folder_ + "/out.pdf").c_str());
        rmdir(folder_.c_str());
    }
    printqueue::DestinationMaker previous_ = nullptr;
    std::string folder_;
};

// Each case sets two of the three printer settings and leaves out the one its warning names. The
// call must return 1, print that single line and record no job.
TEST_F(TextPrintJobTest, EachMissingSettingIsNamed) {
    const struct {
        const char *settings[2];
        const char *warning;
    } cases[] = {
        {{"PRINTER_PORT=lp", "PRINTER_DEVICE_NAME=q"}, "(W) No printer name is defined."},
        {{"PRINTER_DRIVER_NAME=pdf", "PRINTER_DEVICE_NAME=q"}, "(W) No printer port is defined."},
        {{"PRINTER_DRIVER_NAME=pdf", "PRINTER_PORT=lp"}, "(W) No printer device name is defined."},
    };
    for (const auto &c : cases) {
        // Without this reset the second case would still hold PRINTER_PORT=lp from the first, and
        // together with its own two settings nothing would be missing.
        settings_reset();
        for (const char *s : c.settings) vel_putenv(s);
        OutputCapture out;
        // The name is given without its extension, here and in the tests below; the file on disk
        // is notes.dat.
        EXPECT_EQ(print_text_file(folder_ + "/notes", 1), 1);
        EXPECT_EQ(out.text(), std::string(c.warning) + "\n");
        EXPECT_TRUE(printqueue::recorded_jobs().empty());
    }
}

// Copies are separate jobs: a count of 2 gives two recorded jobs with the same bytes, not one job
// that carries a copy count.
TEST_F(TextPrintJobTest, TheQueueGetsOnePdfPerCopy) {
    for (const char *s : {"PRINTER_DRIVER_NAME=pdf", "PRINTER_PORT=lp", "PRINTER_DEVICE_NAME=office"}) vel_putenv(s);
    OutputCapture out;
    ASSERT_EQ(print_text_file(folder_ + "/notes", 2), 0) << out.text();
    ASSERT_EQ(printqueue::recorded_jobs().size(), 2u);
    const printqueue::RecordedJob &job = printqueue::recorded_jobs()[0];
    EXPECT_EQ(job.queue, "office");
    EXPECT_EQ(job.title, "Velko Print Thread");
    EXPECT_TRUE(job.finished);
    EXPECT_EQ(job.bytes.compare(0, 5, "%PDF-"), 0);
    // 150 lines at the font's line height on A4 pages.
    EXPECT_EQ(pdf_pages(job.bytes), 3);
    // Equal bytes also mean that nothing in the PDF, such as a running number, differs from copy
    // to copy.
    EXPECT_EQ(printqueue::recorded_jobs()[1].bytes, job.bytes);
}

// When the destination cannot be opened, the pages are written to the file PRINT_FILE names and
// the call still returns 0. A text file that does not exist is an error even then: it returns 1
// with a message.
TEST_F(TextPrintJobTest, WithoutAQueueThePagesGoToThePrintFile) {
    for (const char *s : {"PRINTER_DRIVER_NAME=pdf", "PRINTER_PORT=lp", "PRINTER_DEVICE_NAME=office"}) vel_putenv(s);
    vel_putenv(("PRINT_FILE=" + folder_ + "/out.pdf").c_str());
    printqueue::recording_fail_at(printqueue::Step::kOpen);
    OutputCapture out;
    EXPECT_EQ(print_text_file(folder_ + "/notes", 1), 0) << out.text();
    std::ifstream in(folder_ + "/out.pdf", std::ios::binary);
    // The string starts as five zero bytes, so if the file is missing or too short the read leaves
    // it unequal to "%PDF-" and the check fails.
    std::string head(5, '\0');
    in.read(&head[0], 5);
    EXPECT_EQ(head, "%PDF-");

    // A second capture keeps the message of the missing file apart from the output of the first
    // call.
    OutputCapture missing;
    EXPECT_EQ(print_text_file(folder_ + "/nothere", 1), 1);
    EXPECT_NE(missing.text().find("Error in opening"), std::string::npos);
}

// One call prints each name in the comma-separated list as its own job, in list order: the
// 150-line file comes first with 3 pages, then the short one with 1.
TEST_F(TextPrintJobTest, EveryFileOfTheStatementsListIsPrinted) {
    for (const char *s : {"PRINTER_DRIVER_NAME=pdf", "PRINTER_PORT=lp", "PRINTER_DEVICE_NAME=office"}) vel_putenv(s);
    {
        // The inner block closes the stream, so the line is written out before the file is
        // printed.
        std::ofstream out(folder_ + "/short.dat");
        out << "one line\n";
    }
    // The statement joins its names with commas, each followed by one.
    const std::string list = folder_ + "/notes.dat," + folder_ + "/short.dat,";
    OutputCapture out;
    // The first argument 0 prints without asking, so the queue comes from the printer settings;
    // the fourth is the number of copies.
    EXPECT_EQ(gwin_print_files(0, list.c_str(), 0, 1, 0, ""), 0) << out.text();
    // TearDown does not know this file, and its rmdir would fail with the file still in the
    // folder.
    std::remove((folder_ + "/short.dat").c_str());
    ASSERT_EQ(printqueue::recorded_jobs().size(), 2u) << out.text();
    EXPECT_EQ(pdf_pages(printqueue::recorded_jobs()[0].bytes), 3);
    EXPECT_EQ(pdf_pages(printqueue::recorded_jobs()[1].bytes), 1);
}

// The print dialog's choice: a fixed list of queues and a dialog that
// records what it was shown and answers as the test says.
class TwoQueues : public printqueue::PrinterSource {
public:
    // Just the queue names are filled in; they are what the dialog is expected to show, in this
    // order.
    bool printers(std::vector<printqueue::PrinterRecord> *out, std::string *) override {
        *out = {{"office", "", "", ""}, {"plans", "", "", ""}};
        return true;
    }
    bool media(const std::string &, std::vector<printqueue::MediaSize> *, std::string *, std::string *) override {
        return false;
    }
};

// The dialog writes shown and start, and the test sets answer and choice beforehand. An answer of
// 1 accepts the choice, 0 cancels.
struct DialogScript {
    std::vector<std::string> shown;
    PrintChoice start;
    int answer = 1;
    PrintChoice choice;
};
// The dialog is a plain function that carries no data of its own, so it shares this one static
// object with the tests. It outlives a test, which is why SetUp assigns a fresh one.
DialogScript &script() {
    static DialogScript s;
    return s;
}
int scripted_dialog(const std::vector<std::string> &queues, PrintChoice *choice) {
    script().shown = queues;
    // The start values are copied before the next line overwrites them, because choice is both
    // input and output. On a cancel it is left as it came.
    script().start = *choice;
    if (script().answer) *choice = script().choice;
    return script().answer;
}

class PrintDialogTest : public TextPrintJobTest {
protected:
    void SetUp() override {
        TextPrintJobTest::SetUp();
        printqueue::replace_print_manager(std::make_unique<TwoQueues>());
        // The dialog's last choice is kept between calls, so a test that checks start values needs
        // the choices of earlier tests forgotten.
        print_dialog_reset();
        script() = DialogScript();
    }
    void TearDown() override {
        // Undoes the derived SetUp first and leaves the base fixture for last, the reverse of the
        // order in which they were set up.
        gwin_set_print_dialog(nullptr);
        print_dialog_reset();
        printqueue::replace_print_manager(nullptr);
        TextPrintJobTest::TearDown();
    }
};

// Follows one kept choice through several calls: first without a dialog, then accepted, then
// cancelled twice. The dialog's queue and count win over the statement's, and what was accepted
// becomes the next start value.
TEST_F(PrintDialogTest, TheChosenQueueAndCopiesArePrintedAndKept) {
    const std::string list = folder_ + "/notes.dat,";
    OutputCapture out;
    EXPECT_EQ(gwin_print_files(1, list.c_str(), 0, 1, 0, ""), 1) << "no dialog installed";
    EXPECT_NE(out.text().find("(E) The print dialog is not available"), std::string::npos);
    EXPECT_TRUE(printqueue::recorded_jobs().empty());

    gwin_set_print_dialog(scripted_dialog);
    // The dialog answers 2 copies while the statement asks for 1, so two jobs are expected on
    // "plans", although no PRINTER_ setting is set in this test.
    script().choice = PrintChoice{"plans", 2};
    ASSERT_EQ(gwin_print_files(1, list.c_str(), 0, 1, 0, ""), 0) << out.text();
    EXPECT_EQ(script().shown, (std::vector<std::string>{"office", "plans"}));
    EXPECT_EQ(script().start.copies, 1);
    ASSERT_EQ(printqueue::recorded_jobs().size(), 2u) << "no printer settings needed";
    EXPECT_EQ(printqueue::recorded_jobs()[1].queue, "plans");

    // The next dialog starts at the last choice; a cancel prints nothing.
    printqueue::recorded_jobs().clear();
    script().answer = 0;
    EXPECT_EQ(gwin_print_files(1, list.c_str(), 0, 1, 0, ""), 1);
    EXPECT_EQ(script().start.queue, "plans");
    // The statement's count of 1 gives way to the kept 2.
    EXPECT_EQ(script().start.copies, 2);
    EXPECT_TRUE(printqueue::recorded_jobs().empty());
    // The statement's own count above 1 is the dialog's start value.
    EXPECT_EQ(gwin_print_files(1, list.c_str(), 0, 3, 0, ""), 1);
    EXPECT_EQ(script().start.copies, 3);

    // Without the dialog, c=0 takes the kept count, any other count wins.
    EXPECT_EQ(print_copies(0), 2);
    EXPECT_EQ(print_copies(1), 1);
    EXPECT_EQ(print_copies(5), 5);
}

// Page numbers are offered for text files and remembered after an accepted dialog. Each kept value
// can be seen only as the start value of the next dialog, so the test opens cancelled dialogs just
// to read it.
TEST_F(PrintDialogTest, APrintedFileAsksForItsPagesAndTheNumbersAreKept) {
    gwin_set_print_dialog(scripted_dialog);
    const std::string list = folder_ + "/notes.dat,";
    OutputCapture out;
    PrintChoice pages_2_to_2{"office", 1};
    pages_2_to_2.from_page = pages_2_to_2.to_page = 2;
    script().choice = pages_2_to_2;
    ASSERT_EQ(gwin_print_files(1, list.c_str(), 0, 1, 0, ""), 0) << out.text();
    EXPECT_TRUE(script().start.page_range);
    // Nothing is kept yet, so both numbers start at 65535.
    EXPECT_EQ(script().start.from_page, 65535);
    EXPECT_EQ(script().start.to_page, 65535);
    // The range does not cut the file: all 150 lines go out on 3 pages.
    ASSERT_EQ(printqueue::recorded_jobs().size(), 1u);
    EXPECT_EQ(pdf_pages(printqueue::recorded_jobs()[0].bytes), 3);

    // The graphics window has no pages to ask for; the kept numbers stay
    // the start values, and numbers out of the range are brought into it.
    script().answer = 0;
    // The fifth argument 1 stands for the graphics window, and the file list is empty. Cancelling
    // keeps the 2 and 2 accepted before.
    EXPECT_EQ(gwin_print_files(1, "", 0, 1, 1, ""), 1);
    EXPECT_FALSE(script().start.page_range);
    EXPECT_EQ(script().start.from_page, 2);
    EXPECT_EQ(script().start.to_page, 2);
    script().answer = 1;
    // Both numbers lie outside 0 to 65535: -4 is raised to 0 and 70000 lowered to 65535, as the
    // last dialog's start values show.
    script().choice.from_page = -4;
    script().choice.to_page = 70000;
    printqueue::recorded_jobs().clear();
    ASSERT_EQ(gwin_print_files(1, list.c_str(), 0, 1, 0, ""), 0) << out.text();
    // This dialog still started at 2, since the out-of-range numbers were its answer and not yet
    // kept when it opened.
    EXPECT_EQ(script().start.from_page, 2);
    script().answer = 0;
    EXPECT_EQ(gwin_print_files(1, list.c_str(), 0, 1, 0, ""), 1);
    EXPECT_EQ(script().start.from_page, 0);
    EXPECT_EQ(script().start.to_page, 65535);
}

// The same file through a private print server's raw queue.
class TextPrintOnCups : public printqueue::CupsServer {};

TEST_F(TextPrintOnCups, ThePdfArrivesInTheQueue) {
    settings_reset();
    {
        std::ofstream out(root_ / "notes.txt");
        for (int i = 1; i <= 150; ++i) out << "line\t" << i << "\n";
    }
    for (const char *s : {"PRINTER_DRIVER_NAME=pdf", "PRINTER_PORT=lp", "PRINTER_DEVICE_NAME=rawq"}) vel_putenv(s);
    OutputCapture out;
    EXPECT_EQ(print_text_file((root_ / "notes.txt").string(), 1), 0) << out.text();
    // Reset before the assertion below, which would leave the test early and skip a reset placed
    // at its end.
    settings_reset();
    // The server handles the job in its own time, so the output file is polled for, 200 times 50
    // ms, about 10 seconds at most.
    for (int i = 0; i < 200 && !printqueue::fs::exists(output_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // If no output arrives, the server's error log becomes the failure text.
    ASSERT_TRUE(printqueue::fs::exists(output_)) << printqueue::read_file(root_ / "log/error_log");
    const std::string pdf = printqueue::read_file(output_);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_EQ(pdf_pages(pdf), 3);
}

// A stopped queue keeps its jobs waiting: the abort dialog is shown for
// each, and its cancel cancels the job on the server.
class HeldQueue : public printqueue::CupsServer {
protected:
    // The queue is Stopped but still Accepting, so it takes a job without processing it. The
    // constructor runs before SetUp, so the definition is in place by then.
    HeldQueue() {
        more_printers_ = "<Printer held>\nInfo held\nDeviceURI capture:/dev/null\nState Stopped\n"
                         "Accepting Yes\nShared No\n</Printer>\n";
    }
};

// Collects one job number and one state for each call of the abort dialog; answer is what the
// dialog returns, nonzero for a cancel.
struct AbortScript {
    std::vector<int> jobs;
    std::vector<printqueue::JobState> states;
    int answer = 1;
};
AbortScript &abort_script() {
    static AbortScript s;
    return s;
}
int scripted_abort(const std::string &queue, int job_id) {
    abort_script().jobs.push_back(job_id);
    // The state is read while the dialog is open, before the answer can cancel the job, so the
    // test can compare before and after.
    abort_script().states.push_back(printqueue::queued_job_state(queue, job_id));
    return abort_script().answer;
}

// Two copies are asked for, but the cancel of the first ends the call with 1, so the dialog is
// seen once.
TEST_F(HeldQueue, TheAbortDialogCancelsTheJob) {
    settings_reset();
    abort_script() = AbortScript();
    {
        std::ofstream out(root_ / "notes.txt");
        out << "one line\n";
    }
    for (const char *s : {"PRINTER_DRIVER_NAME=pdf", "PRINTER_PORT=lp", "PRINTER_DEVICE_NAME=held"}) vel_putenv(s);
    gwin_set_abort_dialog(scripted_abort);
    OutputCapture out;
    EXPECT_EQ(print_text_file((root_ / "notes.txt").string(), 2), 1) << out.text();
    ASSERT_EQ(abort_script().jobs.size(), 1u) << "a cancel ends the copies";
    const int cancelled = abort_script().jobs[0];
    EXPECT_GT(cancelled, 0);
    EXPECT_EQ(abort_script().states[0], printqueue::JobState::kWaiting);
    EXPECT_EQ(printqueue::queued_job_state("held", cancelled), printqueue::JobState::kCancelled);
    EXPECT_NE(out.text().find("(W) The print job " + std::to_string(cancelled) + " on held is cancelled"),
              std::string::npos)
        << out.text();

    // Closed without a cancel, the job stays on the queue.
    abort_script().answer = 0;
    EXPECT_EQ(print_text_file((root_ / "notes.txt").string(), 1), 0) << out.text();
    // The list was not cleared after the first part, so the count is the cancelled job plus this
    // new one, which stands at index 1.
    ASSERT_EQ(abort_script().jobs.size(), 2u);
    EXPECT_EQ(printqueue::queued_job_state("held", abort_script().jobs[1]), printqueue::JobState::kWaiting);
    gwin_set_abort_dialog(nullptr);
    settings_reset();
}

}  // namespace
