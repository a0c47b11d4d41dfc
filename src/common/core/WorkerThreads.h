#pragma once
// The program's threads for work cut into parts (a summary of a busy year, an export of a large
// archive): made once, at the first such work, and kept, since making a thread costs as much as
// a good part of the work itself.
#include <functional>

namespace WorkerThreads {

// The threads work can be spread over, the calling one included (at most 8).
int count();
// Runs work(0) ... work(parts - 1) side by side, part 0 on the calling thread, and returns once
// every part has ended. An exception thrown by a part is thrown again here, once all have ended
// (the first part's in part order). When no thread can be had, the parts run here one by one.
void run(int parts, const std::function<void(int part)> &work);

} // namespace WorkerThreads
