#pragma once

#include "audio/Speaker.h"

#include <memory>

namespace engine {

/// A speaker on the system's sound device, which it opens at the first sound. Without one it is silent.
std::unique_ptr<Speaker> openMixerSpeaker();

} // namespace engine
