#include "Entity/ResourceManager.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr float kPurgeDelay = 0.02f;

} // namespace

void ResourceManager::loadResourceByScene(Resource_EnumID scene) {
    for (const Resource* sheet : getResourceListByScene(scene)) {
        if (!sheet->File.empty())
            pictures().addSheet(sheet->File + ".plist");
    }
}

void ResourceManager::loadResourceByResourceID(int id) {
    if (const Resource* sheet = getResourceByResourceID(id); sheet && !sheet->File.empty())
        pictures().addSheet(sheet->Dir + sheet->File + ".plist");
}

void ResourceManager::removeResourceByScene(Resource_EnumID scene, bool purge) {
    for (const Resource* sheet : getResourceListByScene(scene)) {
        if (!sheet->File.empty())
            pictures().removeSheet(sheet->Dir + sheet->File + ".plist");
    }
    if (purge)
        delayClearMemory();
}

void ResourceManager::delayClearMemory() {
    stage().timersOf(this).once("SCHEDULE_CLEAR", kPurgeDelay, [] { pictures().removeUnusedTextures(); });
}
