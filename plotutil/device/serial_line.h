// A serial line through termios: opened with the speed, data bits, parity
// and stop bits of the configuration; writes go out whole (a partial write
// is continued, a write that makes no progress is reported); a reply is
// read up to its terminator with a bound on its size and a time-out.
#pragma once
#include <cstddef>

// The descriptor (above 0), or after the failure was reported -1 (no name,
// or the device does not open), -2 (its settings cannot be read) or -3
// (they cannot be set). A descriptor opened before a failing set-up step
// is closed again.
int serial_open(const char *device, int speed, char parity, int data_bits, int stop_bits, char terminator);
// 0 once every byte is written, -1 after the failure was reported.
int serial_write(int handle, const char *buffer, size_t count);
// Reads up to the terminator (stored behind the reply) or capacity - 1
// bytes; the count before the terminator, -1 on a read error or time-out.
int serial_read(int handle, char *buffer, size_t capacity);
int serial_close(int handle);
// The time a reply may take, in milliseconds (tests shorten it).
int &serial_reply_timeout_ms();
