/*
 * Sets up steamed sea bass as five steps, seasoned before the wok: cutting, bowl, seasoning, wok
 * and serving.
 */
#include "steps/bowl/qzly/QZLYStep2.h"
#include "steps/cutting/qzly/QZLYStep1.h"
#include "steps/seasoning/qzly/QZLYStep3.h"
#include "steps/serving/qzly/QZLYStep5.h"
#include "steps/wok/qzly/QZLYStep4.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskQingZhengLuYu::TaskQingZhengLuYu()
    : TaskBase("TaskQingZhengLuYu", steps<QZLYStep1, QZLYStep2, QZLYStep3, QZLYStep4, QZLYStep5>()) {}

} // namespace wok
