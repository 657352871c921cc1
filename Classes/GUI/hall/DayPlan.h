#pragma once

#include <optional>
#include <vector>

struct DailyTask;
struct Module;
struct Role;

/// What the tables hold in store for one business day: the task before opening, and who comes with which wish. It plans
/// only for what the tables can supply, so that every day comes to an end.
class DayPlan {
public:
    struct Visit {
        const Role* role;
        int pathIn;
        int pathBack;
        int modelId;
        int colorId;
        int textureId;
    };

    /// The number of the saved day, from 1.
    static int today();
    static void turnCalendar();

    explicit DayPlan(int day);

    /// Null when there is nothing to prepare.
    const Module* drawPrepareTask() const;
    /// How many customers come.
    int quota() const { return _quota; }
    /// Nothing once the quota has come. No character comes twice.
    std::optional<Visit> drawVisit();

private:
    const DailyTask* _preparation;
    const DailyTask* _customers;
    std::vector<const Module*> _errands;
    std::vector<const Role*> _rolesAtHome;
    std::vector<int> usedCustomerTasks;
    int _quota = 0;
};
