#pragma once

#include "Entity/Row.h"

/// The plan of a business day. A control flag hands its list to the customers in order; without it they draw at random.
struct DailyTask {
    explicit DailyTask(const Row& row)
        : ID(row.integer("ID")), Name(row.text("Name")), IsControl(row.flag("IsControl")),
          CustomCount(row.integer("CustomCount")), IsModelControl(row.flag("IsModelControl")),
          IsColorControl(row.flag("IsColorControl")), IsCustomerControl(row.flag("IsCustomerControl")),
          IsTextureControl(row.flag("IsTextureControl")), PrepareTask(row.integers("PrepareTask")),
          CustomerTask(row.integers("CustomerTask")), CustomerTask_Ios(row.integers("CustomerTask_Ios")),
          RandDollModel(row.integers("RandDollModel")), RandDollColor(row.integers("RandDollColor")),
          RandTexture(row.integers("RandTexture")) {}

    int ID; ///< The day.
    std::string Name;
    bool IsControl;
    int CustomCount;
    bool IsModelControl;
    bool IsColorControl;
    bool IsCustomerControl;
    bool IsTextureControl;
    std::vector<int> PrepareTask;  ///< Module ids.
    std::vector<int> CustomerTask; ///< Module ids.
    std::vector<int> CustomerTask_Ios;
    std::vector<int> RandDollModel; ///< Model ids.
    std::vector<int> RandDollColor; ///< Places in the model's colours, from 1.
    std::vector<int> RandTexture;   ///< Places among the fabrics, from 1.
};
