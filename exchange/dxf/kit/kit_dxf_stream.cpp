// DXF group lines gathered and written in large blocks.
#include "exchange/dxf/kit/kit_dxf_stream.h"

#include <cstring>

namespace kit {

// Formats each group as a code line and a value line, appends both to one memory buffer and hands
// that buffer to an unbuffered file once it reaches kBlock. The numeric writers turn their value
// into text and go through the string overload, where the size check sits. finish() has to be
// called to write the remaining tail, since the destructor only closes the file.
DxfStream::DxfStream(const std::string &path, DL_Codes::version version)
    : DL_Writer(version), file_(std::fopen(path.c_str(), "wb")) {
    if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);
    pending_.reserve(kBlock + 4096);
}

DxfStream::~DxfStream() {
    if (file_) std::fclose(file_);
}

void DxfStream::spill() const {
    if (!file_ || pending_.empty()) return;
    if (std::fwrite(pending_.data(), 1, pending_.size(), file_) != pending_.size()) failed_ = true;
    pending_.clear();
}

bool DxfStream::finish() {
    spill();
    if (!file_) return false;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed && !failed_;
}

void DxfStream::code(int gc) const {
    char line[16];
    std::snprintf(line, sizeof line, "%3d\n", gc);
    pending_ += line;
}

void DxfStream::dxfString(int gc, const std::string &value) const {
    code(gc);
    pending_ += value;
    pending_ += '\n';
    if (pending_.size() >= kBlock) spill();
}

void DxfStream::dxfString(int gc, const char *value) const { dxfString(gc, std::string(value ? value : "")); }

void DxfStream::dxfInt(int gc, int value) const { dxfString(gc, std::to_string(value)); }

void DxfStream::dxfHex(int gc, int value) const {
    char text[16];
    std::snprintf(text, sizeof text, "%0X", static_cast<unsigned>(value));
    dxfString(gc, text);
}

void DxfStream::dxfReal(int gc, double value) const {
    char text[512];
    std::snprintf(text, sizeof text, "%.16f", value);
    // The decimals less the zeros that end them, one kept after the point.
    char *dot = std::strchr(text, '.');
    // 12.5 prints as 12.5000000000000000 and is cut after the 5; 3 stays 3.0, as end starts one
    // digit past the point.
    if (dot) {
        char *end = dot + 2;
        for (char *c = dot + 1; *c; ++c)
            if (*c != '0') end = c + 1;
        if (end < text + std::strlen(text)) *end = '\0';
    }
    dxfString(gc, text);
}

}  // namespace kit
