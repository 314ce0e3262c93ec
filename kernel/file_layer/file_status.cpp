// The mapping of system error numbers onto the file layer's status words.
#include "kernel/file_layer/file_status.h"

#include <cerrno>

int file_status_from_errno(int err) {
    switch (err) {
        case 0:
            return kFileDone;
        case ENOENT:
        case ENOTDIR:
            return kFileNotFound;
        case EISDIR:
            return kFileIsFolder;
        case EACCES:
        case EPERM:
        case EROFS:
        case ENAMETOOLONG:
            return kFileNoAccess;
        case EBUSY:
        case ETXTBSY:
            return kFileBusy;
        case EMFILE:
        case ENFILE:
            return kFileNoFreeUnit;
        case EEXIST:
        case ENOTEMPTY:
            return kFileExists;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // past the file-size limit: no more room, as on a full disk
            return kFileNoSpace;
        default:
            return kFileSystemError + err;
    }
}
