#pragma once

#include "GUI/WindowId.h"

#include <map>
#include <set>
#include <string>

class RoleArmature;

/// Keeps its own account of the purse. It watches what the player does, works out from the catalogue and the rules what
/// that earns or costs, and fails the test at the step in which the game's balance says otherwise.
class Ledger {
public:
    /// Looks at the game; to be called after every step.
    void watch();

    int balance() const { return _balance; }
    /// Coins by what they came from or went to: "sale", "medal", "mini game", and below 0 "fee" and "unlock".
    const std::map<std::string, int>& totals() const { return _totals; }
    /// How many dolls have been paid for.
    int sales() const { return _sales; }

private:
    void open();
    void book(const std::string& reason, int coins);
    void onScreenChanged(WINDOW_ID screen);
    void watchMiniGames();
    /// The price of what has been unlocked since the last call.
    int priceOfNewUnlocks();

    bool _isOpen = false;
    int _balance = 0;
    int _sales = 0;
    std::map<std::string, int> _totals;
    std::set<std::string> _unlocked;

    WINDOW_ID _screen = WINDOW_ID_NONE;
    /// The same, or the screen that is being loaded.
    WINDOW_ID _goal = WINDOW_ID_NONE;
    /// What the till or the medal ceremony has yet to pay, at a moment of its own choosing.
    int _owed = 0;
    bool _hasWonMiniGame = false;

    // Of the present day
    std::set<const RoleArmature*> _served;
    bool _hadFreeMatch = false;
};
