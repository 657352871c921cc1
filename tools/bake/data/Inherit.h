#pragma once

#include "data/Json.h"

namespace bake {

/// The source laid over all that it `extends`, but for the names of their outputs. Throws if the chain is broken.
Json inherit(Json source);

} // namespace bake
