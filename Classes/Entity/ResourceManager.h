#pragma once

#include "Entity/ConfigDataCenter.h"
#include "Entity/Resource.h"
#include "Entity/Table.h"
#include "gfx/Pictures.h"

/// Loads the sprite sheets that a group of screens needs, and frees them when the last of those is gone.
class ResourceManager : public zorv::Singleton<ResourceManager> {
public:
    void loadResourceByScene(Resource_EnumID scene);
    /// Begins to decode the sheets of a scene in the background.
    void prepareResourceByScene(Resource_EnumID scene);
    void loadResourceByResourceID(int id);
    void removeResourceByScene(Resource_EnumID scene, bool purge);

    /// Frees the textures that nothing uses, in a moment, when the screen that is leaving has let go of them.
    void delayClearMemory();

    Resource* getResourceByResourceID(int id) { return _rows.find(&Resource::ID, id); }
    std::vector<Resource*> getResourceListByScene(Resource_EnumID scene) {
        return _rows.where(&Resource::Scene, scene);
    }
    std::vector<Resource*> getAllResource() { return _rows.all(); }

private:
    void forEachSheet(Resource_EnumID scene, void (engine::Pictures::*action)(const std::string&));

    /// By scene, how many screens that need its sheets have loaded them and not yet let them go.
    std::map<Resource_EnumID, int> _users;
    Table<Resource> _rows{ConfigDataCenter::getInstance()->gather()};
};
