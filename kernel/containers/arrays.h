// Numbered growable kernel arrays (KernelArray): arrays of fixed-size
// elements named by an integer handle (a running number from 1; the handle
// of a freed array is given out again). Elements are 1-based and are copied
// in and out as bytes (memcpy), so elements of any layout, such as the
// 28-byte point-and-pen records of kernel/geometry/point_records.h, keep their bytes.
//
// Every argument passes by pointer (the kernel's by-reference style).
#pragma once

extern "C" {
// Allocates an array of count elements of element_size bytes (count may be
// 0; the array grows with magrow). *handle := its handle, *status := 0.
// When memory is exhausted (or the size is not positive): status 1, handle
// 0 and the line "Not enough memory available (in MAALLC)".
void maallc(const int *element_size, const int *count, int *handle, int *status);

// Frees the array. Handle 0 does nothing; a negative handle frees every
// array and releases every buffer. An unknown handle does nothing.
void mafree(const int *handle);

// Stores count elements from data into the array from element first on.
// When they do not fit (or the handle is unknown) nothing is stored and
// "Error - the allocated array is too small" is printed.
void mastor(const int *handle, const int *first, const int *count, const void *data);

// Copies count elements from element first on into data. A request outside
// the array (or an unknown handle) prints the range message with the
// allowed element numbers and gives zeros.
void maretr(const int *handle, const int *first, const int *count, void *data);

// As mastor and maretr with the bytes of the elements held one per int
// word (the low byte of each word is stored; read bytes come back 0..255).
void mastor_bytes(const int *handle, const int *first, const int *count, const int *codes);
void maretr_bytes(const int *handle, const int *first, const int *count, int *codes);

// Moves count elements from element from to element to inside the array;
// the ranges may overlap. Outside the array: the range message, nothing
// moved.
void mamove(const int *handle, const int *from, const int *to, const int *count);

// Grows the array by n elements (zero-filled); status 1 when memory is
// exhausted (the array is then unchanged) or the handle is unknown.
void magrow(const int *handle, const int *n, int *status);

// The number of elements of the array, 0 for an unknown handle.
int macount(const int *handle);
// The size in bytes of one element of the array, 0 for an unknown handle.
int maelsize(const int *handle);
}
