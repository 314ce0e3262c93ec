// The group writer of the DXF files the kit writes: dxflib's writer
// interface with the group lines of its ASCII writer (the code right-aligned
// in three places, reals with 16 decimals less their trailing zeros, handles
// in upper-case hexadecimal), gathered in memory and written to the file in
// blocks of at least 64 KB rather than line by line.
#pragma once

#include <dxflib/dl_writer.h>

#include <cstdio>
#include <string>

namespace kit {

class DxfStream : public DL_Writer {
public:
    DxfStream(const std::string &path, DL_Codes::version version);
    ~DxfStream() override;
    DxfStream(const DxfStream &) = delete;
    DxfStream &operator=(const DxfStream &) = delete;

    bool openFailed() const { return file_ == nullptr; }
    // Writes what is gathered and closes the file; false when a write failed.
    bool finish();

    void dxfReal(int gc, double value) const override;
    void dxfInt(int gc, int value) const override;
    void dxfHex(int gc, int value) const override;
    void dxfString(int gc, const char *value) const override;
    void dxfString(int gc, const std::string &value) const override;

    // The size of the blocks handed to the system.
    static constexpr size_t kBlock = 256 * 1024;

private:
    void code(int gc) const;
    void spill() const;

    std::FILE *file_ = nullptr;
    mutable std::string pending_;
    mutable bool failed_ = false;
};

}  // namespace kit
