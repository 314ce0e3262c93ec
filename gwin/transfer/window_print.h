// The print command's graphics print: the current graphics window printed
// as a bitmap on a page of its size. With the printer settings defined it
// goes as a PDF page to the print queue they name (see text_print.h);
// without them it is written to the file of the setting PRINT_FILE
// (default "velko-print.pdf"; a name ending ".pdf" gives a PDF file, any
// other a PNG file). Files are printed as text (text_print.h).
#pragma once

// The print command's service (StatementServices::print_files): graphics
// with no files prints the window; files are printed as text.
// 0 done, 1 refused or failed.
int gwin_print_files(int setup, const char *files, int header, int copies, int graphics, const char *command);
