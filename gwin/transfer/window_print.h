// The print command's graphics print: the current graphics window printed
// as a bitmap on a page of its size, written to the file of the setting
// PRINT_FILE (default "velko-print.pdf"; a name ending ".pdf" gives a PDF
// file, any other a PNG file). Printing text files waits for the printing
// layer.
#pragma once

// The print command's service (StatementServices::print_files): graphics
// with no files prints the window; files are refused with an "(E) " line.
// 0 done, 1 refused or failed.
int gwin_print_files(int setup, const char *files, int header, int copies, int graphics, const char *command);
