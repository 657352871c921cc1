#pragma once

#include "Entity/Decoration.h"
#include "Entity/Model.h"
#include "GUI/UnlockItemForm.h"

#include <optional>

/// A doll body or a decoration as the pickers see it: an icon behind a lock. It refers to the catalogue's own record,
/// so a lock that it changes is changed for every screen.
class PickerItem {
public:
    /// What stands between the player and the item. Nothing opens a lock of a mode that the game does not know.
    enum class Lock { Open, Video, Coins, Unknown };

    /// Nothing for no record.
    static std::optional<PickerItem> of(Model* model);
    static std::optional<PickerItem> of(Decoration* decoration);

    Lock lock() const;
    void unlock() const;
    void unlockIfFree() const;
    /// A video lock that finds no video to play becomes a coin lock, for the rest of the run.
    void fallBackToCoins() const;

    /// Empty when the record has no picture at that place.
    std::string picture(size_t place) const { return place < _pictures->size() ? (*_pictures)[place] : ""; }
    std::string icon() const { return picture(0); }
    const std::string& key() const { return *_key; }
    UnlockKind kind() const { return _kind; }
    int id() const { return _id; }

private:
    template <class Record>
    PickerItem(Record& record, UnlockKind kind)
        : _kind(kind), _id(record.ID), _mode(&record.IsLock), _key(&record.Key), _pictures(&record.Pics) {}

    bool isUnlocked() const;

    UnlockKind _kind;
    int _id;
    int* _mode;
    const std::string* _key;
    const std::vector<std::string>* _pictures;
};
