// Numbered growable kernel arrays (KernelArray): arrays of fixed-size
// elements named by an integer handle (a running number from 1; the handle
// of a freed array is given out again). Elements are 1-based and are copied
// in and out as bytes (memcpy), so elements of any layout, such as the
// 28-byte point-and-pen records of kernel/geometry/point_records.h, keep their bytes.
//
// The program's own code calls the value forms below; the extern "C"
// entries after them pass every argument by pointer, the convention of the
// plug-in interface, and are thin wrappers over the value forms.
#pragma once

// Allocates an array of count elements of element_size bytes (count may be
// 0; the array grows with kernel_array_grow). *handle := its handle,
// *status := 0. When memory is exhausted (or the size is not positive):
// status 1, handle 0 and the line "Not enough memory available (in MAALLC)".
void kernel_array_alloc(int element_size, int count, int *handle, int *status);
// Frees the array. Handle 0 does nothing; a negative handle frees every
// array and releases every buffer. An unknown handle does nothing.
void kernel_array_free(int handle);
// Stores count elements from data into the array from element first on.
// When they do not fit (or the handle is unknown) nothing is stored and
// "Error - the allocated array is too small" is printed.
void kernel_array_store(int handle, int first, int count, const void *data);
// Copies count elements from element first on into data. A request outside
// the array (or an unknown handle) prints the range message with the
// allowed element numbers and gives zeros.
void kernel_array_fetch(int handle, int first, int count, void *data);
// Grows the array by n_more elements (zero-filled); status 1 when memory is
// exhausted (the array is then unchanged) or the handle is unknown.
void kernel_array_grow(int handle, int n_more, int *status);
// The number of elements of the array, 0 for an unknown handle.
int kernel_array_count(int handle);
// The size in bytes of one element of the array, 0 for an unknown handle.
int kernel_array_element_size(int handle);

extern "C" {
// kernel_array_alloc, kernel_array_free, kernel_array_store and
// kernel_array_fetch for plug-ins.
void maallc(const int *element_size, const int *count, int *handle, int *status);
void mafree(const int *handle);
void mastor(const int *handle, const int *first, const int *count, const void *data);
void maretr(const int *handle, const int *first, const int *count, void *data);

// As mastor and maretr with the bytes of the elements held one per int
// word (the low byte of each word is stored; read bytes come back 0..255).
void mastor_bytes(const int *handle, const int *first, const int *count, const int *codes);
void maretr_bytes(const int *handle, const int *first, const int *count, int *codes);

// Moves count elements from element from to element to inside the array;
// the ranges may overlap. Outside the array: the range message, nothing
// moved.
void mamove(int handle, int from, int to, int count);

// kernel_array_grow by pointer.
void magrow(const int *handle, const int *n, int *status);
}
