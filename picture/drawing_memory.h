// What drawing a picture needs of the process's memory. The off-screen
// renderer's library does not check its own allocations (under a tight
// address-space limit it crashes, or frees twice, or hangs), so the room is
// checked before it is called, and it draws on one thread: its worker
// threads would each take their own stacks and arenas (2.3 GB of address
// space on a 15-core machine, against 30 MB on one thread), and their share
// of the picture would depend on the number of cores.
#pragma once

namespace picture {

// Once, before the first picture: the renderer draws on the calling thread
// (LP_NUM_THREADS=0), unless the environment already says otherwise.
void DrawOnOneThread();

// Whether the address space left under the process's limit (ulimit -v) holds
// what drawing a W x H picture needs; true where there is no limit or it
// cannot be read.
bool RoomToDraw(int width, int height);

}  // namespace picture
