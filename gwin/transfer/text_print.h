// Text files printed on PDF pages: the lines of the file laid out with a
// fixed-pitch font, page after page, and the pages sent to the print queue
// named by the printer settings (or written to PRINT_FILE when no print
// server takes the job).
#pragma once
#include <string>
#include <vector>

namespace velko {

// The printed lines of a file's text, page by page: lines of at most 131
// characters (a longer one goes on as the next line), each tab six blanks,
// line feeds dropped, a last line without a line feed printed too.
std::vector<std::vector<std::string>> text_print_pages(const std::string &text, int lines_per_page);

// True when any of the three printer settings below is defined.
bool printer_settings_present();

// The print queue named by the printer settings: PRINTER_DRIVER_NAME,
// PRINTER_PORT and PRINTER_DEVICE_NAME must all be defined (a "(W) " line
// names the first one missing, and the answer is false).
bool printer_queue_from_settings(std::string *queue);

// Sends the PDF document (of pages pages) as copies jobs, at least one, to
// the queue; a queue that cannot be reached sends it to the file of
// PRINT_FILE with a warning. what names the document in the lines printed.
// 0 printed, 1 not.
int send_print_document(const std::string &queue, const std::string &pdf, int copies, const std::string &what,
                        int pages);

// Prints the file (".dat" when its name has no extension) copies times (at
// least once). Warnings and errors are printed; 0 printed, 1 not.
// With a queue given (a print dialog's choice) the printer settings are not
// asked for.
int print_text_file(const std::string &name, int copies, const std::string *queue = nullptr);

}  // namespace velko
