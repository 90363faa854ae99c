#pragma once
// The software rasteriser's tile threads, one to a CPU. While the main thread waits for a frame
// the rasteriser's threads are all that runs, yet the kernel was seen to leave two of them on one
// core for 35 ms with the other core idle, which made one frame in ten take twice as long. When
// there are as many threads as CPUs the game may run on, each is held to a CPU of its own; any
// other way (CPUs to spare, or threads that must share) they are left to the kernel.
#include <vector>

namespace bw {

/// The CPU for each of `threads` rasteriser threads given the CPUs the game may use: one each
/// when they are as many, else none.
std::vector<int> RasteriserThreadCpus(int threads, const std::vector<int>& allowedCpus);

/// Holds each of this process's software rasteriser threads to its CPU; returns how many were
/// placed (0 without such threads, or when they do not match the CPUs).
int SpreadRasteriserThreads();

}  // namespace bw
