/*
 * Validates particle effects and hands the valid ones to the oven. Each source passes through its
 * own key checks and then those of its emitters, which report faults rather than throw, so several
 * can show in one run. A rise in the report's error count is what holds an effect back. Picture
 * names are looked up in the pantry, so the frames of the sprite sheets must be stocked before
 * this runs.
 */
#include "data/Sources.h"

namespace bake {
namespace {

void checkEmitter(const Json& emitter, const Pantry& pantry) {
    using namespace shape;
    static const Shape range = either(number(), pair());
    static const Schema schema{
        {"pictures", listOf(text())},
        {"colors", listOf(colour())},
        {"delay", amount()},
        {"burst", amount()},
        {"rate", amount()},
        {"duration", amount()},
        {"area", pair()},
        {"life", range},
        {"speed", range},
        {"direction", range},
        {"gravity", pair()},
        {"drag", between(0, 1)},
        {"size", range},
        {"endScale", range},
        {"rotation", range},
        {"spin", range},
        {"fadeIn", between(0, 1)},
        {"fadeOut", between(0, 1)},
        {"additive", flag()},
        {"trail", flag()},
    };
    checkKeys(emitter, schema, "an emitter", pantry.report);
    // This catches both a missing key and an empty list, which listOf accepts.
    if (emitter["pictures"].items.empty())
        pantry.report.error(emitter.place, "an emitter needs \"pictures\"");
    for (const Json& picture : emitter["pictures"].items)
        pantry.checkPicture(picture);
}

} // namespace

void addParticles(const fs::path& folder, Pantry& pantry) {
    const Schema schema{{"output", shape::names()}, {"emitters", shape::listOf(shape::object())}};
    Report& report = pantry.report;
    pantry.eachSource(folder, [&](Json effect) {
        const int errors = report.count();
        checkKeys(effect, schema, "an effect", report);
        require(effect, "output", report);
        require(effect, "emitters", report);
        for (const Json& emitter : effect["emitters"].items)
            checkEmitter(emitter, pantry);

        const Json output = effect.take("output");
        const auto names = namesIn(output);
        // The names are stocked even if the effect has faults, so later steps still find them.
        pantry.particles.insert(names.begin(), names.end());
        if (report.count() == errors)
            pantry.oven.addFile(output.place, names, effect.write());
    });
}

} // namespace bake
