#pragma once

#include "services/Singleton.h"

/// The place for widgets that are built in code. So far every one comes from a layout.
class UIFactory : public zorv::Singleton<UIFactory> {};
