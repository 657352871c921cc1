#pragma once

#include "data/Json.h"

namespace bake {

/// Objects are merged key by key, and null removes a key; anything else is replaced.
Json merge(Json base, const Json& changes);

/// The source laid over all that it `extends`, but for the names of their outputs. Throws if the chain is broken.
Json inherit(Json source);

} // namespace bake
