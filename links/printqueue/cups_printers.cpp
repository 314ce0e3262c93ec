// The printers and paper sizes of the print server through libcups.
#include <cups/cups.h>

#include "links/printqueue/print_manager.h"
#include "links/printqueue/print_queue.h"

namespace velko::printqueue {

namespace {

std::string option(const cups_dest_t &d, const char *name) {
    // cupsGetOption gives null for an option that is not set; callers see that as an empty string.
    const char *v = cupsGetOption(name, d.num_options, d.options);
    return v ? v : "";
}

std::string dest_name(const cups_dest_t &d) {
    // An instance is a named set of options on one queue: "office" with instance "draft" becomes
    // "office/draft", which media splits again at the slash.
    return d.instance ? std::string(d.name) + "/" + d.instance : std::string(d.name);
}

// The paper's short name ("A4", "Letter") when the size is a standard
// one, else its name as the server shows it, else the size's own name.
std::string media_name(cups_dest_t *dest, cups_dinfo_t *info, cups_size_t size) {
    // The size's own name is looked up in the PWG table: "iso_a4_210x297mm" is found there with
    // the short name "A4". The size is taken by value because cupsLocalizeDestMedia wants a
    // pointer it may write through.
    const pwg_media_t *standard = pwgMediaForPWG(size.media);
    if (standard && standard->ppd && *standard->ppd) return standard->ppd;
    const char *shown = cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
    return shown && *shown ? shown : size.media;
}

// A standard paper at its nominal size (a driver's sizes in points are a
// few hundredths off); any other as the server gives it.
MediaSize media_size(cups_dest_t *dest, cups_dinfo_t *info, const cups_size_t &size) {
    // Sizes are in hundredths of a millimetre. An A4 given as 595 by 842 points arrives as about
    // 20990 by 29704 and is set to 21000 by 29700 below; the margins stay as the server gave them.
    MediaSize m{media_name(dest, info, size), size.width, size.length, size.left, size.right, size.top, size.bottom};
    const pwg_media_t *standard = pwgMediaForPWG(size.media);
    if (standard && standard->width > 0 && standard->length > 0) {
        m.width = standard->width;
        m.length = standard->length;
    }
    return m;
}

// Holds no state: both methods fetch the destinations afresh and free them before returning, so
// what they hand out is copied into the caller's strings and records.
class CupsPrinters : public PrinterSource {
public:
    bool printers(std::vector<PrinterRecord> *out, std::string *error) override {
        if (!cups_available(error)) return false;
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        // A count of 0 may also mean a server without printers, so the last status decides; that
        // case succeeds and adds nothing.
        if (count == 0 && cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
            // A server that is not there leaves only the socket's errno.
            *error = cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE
                         ? std::string("the print server cannot be reached")
                         : std::string(cupsLastErrorString());
            return false;
        }
        for (int i = 0; i < count; ++i) {
            PrinterRecord r;
            r.name = dest_name(dests[i]);
            r.uri = option(dests[i], "device-uri");
            // The address of the queue on the server stands in when the device's own is not given.
            if (r.uri.empty()) r.uri = option(dests[i], "printer-uri-supported");
            const std::string path = network_path_of_uri(r.uri);
            if (!path.empty()) {
                // Split at the first backslash: the path srv\laser gives server "srv" and share
                // "laser". Without a path both stay empty.
                r.server = path.substr(0, path.find('\\'));
                r.share = path.substr(path.find('\\') + 1);
            }
            // Records are added to the end; the caller's vector is not cleared first.
            out->push_back(r);
        }
        cupsFreeDests(count, dests);
        return true;
    }

    bool media(const std::string &printer, std::vector<MediaSize> *out, std::string *default_name,
               std::string *error) override {
        if (!cups_available(error)) return false;
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        // With no slash in the name, find gives npos and the substr below takes the whole text as
        // the queue name.
        const size_t slash = printer.find('/');
        const std::string name = printer.substr(0, slash);
        const std::string instance = slash == std::string::npos ? std::string() : printer.substr(slash + 1);
        // The result points into dests, so the list may be freed only after the last use of dest.
        // A null instance asks for the plain queue.
        cups_dest_t *dest = cupsGetDest(name.c_str(), instance.empty() ? nullptr : instance.c_str(), count, dests);
        if (!dest) {
            cupsFreeDests(count, dests);
            *error = "Unable to open " + printer;
            return false;
        }
        cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        if (!info) {
            *error = "Unable to open " + printer + ": " + cupsLastErrorString();
            cupsFreeDests(count, dests);
            return false;
        }
        const int sizes = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
        for (int i = 0; i < sizes; ++i) {
            cups_size_t size;
            // A size that cannot be read is left out and does not fail the whole list.
            if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size)) continue;
            out->push_back(media_size(dest, info, size));
        }
        cups_size_t preferred;
        // Without a default paper, default_name keeps what the caller put there, and the call
        // still succeeds. The name is made by media_name, as in the list, so the two can be
        // compared.
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &preferred))
            *default_name = media_name(dest, info, preferred);
        cupsFreeDestInfo(info);
        cupsFreeDests(count, dests);
        return true;
    }
};

}  // namespace

std::unique_ptr<PrinterSource> make_cups_printer_source() { return std::make_unique<CupsPrinters>(); }

}  // namespace velko::printqueue
