#pragma once

#include "services/Singleton.h"

#include <set>
#include <string>

/// What the player has unlocked: a saved flag under each catalogue key. Every write is flushed at once.
class Permission : public zorv::Singleton<Permission> {
public:
    /// False for a key that was never written, true for one that holds a count other than 0.
    bool getItemPermission(const std::string& key) const;
    void unlockItemPermission(const std::string& key);
    void lockItemPermission(const std::string& key);

    int getItemCount(const std::string& key) const;
    void setItemCount(const std::string& key, int count);

    /// Whether the host may be asked for advertisements. The first start allows it.
    static constexpr const char* kShowAdsKey = "Enum_SaveID_IsShowAd";
    bool isEnableShowAd() const { return getItemPermission(kShowAdsKey); }

    // Every part of the shop is open, and items are only unlocked one by one.
    bool getModulePermission(int /*moduleId*/) const { return true; }
    bool getClassPermission(int /*classId*/) const { return false; }
    bool isUnlockAllGame() const { return true; }
    bool isUnlockAllSubItems() const { return true; }
    bool isShowADAble() const { return false; }
    void reset() {}

    // Unlocks that last for this run only.
    bool isVideoUnlock(const std::string& key) const { return _videoUnlocks.contains(key); }
    void setVideoUnlock(const std::string& key) { _videoUnlocks.insert(key); }
    void resetVideoLocks() { _videoUnlocks.clear(); }

private:
    std::set<std::string> _videoUnlocks;
};
