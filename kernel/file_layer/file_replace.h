// Whole-file replacement: the one way the program writes a user's file over
// (models, their description files, variable files, ASCII item lists, plot
// files, point-record files, listings, the settings file, the recovery copy,
// and every writer added later: solids, images, exchange files). The new
// bytes go into a temporary file made with mkstemp in the target's own
// folder; only when all of them are written (and, where a file is written
// over, on disk: flushed and fsync'ed) does the temporary file take the
// target's permission bits (a new file those of the umask) and get renamed
// over the target, and then the folder of a file written over is fsync'ed
// (a new name has no old contents a crash of the system could lose). On
// any failure the temporary file is removed and the target stays exactly as
// it was; a program killed half-way leaves the old file or the whole new
// one, never a part.
//
// Writers on units open with mf_open_replacing (kernel/file_layer/file_units.h) or
// open_output_file mode 3 and end with mf_commit_close; a unit closed by
// mfclo instead is abandoned. Writers on a stdio stream use FileReplacement
// directly, and writers that hold their whole text at once use
// replace_file_contents.
//
// Files that grow by design stay outside: the journal, trace files, data
// units opened by OUTPUT and scratch files.
#pragma once
#include <cstdio>
#include <string>
#include <sys/types.h>

namespace velko {

// One replacement in progress. target is the host path replaced (a
// symbolic link is followed, so the link stays and its file is replaced);
// temp the temporary file beside it, open as fp.
struct FileReplacement {
    std::string target;
    std::string temp;
    FILE *fp = nullptr;
    mode_t mode = 0;  // the permission bits the new file takes
};

// Starts replacing the file at the host path target: a folder gives
// kFileIsFolder, an existing file the user may not write kFileNoAccess, a
// temporary file that cannot be made the status of its error. On success
// r->fp is open for reading and writing at its start (binary). The file
// layer's status (kernel/file_layer/file_status.h).
int replacement_open(const std::string &target, FileReplacement *r);

// Ends the replacement: with write_status 0 (no write of the caller failed)
// and no error on the stream, the data is flushed (and fsync'ed when a file
// has the target's name), given its permission bits and renamed over the
// target (the folder then fsync'ed when a file was written over; a new name
// is given only while no file has it); kFileDone only then. Otherwise, or when any of these steps fails, the
// temporary file is removed and the target is untouched: write_status when
// it was non-zero, else the status of the step that failed (a full disk or a
// file-size limit gives kFileNoSpace). r->fp is closed in every case.
int replacement_commit(FileReplacement *r, int write_status);

// Gives the replacement up: closes r->fp and removes the temporary file.
void replacement_abandon(FileReplacement *r);

// Removes the temporary file of every replacement not finished yet (the
// program ends): the targets stay as they were. A replacement that is
// finished later fails and one given up later does no harm.
void replacements_remove_unfinished();

// Removes from folder the temporary files of replacements that a killed
// program left behind: regular files of this user, of the temporaries' own
// name pattern, that no running replacement holds (each holds a lock on its
// file). With base given only those of the file of that name. Called at the
// program's start in its folder, and by the first replacement of a file in
// its folder in each run (later ones would find nothing new but what another
// program was killed leaving meanwhile, which waits for the next run); the
// folder itself is read at the first replacement into it, and what it held
// then serves the first replacements of the other files there.
void replacements_remove_stale(const std::string &folder, const std::string &base = std::string());

// Replaces the file at the host path with the bytes (the whole of it);
// the status of replacement_open or replacement_commit. A file that holds
// exactly these bytes already, and that the user may write, is left as it
// is (same inode, same times, no temporary file): kFileDone.
int replace_file_contents(const std::string &target, const std::string &bytes);

}  // namespace velko
