#pragma once

#include "GUI/Item/ItemWidget.h"
#include "services/Singleton.h"

/// Makes items out of the images of a layout.
class ItemFactory : public zorv::Singleton<ItemFactory> {
public:
    /// The item becomes a child of `host`. `image` and `touchImage` are a plain item's pictures at rest and while held.
    /// Null for an unknown type.
    ItemWidget* create(engine::Image* host, EGameItemType type, int itemId, const std::string& image = "",
                       const std::string& touchImage = "") const;
};
