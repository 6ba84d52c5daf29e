// The ten dishes, each a list of steps.
#pragma once

#include "ui/base/TaskBase.h"

namespace wok {

/// Kung pao chicken.
struct TaskGongBaoJiDing : TaskBase {
    TaskGongBaoJiDing();
};
/// Mapo tofu.
struct TaskMaPoDouFu : TaskBase {
    TaskMaPoDouFu();
};
/// Dumplings.
struct TaskJiaoZi : TaskBase {
    TaskJiaoZi();
};
/// Yangzhou fried rice.
struct TaskYangZhouChaoFan : TaskBase {
    TaskYangZhouChaoFan();
};
/// Spring rolls.
struct TaskChunJuan : TaskBase {
    TaskChunJuan();
};
/// Braised prawns.
struct TaskYouMenDaXia : TaskBase {
    TaskYouMenDaXia();
};
/// Fish-fragrant pork.
struct TaskYuXiangRouSi : TaskBase {
    TaskYuXiangRouSi();
};
/// Tomato and egg soup.
struct TaskXiHongShiDanTang : TaskBase {
    TaskXiHongShiDanTang();
};
/// Beef noodles.
struct TaskNiuRouLaMian : TaskBase {
    TaskNiuRouLaMian();
};
/// Steamed sea bass.
struct TaskQingZhengLuYu : TaskBase {
    TaskQingZhengLuYu();
};

/// By dish id, 1 to 10.
Ref<TaskBase> makeTask(int dishId);

} // namespace wok
