// The copy, rename and delete worker: single names and wildcard runs, the
// description-file companion of model files, the questions of typed
// statements and the progress messages.
#include "commands/files/utilities/file_manage.h"

#include <map>
#include <string>
#include <vector>

#include "commands/files/listing/file_search.h"
#include "commands/files/utilities/host_files.h"
#include "commands/files/utilities/worker_context.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/model_cache.h"
#include "kernel/messages/output.h"

namespace {

using velko::FoundFile;

// State of one statement. The counter includes description files, so deleting a.mod together with
// a.des counts 2. Delete leaves the two texts empty because it builds its question itself.
struct Run {
    int counter = 0;
    bool confirm_each = false;
    std::string first_text, second_text;  // texts of the per-file question
};

void report(const std::string &name, int status) { velko::worker_report(name, status, 4); }

// Writes the first name, the message text and, when there is one, the second name. Callers use it
// after the file operation has succeeded.
void progress(const std::string &first, int group, int number, const std::string &second) {
    if (!velko::worker_messages_on()) return;
    message_line_out(first.c_str(), int(first.size()));
    print_message_cont_by_value(group, number);
    if (!second.empty()) message_text_out_separated(second.c_str(), int(second.size()));
}

// Closes a wildcard run with the number of files done. Delete passes message 30, and copy passes
// 29 + 3 = 32.
void run_total(int number, int counter) {
    if (!velko::worker_messages_on()) return;
    message_line_out("", 0);
    output_blank_line();
    print_message_by_value(15, number);
    print_integer(counter);
    message_flush();
}

// Deletes one file; 0 when it went.
int delete_one(const FoundFile &f, Run *run) {
    // host_exists looks at the name itself, so a link whose target is gone still counts as present
    // and can be deleted.
    if (!velko::host_exists(f.host)) {
        report(f.shown, kFileNotFound);
        return kFileNotFound;
    }
    // Unlinking needs write access to the folder, not to the file, so without this test a
    // read-only file would go. Folders pass through here and are sorted out by host_delete.
    if (velko::host_is_file(f.host) && !velko::host_writable(f.host)) {
        report(f.shown, kFileNoAccess);
        return kFileNoAccess;
    }
    // A refusal is neither reported nor counted. The value is non-zero so that the caller leaves
    // the description file in place as well.
    if (run->confirm_each && !velko::worker_ask(velko::worker_message(9, 84) + " " + f.shown)) return -3;
    const int status = velko::host_delete(f.host);
    if (status == kFileIsFolder) {
        if (!messages_are_suppressed()) {
            print_message_by_value(9, 20);
            message_text_out_separated(f.shown.c_str(), int(f.shown.size()));
        }
        // The flag is set even when messages are suppressed, so a command file can still test for
        // the error.
        set_iferr(1);
        return status;
    }
    if (status != kFileDone) {
        report(f.shown, status);
        return status;
    }
    // The purge waits for the delete to succeed; a refused or failed delete leaves the model cache
    // as it is.
    velko::modcache_purge(f.shown);
    ++run->counter;
    progress(f.shown, 10, 2, "");
    return 0;
}

void delete_with_companion(const FoundFile &f, Run *run) {
    // The order of the two tests matters: delete_one does its work for every name, and the second
    // test merely decides whether to look for a description file.
    if (delete_one(f, run) != 0 || !velko::worker_is_model_name(f.shown)) return;
    const FoundFile des{velko::worker_with_extension(f.shown, "des"), velko::worker_with_extension(f.host, "des")};
    if (!velko::host_exists(des.host)) return;  // no description: nothing to say
    // A copy is used so that the question is off for the companion alone; the next model file of
    // the run is asked about again. The raised counter is carried back below.
    Run quiet = *run;
    quiet.confirm_each = false;  // the model file was confirmed already
    delete_one(des, &quiet);
    run->counter = quiet.counter;
}

void delete_files(const std::string &name, bool wildcard) {
    Run run;
    if (!wildcard) {
        // A single name asks one question at the keyboard and none from a command file. No total
        // is printed for it.
        run.confirm_each = velko::worker_interactive();
        delete_with_companion({velko::name_on_disk(name), velko::host_of(name)}, &run);
        return;
    }
    // The search is ended on each way out, also after a start that failed.
    if (!velko::file_search_start(name)) {
        velko::file_search_end();
        set_iferr(3);
        return;
    }
    // Two questions at the keyboard: a no to the first cancels the whole run, while a no to the
    // second means that the files go without being asked about singly.
    if (velko::worker_interactive()) {
        if (!velko::worker_ask(velko::worker_message(15, 37) + " " + name)) {
            velko::file_search_end();
            return;
        }
        run.confirm_each = velko::worker_ask(velko::worker_message(15, 34)) != 0;
    }
    FoundFile f;
    while (velko::file_search_next(&f)) {
        // An interrupted run still prints its total below, which counts the files already deleted.
        if (end_of_command_reset()) break;
        delete_with_companion(f, &run);
    }
    velko::file_search_end();
    run_total(30, run.counter);
}

// Renames one pair and the description files along; a model file whose
// description file cannot follow (the target's exists) is left where it is.
void rename_pair(const FoundFile &from, const FoundFile &to, Run *run) {
    if (!velko::host_exists(from.host)) {
        report(from.shown, kFileNotFound);
        return;
    }
    if (run->confirm_each &&
        !velko::worker_ask(run->first_text + " " + from.shown + ", " + run->second_text + " " + to.shown))
        return;
    // This comes after the question, so that a target that appeared while the user was answering
    // is noticed.
    if (velko::host_exists(to.host)) {
        report(to.shown, kFileExists);
        return;
    }
    const bool model = velko::worker_is_model_name(from.shown);
    const FoundFile from_des{velko::worker_with_extension(from.shown, "des"),
                             velko::worker_with_extension(from.host, "des")};
    const FoundFile to_des{velko::worker_with_extension(to.shown, "des"), velko::worker_with_extension(to.host, "des")};
    const bool with_des = model && velko::host_exists(from_des.host);
    // Both targets are checked before the first rename because a model file already renamed is not
    // moved back. A failure of the second rename further down leaves the model under its new name,
    // counted as 1.
    if (with_des && velko::host_exists(to_des.host)) {
        report(to_des.shown, kFileExists);
        return;
    }
    int status = velko::host_rename(from.host, to.host);
    if (status != kFileDone) {
        // An existing target is the fault of the new name; other failures are reported under the
        // old one.
        report(status == kFileExists ? to.shown : from.shown, status);
        return;
    }
    velko::modcache_purge(from.shown);
    ++run->counter;
    progress(from.shown, 10, 4, to.shown);
    if (!with_des) return;
    status = velko::host_rename(from_des.host, to_des.host);
    if (status != kFileDone) {
        report(status == kFileExists ? to_des.shown : from_des.shown, status);
        return;
    }
    ++run->counter;
    progress(from_des.shown, 10, 4, to_des.shown);
}

// Copies one file; 0 when it was copied.
int copy_file(const FoundFile &from, const FoundFile &to, bool ask_overwrite, bool refuse_existing) {
    // refuse_existing is looked at first and wins over ask_overwrite. With both off an existing
    // target is replaced without a question. A no returns -3 without a report, and callers take
    // non-zero as not copied.
    if (velko::host_exists(to.host)) {
        if (refuse_existing) {
            report(to.shown, kFileExists);
            return kFileExists;
        }
        if (ask_overwrite && !velko::worker_ask(to.shown + " " + velko::worker_message(10, 5) + " " +
                                                velko::worker_message(9, 86)))
            return -3;
    }
    const int status = velko::host_copy(from.host, to.host);
    if (status != kFileDone) {
        // A missing file can be the source, so that status names it; the other failures are
        // reported under the target.
        report(status == kFileNotFound ? from.shown : to.shown, status);
        return status;
    }
    // The target's contents have changed, so what the cache holds under that name is out of date.
    velko::modcache_purge(to.shown);
    progress(to.shown, 10, 9, from.shown);
    return 0;
}

// The stem of a name: everything before its last ".".
std::string stem(const std::string &name) {
    // A dot in a folder name is no extension: "d/a.mod" gives "d/a", but "v1.2/pump" has its last
    // dot before the slash and comes back whole.
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name : name.substr(0, dot);
}

void copy_pair(const FoundFile &from, const FoundFile &to, Run *run) {
    if (!velko::host_is_file(from.host)) {
        report(from.shown, velko::host_exists(from.host) ? kFileIsFolder : kFileNotFound);
        return;
    }
    if (run->confirm_each &&
        !velko::worker_ask(run->first_text + " " + from.shown + ", " + run->second_text + " " + to.shown))
        return;
    const bool interactive = velko::worker_interactive();
    // One yes is enough: when the per-file question was asked, the overwrite question is left out.
    // From a command file neither is asked and an existing target is replaced.
    if (copy_file(from, to, interactive && !run->confirm_each, false) != 0) return;
    ++run->counter;
    // The description file goes along with a model file copied under
    // another name (a.mod to a.bak is a backup of the model alone). An
    // existing target description is replaced only after a yes at the
    // keyboard; from a command file it is left and reported.
    if (!velko::worker_is_model_name(from.shown) || stem(from.host) == stem(to.host)) return;
    const FoundFile from_des{velko::worker_with_extension(from.shown, "des"),
                             velko::worker_with_extension(from.host, "des")};
    if (!velko::host_is_file(from_des.host)) return;
    const FoundFile to_des{velko::worker_with_extension(to.shown, "des"), velko::worker_with_extension(to.host, "des")};
    if (copy_file(from_des, to_des, interactive, !interactive) == 0) ++run->counter;
}

void rename_or_copy(int operation, const std::string &first, const std::string &second, bool wildcard) {
    // Messages show the names as they are on the disk.
    const FoundFile from{velko::name_on_disk(first), velko::host_of(first)};
    const FoundFile to{velko::name_on_disk(second), velko::host_of(second)};
    if (!wildcard) {
        // Source and target may be one file under two names, for example through a link. There is
        // nothing to do then, and the statement ends quietly.
        if (velko::host_same_file(from.host, to.host)) return;
        Run run;
        if (operation == 2) rename_pair(from, to, &run);
        else copy_pair(from, to, &run);
        return;
    }
    if (!velko::file_search_start(first)) {
        velko::file_search_end();
        set_iferr(3);
        return;
    }
    Run run;
    // The message numbers follow the operation. Copy (3) asks message 36 and takes its texts from
    // 39 and 41. A no does not cancel the run; it leaves the per-file question off.
    if (velko::worker_interactive() && velko::worker_ask(velko::worker_message(15, 33 + operation))) {
        run.confirm_each = true;
        run.first_text = velko::worker_message(15, 36 + operation);
        run.second_text = velko::worker_message(15, 38 + operation);
    }
    const velko::SearchSpec source = velko::split_search_spec(first);
    const velko::SearchSpec target = velko::split_search_spec(second);
    // Every pair is known before a file is touched, so that two sources
    // meeting in one target (which would leave only the last of them) are
    // refused before anything is written.
    std::vector<std::pair<FoundFile, FoundFile>> pairs;
    // Maps the host path of each target to the shown name of the source that claimed it first.
    std::map<std::string, std::string> source_of_target;
    FoundFile f;
    while (velko::file_search_next(&f)) {
        if (end_of_command_reset()) break;
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept.
        const std::string name = f.shown.substr(f.shown.find_last_of('/') + 1);
        const std::string target_name = velko::wildcard_target_name(name, target.pattern, source.pattern);
        if (target_name.empty()) break;
        std::string shown = target.folder.empty() ? target_name
                            : target.folder.back() == '/' ? target.folder + target_name
                                                          : target.folder + "/" + target_name;
        const FoundFile t{shown, velko::host_of(shown)};
        // A file that would land on itself is passed over and does not claim a target.
        if (velko::host_same_file(f.host, t.host)) continue;
        // emplace leaves an existing entry alone. If a.mod has claimed c.mod and b.mod leads there
        // too, the second call returns false with the entry of a.mod, and the message can name
        // both.
        const auto known = source_of_target.emplace(t.host, f.shown);
        if (!known.second) {
            velko::file_search_end();
            vel_printf("(E) %s and %s would both be %s %s: nothing is %s\n", known.first->second.c_str(),
                       f.shown.c_str(), operation == 2 ? "renamed" : "copied to", t.shown.c_str(),
                       operation == 2 ? "renamed" : "copied");
            set_iferr(3);
            return;
        }
        pairs.emplace_back(f, t);
    }
    velko::file_search_end();
    // The search is over by now, so files written here cannot turn up as new sources. A pair that
    // fails reports itself and the loop goes on.
    for (const auto &pair : pairs) {
        if (operation == 2) rename_pair(pair.first, pair.second, &run);
        else copy_pair(pair.first, pair.second, &run);
    }
    run_total(29 + operation, run.counter);
}

// Falls back to the name as given when the file layer forms nothing from it. An empty name stays
// empty, which the caller tests for.
std::string layer_name(const std::string &name) {
    if (name.empty()) return name;
    char out[kFileNameMax + 1];
    efname(out, name.c_str(), "");
    return out[0] ? std::string(out) : name;
}

}  // namespace

extern "C" int file_copy_rename_delete(int operation, const char *first, int first_length, const char *second,
                                       int second_length, int wildcard) {
    mark_output_started();
    // The names as the file layer forms them (lower case, locations
    // rewritten), so that messages show the files worked on.
    const std::string a = layer_name(velko::worker_name(first, first_length));
    const std::string b = layer_name(velko::worker_name(second, second_length));
    if (a.empty()) return 0;
    // The wildcard flag reaches delete and copy; a rename is handled as one plain pair whatever
    // the flag says. Other operation codes do nothing and still return 0.
    if (operation == 1) delete_files(a, wildcard != 0);
    else if (operation == 2 || operation == 3) rename_or_copy(operation, a, b, operation == 3 && wildcard != 0);
    return 0;
}
