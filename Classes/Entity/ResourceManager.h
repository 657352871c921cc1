#pragma once

#include "Entity/ConfigDataCenter.h"
#include "Entity/Resource.h"
#include "Entity/Table.h"

/// Loads the sprite sheets that a group of screens needs, and frees them when those are gone.
class ResourceManager : public zorv::Singleton<ResourceManager> {
public:
    void loadResourceByScene(Resource_EnumID scene);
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
    Table<Resource> _rows{ConfigDataCenter::getInstance()->gather()};
};
