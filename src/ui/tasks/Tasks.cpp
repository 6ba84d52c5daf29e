/*
 * Builds a new task for a dish id through a table of factory functions.
 */
#include "ui/tasks/Tasks.h"

namespace wok {

namespace {

template <class Task> Ref<TaskBase> make() { return std::make_shared<Task>(); }

} // namespace

Ref<TaskBase> makeTask(int dishId) {
    // The order is that of the dish ids: id 5 reads index 4, TaskChunJuan. Ids outside 1 to 10
    // make at throw.
    constexpr std::array kTasks{make<TaskGongBaoJiDing>,   make<TaskMaPoDouFu>,        make<TaskJiaoZi>,
                                make<TaskYangZhouChaoFan>, make<TaskChunJuan>,         make<TaskYouMenDaXia>,
                                make<TaskYuXiangRouSi>,    make<TaskXiHongShiDanTang>, make<TaskNiuRouLaMian>,
                                make<TaskQingZhengLuYu>};
    return kTasks.at(dishId - 1)();
}

} // namespace wok
