/*
 * Reads the markers of the path layout once and copies their positions into the route steps.
 */
#include "Entity/PathList.h"

#include "Engine.h"

using namespace engine;

namespace {

// Markers 0 to 30 are looked for and gaps are skipped; one numbered 31 would need a higher limit.
constexpr int kLastMarker = 30;

std::map<std::string, Vec2> readMarkers() {
    std::map<std::string, Vec2> markers;
    Node* panel = loadLayout("ui/UI_Hall_Path.csb")->search("Panel_Path");
    for (int number = 0; panel && number <= kLastMarker; ++number) {
        if (const Node* marker = panel->search(fmt::format("Dot_{}", number)))
            markers[marker->name()] = marker->position();
    }
    return markers;
}

} // namespace

PathList::PathList() {
    auto markers = readMarkers();
    for (Path* step : _rows.all())
        step->position = markers[step->Dot];
}
