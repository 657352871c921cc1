/*
 * Flags and counts go into the engine's store under the caller's key, with no prefix added, so a
 * flag and a count under one key share an entry.
 */
#include "services/Permission.h"

#include "core/Store.h"

using namespace engine;

bool Permission::getItemPermission(const std::string& key) const {
    return store().getBool(key);
}

void Permission::unlockItemPermission(const std::string& key) {
    store().setBool(key, true);
    store().flush();
}

void Permission::lockItemPermission(const std::string& key) {
    store().setBool(key, false);
    store().flush();
}

int Permission::getItemCount(const std::string& key) const {
    return store().getInt(key);
}

void Permission::setItemCount(const std::string& key, int count) {
    store().setInt(key, count);
    store().flush();
}
