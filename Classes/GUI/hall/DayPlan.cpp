/*
 * Turns the day number into two table rows, one for the preparation and one for the customers, and
 * deals the day's visits from them. The constructor fills a pool of errands and a pool of roles
 * and limits the quota to what both can supply; drawVisit() then takes one entry from each pool
 * until the quota is used up. The day number itself lives in the save data, which today() reads
 * and turnCalendar() advances.
 */
#include "GUI/hall/DayPlan.h"

#include "Entity/ItemList.h"
#include "Entity/RoleList.h"
#include "services/GTools.h"
#include "services/SaveManage.h"

#include <algorithm>
#include <limits>

namespace {

// Later days repeat these rows.
constexpr int kLastPreparationRow = 4;
constexpr int kLastCustomerRow = 8;

constexpr int kLastCustomerRole = 4;
/// The first model, colour and fabric are free.
constexpr int kDefaultWish = 1;

// Day 6 reads row 4 for the preparation but row 6 for the customers; from day 8 on neither
// changes.
const DailyTask* rowOf(int day, int lastRow) {
    return ItemList::getInstance()->getDailyTaskByDay(std::min(day, lastRow));
}

// Ids without a module are dropped, while order and duplicates are kept, so the result may be
// shorter than the list of ids.
std::vector<const Module*> modulesOf(const std::vector<int>& ids) {
    std::vector<const Module*> modules;
    for (const int id : ids) {
        if (const Module* module = ItemList::getInstance()->getModuleByID(id))
            modules.push_back(module);
    }
    return modules;
}

/// Takes the first or any entry out of a list that is not empty.
template <class T>
T take(std::vector<T>& list, bool inOrder) {
    const auto entry = list.begin() + (inOrder ? 0 : GTools::random(0, static_cast<int>(list.size())));
    // Copied before erase(), which invalidates the iterator.
    const T taken = *entry;
    list.erase(entry);
    return taken;
}

// In order, choices {3, 5} give customer 0 a 3, customer 1 a 5 and customer 2 the default 1.
// Otherwise the pick uses nothing up, so wishes may repeat.
int wishFrom(const std::vector<int>& choices, bool inOrder, std::size_t customer) {
    if (inOrder)
        return customer < choices.size() ? choices[customer] : kDefaultWish;
    return choices.empty() ? kDefaultWish : GTools::pick(choices);
}

} // namespace

int DayPlan::today() {
    return std::max(SaveManage::getIntSave(SAVE_ID_INT_GAME_DAYS), 1);
}

void DayPlan::turnCalendar() {
    // Lowering the day by one at the limit keeps the addition from overflowing: the largest int
    // stays where it is.
    SaveManage::setIntSave(SAVE_ID_INT_GAME_DAYS, std::min(today(), std::numeric_limits<int>::max() - 1) + 1);
}

DayPlan::DayPlan(int day) : _preparation(rowOf(day, kLastPreparationRow)), _customers(rowOf(day, kLastCustomerRow)) {
    if (!_customers)
        return;
    _errands = modulesOf(_customers->CustomerTask);
    for (int id = 1; id <= kLastCustomerRole; ++id) {
        if (const Role* role = RoleList::getInstance()->getRoleByID(id))
            _rolesAtHome.push_back(role);
    }
    // With a CustomCount of 6, five errands and four roles the quota is 4, so drawVisit() never
    // takes from an empty pool. Without a customer row the constructor has returned before this
    // and the quota stays 0.
    _quota = std::clamp(_customers->CustomCount, 0, static_cast<int>(std::min(_errands.size(), _rolesAtHome.size())));
}

const Module* DayPlan::drawPrepareTask() const {
    if (!_preparation)
        return nullptr;
    const auto candidates = modulesOf(_preparation->PrepareTask);
    return candidates.empty() ? nullptr : GTools::pick(candidates);
}

std::optional<DayPlan::Visit> DayPlan::drawVisit() {
    // Read before this visit is recorded, so it counts from 0 and can index the wish lists.
    const std::size_t customer = usedCustomerTasks.size();
    if (static_cast<int>(customer) >= _quota)
        return std::nullopt;
    const Module* errand = take(_errands, _customers->IsCustomerControl);
    usedCustomerTasks.push_back(errand->ID);
    // Each PathID owns two consecutive routes: 3 gives 5 for the way in and 6 for the way back.
    // The clamp turns ids below 1 into 1 and keeps the doubling within int.
    const int pathBack = 2 * std::clamp(errand->PathID, 1, std::numeric_limits<int>::max() / 2);
    return Visit{.role = take(_rolesAtHome, false),
                 .pathIn = pathBack - 1,
                 .pathBack = pathBack,
                 .modelId = wishFrom(_customers->RandDollModel, _customers->IsModelControl, customer),
                 .colorId = wishFrom(_customers->RandDollColor, _customers->IsColorControl, customer),
                 .textureId = wishFrom(_customers->RandTexture, _customers->IsTextureControl, customer)};
}
