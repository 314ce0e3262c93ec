// Raster frame sequences: numbered frame files (prefix + number + ".ras",
// or ".tga") stacked into one buffer of 8-bit frames of W x H pixels and
// played back at the lower-left corner of the current viewport, forwards
// or backwards, with a delay a frame, until the end or Esc.
#pragma once

#include <string>
#include <vector>

struct FrameBuffer {
    bool loaded = false;
    std::vector<unsigned char> pixels;  // count frames of height rows of width bytes
    int width = 100, height = 100, count = 0;
    int first = 0, last = 0;            // the numbers loaded
    int play_first = 0, play_last = 0;
    double delay = 0;
    std::vector<unsigned short> map;    // 256 reds, greens, blues (16-bit)
    int colours = 0;
};
FrameBuffer &frame_buffer();

// Largest side of a frame and most frames of a sequence.
constexpr int kFrameSideMax = 1024;
constexpr int kFrameNumberMax = 5096;

// 0 done, -1 failed (message printed; nothing loaded then).
int frames_load(int first, int last, int width, int height, const std::string &prefix);
// Inserts frames first..last (raster files only) at slot position.
int frames_add(int first, int last, int position, const std::string &prefix);
// Frees the buffer (with its message when one was loaded).
void frames_free();
// Plays the range (0: the loaded one); -1 for a range outside it.
int frames_play_range(int first, int last, double delay, bool backwards);
// The frames statement: mode 1 manages the buffer, 2 plays.
struct AnimationParams;
void frame_compose(int mode, const AnimationParams &options);
