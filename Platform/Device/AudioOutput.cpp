/*
 * Keeps the loudspeaker in the run's state, where Use puts it and Current finds it, null until
 * then.
 */
#include "Platform/Device/AudioOutput.h"

#include "Platform/Base/RunState.h"

namespace Tamberlis {
namespace {

struct AudioState {
    Ref<AudioOutput> Output;
};

} // namespace

Ref<AudioOutput> AudioOutput::Current() {
    return RunState<AudioState>().Output;
}

void AudioOutput::Use(Ref<AudioOutput> output) {
    RunState<AudioState>().Output = std::move(output);
}

} // namespace Tamberlis
