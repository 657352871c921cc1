#pragma once

#include "Entity/ConfigDataCenter.h"
#include "Entity/Path.h"
#include "Entity/Table.h"

/// The routes that customers walk. Their points are markers placed in a layout, so they move with the hall's art.
class PathList : public zorv::Singleton<PathList> {
public:
    PathList();

    /// The steps of a route, sorted by Index.
    std::vector<Path*> getPathListByID(int id) { return _rows.where(&Path::PathID, id, &Path::Index); }

private:
    Table<Path> _rows{ConfigDataCenter::getInstance()->path()};
};
