#pragma once

#include <coroutine>

namespace tarvix {

// Resumes the coroutine from a later turn of the event loop, never from inside the handler or
// destructor that calls this: from a queued call, or from a deferred deletion when no loop runs
// queued calls any more (Qt runs those when its loop ends, and Qt Test between two test
// functions), so the coroutine is never left suspended for good after the last turn of the loop.
void sonrakiTurdaDevamEt(std::coroutine_handle<> devam);

} // namespace tarvix
