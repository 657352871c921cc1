/*
 * Counts the users of each scene's sheets, so that the first load adds them and the last removal
 * drops them. Each load therefore needs one matching removal. Preparing a scene and loading a
 * single sheet by its ID leave the count alone.
 */
#include "Entity/ResourceManager.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr float kPurgeDelay = 0.02f;

/// Empty when the row has no sheet.
std::string sheetFile(const Resource& sheet) {
    return sheet.File.empty() ? "" : sheet.Dir + sheet.File + ".plist";
}

} // namespace

// Loading, preparing and removing differ only in the Pictures method passed in, so they share this
// walk and its skipping of rows without a sheet.
void ResourceManager::forEachSheet(Resource_EnumID scene, void (Pictures::*action)(const std::string&)) {
    for (const Resource* sheet : getResourceListByScene(scene)) {
        if (const std::string file = sheetFile(*sheet); !file.empty())
            (pictures().*action)(file);
    }
}

void ResourceManager::loadResourceByScene(Resource_EnumID scene) {
    if (_users[scene]++ == 0)
        forEachSheet(scene, &Pictures::addSheet);
}

void ResourceManager::prepareResourceByScene(Resource_EnumID scene) {
    forEachSheet(scene, &Pictures::prepareFrames);
}

void ResourceManager::loadResourceByResourceID(int id) {
    if (const Resource* sheet = getResourceByResourceID(id); sheet && !sheet->File.empty())
        pictures().addSheet(sheetFile(*sheet));
}

void ResourceManager::removeResourceByScene(Resource_EnumID scene, bool purge) {
    // After two loads the count goes 2, 1, 0 and the sheets leave on the second removal. At 0 a
    // further removal changes nothing, so the count can't turn negative.
    if (int& users = _users[scene]; users > 0 && --users == 0)
        forEachSheet(scene, &Pictures::removeSheet);
    if (purge)
        delayClearMemory();
}

void ResourceManager::delayClearMemory() {
    stage().timersOf(this).once("SCHEDULE_CLEAR", kPurgeDelay, [] { pictures().removeUnusedTextures(); });
}
