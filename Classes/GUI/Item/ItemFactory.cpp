/*
 * Makes an ItemWidget over a layout image; a type other than Plain logs an assertion and gives
 * null.
 */
#include "GUI/Item/ItemFactory.h"

using namespace engine;

ItemWidget* ItemFactory::create(Image* host, EGameItemType type, int itemId, const std::string& image,
                                const std::string& touchImage) const {
    if (type != EGameItemType::Plain) {
        logAssertion();
        return nullptr;
    }
    return make<ItemWidget>(host, itemId, image, touchImage);
}
