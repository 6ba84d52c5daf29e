/*
 * Sets up kung pao chicken as five steps that TaskBase plays in the order listed: cutting, bowl,
 * wok, seasoning and serving.
 */
#include "steps/bowl/gongbaojiding/GBJDStep2.h"
#include "steps/cutting/gongbaojiding/GBJDStep1.h"
#include "steps/seasoning/gongbaojiding/GBJDStep4.h"
#include "steps/serving/gongbaojiding/GBJDStep5.h"
#include "steps/wok/gongbaojiding/GBJDStep3.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskGongBaoJiDing::TaskGongBaoJiDing()
    : TaskBase("TaskGongBaoJiDing", steps<GBJDStep1, GBJDStep2, GBJDStep3, GBJDStep4, GBJDStep5>()) {}

} // namespace wok
