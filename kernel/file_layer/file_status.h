// The status words of the file layer, shared by every routine that opens,
// reads, writes, deletes or renames files. report_error_code turns them into
// their numbered messages.
#pragma once

enum FileStatus {
    kFileIsFolder = -2,       // the name is a folder
    kFileNotFound = -1,       // no such file
    kFileDone = 0,
    kFileNoAccess = 1,        // no permission, or a name that cannot be resolved
    kFileBusy = 2,            // the file is open in a unit
    kFileNoFreeUnit = 3,      // too many open files: no free unit
    kFileExists = 4,          // already exists
    kFileNoSpace = 5,         // no space left
    kFileWrongKind = 6,       // the unit is not of the kind the operation needs
    kFileSystemError = 10,    // 10 + the system's error number for anything else
};

// The status for a failed system call's errno.
int file_status_from_errno(int err);
