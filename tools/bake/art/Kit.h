#pragma once

#include "art/SvgFile.h"

#include <list>

namespace bake {

/// The shapes and styles that every sheet may use.
class Kit {
public:
    Kit(const fs::path& folder, Report& report);

    const Definitions& definitions() const { return _definitions; }

private:
    std::list<SvgFile> _files;
    Definitions _definitions;
};

} // namespace bake
