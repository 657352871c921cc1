#pragma once

#include "ui/Panel.h"

namespace engine {

/// Builds the widget tree of a layout file below a panel as large as the window. A missing or damaged file is reported
/// and gives an empty panel, in which find() answers with stand-ins.
Panel* loadLayout(const std::string& file);

} // namespace engine
