// The libcups entry points the print queues call, each a forwarder to the
// same function of libcups, loaded when a queue or the printer list is
// first wanted rather than when the program starts: libcups pulls in some
// thirty libraries (encryption, Kerberos, name service, message bus) whose
// mapping and binding were a large part of every start-up, printing or
// not. The program links no libcups itself, so a call of an entry point
// missing here fails to link: add its line (the prototype as the cups
// headers declare it). Callers ask cups_available first. The tests' own
// entry (cupsSetServer, for their private server) is in tests/support.
#include <cups/cups.h>

#include "links/printqueue/cups_library.h"
#include "links/printqueue/print_queue.h"

// Kept past the program's static objects: a job cancelled at exit still
// reaches the library.
LazyLibrary &cups_library() {
    static LazyLibrary *const library = new LazyLibrary{"libcups.so.2"};
    return *library;
}

namespace velko::printqueue {

bool cups_available(std::string *error) { return cups_library().load(error); }

}  // namespace velko::printqueue

VELKO_LAZY_ENTRY(cups_library(), ipp_status_t, cupsCancelJob2, (http_t *http, const char *name, int job_id, int purge), (http, name, job_id, purge))
VELKO_LAZY_ENTRY(cups_library(), cups_dinfo_t *, cupsCopyDestInfo, (http_t *http, cups_dest_t *dest), (http, dest))
VELKO_LAZY_ENTRY(cups_library(), int, cupsCreateJob, (http_t *http, const char *name, const char *title, int num_options, cups_option_t *options), (http, name, title, num_options, options))
VELKO_LAZY_ENTRY(cups_library(), ipp_status_t, cupsFinishDocument, (http_t *http, const char *name), (http, name))
VELKO_LAZY_ENTRY(cups_library(), void, cupsFreeDestInfo, (cups_dinfo_t *dinfo), (dinfo))
VELKO_LAZY_ENTRY(cups_library(), void, cupsFreeDests, (int num_dests, cups_dest_t *dests), (num_dests, dests))
VELKO_LAZY_ENTRY(cups_library(), void, cupsFreeJobs, (int num_jobs, cups_job_t *jobs), (num_jobs, jobs))
VELKO_LAZY_ENTRY(cups_library(), void, cupsFreeOptions, (int num_options, cups_option_t *options), (num_options, options))
VELKO_LAZY_ENTRY(cups_library(), cups_dest_t *, cupsGetDest, (const char *name, const char *instance, int num_dests, cups_dest_t *dests), (name, instance, num_dests, dests))
VELKO_LAZY_ENTRY(cups_library(), int, cupsGetDestMediaByIndex, (http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, int n, unsigned flags, cups_size_t *size), (http, dest, dinfo, n, flags, size))
VELKO_LAZY_ENTRY(cups_library(), int, cupsGetDestMediaCount, (http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, unsigned flags), (http, dest, dinfo, flags))
VELKO_LAZY_ENTRY(cups_library(), int, cupsGetDestMediaDefault, (http_t *http, cups_dest_t *dest, cups_dinfo_t *dinfo, unsigned flags, cups_size_t *size), (http, dest, dinfo, flags, size))
VELKO_LAZY_ENTRY(cups_library(), int, cupsGetDests2, (http_t *http, cups_dest_t **dests), (http, dests))
VELKO_LAZY_ENTRY(cups_library(), int, cupsGetJobs2, (http_t *http, cups_job_t **jobs, const char *name, int myjobs, int whichjobs), (http, jobs, name, myjobs, whichjobs))
VELKO_LAZY_ENTRY(cups_library(), const char *, cupsGetOption, (const char *name, int num_options, cups_option_t *options), (name, num_options, options))
VELKO_LAZY_ENTRY(cups_library(), ipp_status_t, cupsLastError, (void), ())
VELKO_LAZY_ENTRY(cups_library(), const char *, cupsLastErrorString, (void), ())
VELKO_LAZY_ENTRY(cups_library(), const char *, cupsLocalizeDestMedia, (http_t *http, cups_dest_t *dest, cups_dinfo_t *info, unsigned flags, cups_size_t *size), (http, dest, info, flags, size))
VELKO_LAZY_ENTRY(cups_library(), int, cupsParseOptions, (const char *arg, int num_options, cups_option_t **options), (arg, num_options, options))
VELKO_LAZY_ENTRY(cups_library(), http_status_t, cupsStartDocument, (http_t *http, const char *name, int job_id, const char *docname, const char *format, int last_document), (http, name, job_id, docname, format, last_document))
VELKO_LAZY_ENTRY(cups_library(), http_status_t, cupsWriteRequestData, (http_t *http, const char *buffer, size_t length), (http, buffer, length))
VELKO_LAZY_ENTRY(cups_library(), pwg_media_t *, pwgMediaForPWG, (const char *pwg), (pwg))
