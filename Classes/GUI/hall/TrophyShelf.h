#pragma once

#include "Engine.h"
#include "Entity/Rewards.h"

/// What the player has arranged on the trophy shelf, and the rules by which the hall and the showcase both draw it.
/// The arrangement lives in the saved values alone. Places count from 0, row by row from the top left.
namespace TrophyShelf {

inline constexpr int kPlaceCount = 9;

/// Null for an empty place, and for a saved id that names no shelf object.
const Rewards* objectAt(int place);
/// Null empties the place.
void setObjectAt(int place, const Rewards* object);
/// Saves a title plate or a border as the chosen one.
void choose(const Rewards& trim);

/// The panel of a place in a layout.
engine::Widget* panelOf(engine::Node* layout, int place);
/// Fills a place's panel with the object saved there, which plays its animation once. Answers with the object's node,
/// or null when the place is empty.
engine::Node* drawPlace(engine::Node* layout, int place);
/// Shows the chosen border and title plate, or the first ones until others are chosen.
void drawTrim(engine::Node* layout);

} // namespace TrophyShelf
