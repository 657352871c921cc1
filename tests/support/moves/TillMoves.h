#pragma once

#include "support/Child.h"

/// The notes and coins that can be picked up now.
std::vector<engine::Widget*> looseMoney();
/// The name of the compartment that a piece belongs in.
std::string compartmentOf(const engine::Node* piece);

/// Sorts a piece of money, or hands over the receipt or the parcel. False once the well-done board is up, which
/// playPopups() closes.
bool playTill(Child& child);
