#pragma once

#include "Entity/Row.h"

enum RepairKind : int { REPAIR_KIND_SEWING, REPAIR_KIND_CLEANING, REPAIR_KIND_CHIPS };

/// A toy of the cabinet, and how it is repaired.
struct Toy {
    explicit Toy(const Row& row)
        : ID(row.integer("ID")), Name(row.text("Name")), Type(row.integer("Type")), Key(row.text("Key")),
          Chips(row.integer("Chips")), PartCount(row.integer("PartCount")), BigIcon(row.text("BigIcon")),
          DamageIcon(row.text("DamageIcon")), UI_Name(row.text("UI_Name")), Node_Name(row.text("Node_Name")),
          RepiareMask(row.text("RepiareMask")), NormalShadowIcon(row.text("NormalShadowIcon")),
          DamageShadowIcon(row.text("DamageShadowIcon")) {}

    int ID;
    std::string Name;
    int Type;        ///< A RepairKind.
    std::string Key; ///< Its repaired flag.
    int Chips;
    int PartCount; ///< How many chips can break off.
    std::string BigIcon;
    std::string DamageIcon;
    std::string UI_Name;
    std::string Node_Name;   ///< Its panel in the repair pop-up.
    std::string RepiareMask; ///< The dirt to rub away.
    std::string NormalShadowIcon;
    std::string DamageShadowIcon;
};
