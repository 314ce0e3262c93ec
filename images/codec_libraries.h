// The TIFF, JPEG and GIF libraries are loaded on first use
// (codec_entry_points.cpp): a reader or writer asks first whether its
// library is there, so that a missing one is an "(libtiff) ..." line and a
// failed read or write rather than the end of the program.
#pragma once

enum class ImageCodec { kTiff, kJpeg, kGif };

// Loads the codec's library if it is not yet loaded; false (with a line
// naming the library and the loader's reason) when it cannot be loaded.
bool image_codec_ready(ImageCodec codec);
