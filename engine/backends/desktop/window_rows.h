#pragma once
// The frame's rows (bytes R, G, B, A, opaque) into a window's pixels. SDL's general converter
// takes a few nanoseconds a pixel, a whole frame's worth of a core's time at sixty frames a second;
// the window formats of common displays are the frame's bytes as they are or with red and blue
// swapped, done here a row at a time.
#include <cstdint>

namespace eng {

// Copies `width` x `height` pixels from `from` (rows `fromPitch` bytes apart) into `to` (rows
// `toPitch` bytes apart) in the SDL pixel format `format`. False, with nothing written, for a format
// it does not know: the caller converts those another way.
bool copyFrameRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int height,
                   uint32_t format);

}  // namespace eng
