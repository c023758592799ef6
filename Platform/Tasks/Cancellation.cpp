#include "Platform/Tasks/Cancellation.h"

#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis {

// Sets the shared flag; only the first call asks for a frame.
void CancellationSource::Cancel() const {
    if (!token.state->Canceled.exchange(true)) FrameLoop::RequestFrame();
}

} // namespace Tamberlis
