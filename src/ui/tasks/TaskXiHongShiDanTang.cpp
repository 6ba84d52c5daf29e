/*
 * Sets up tomato and egg soup as five steps, seasoned after the wok: cutting, bowl, wok, seasoning
 * and serving.
 */
#include "steps/bowl/xhsdt/XHSDTStep2.h"
#include "steps/cutting/xhsdt/XHSDTStep1.h"
#include "steps/seasoning/xhsdt/XHSDTStep4.h"
#include "steps/serving/xhsdt/XHSDTStep5.h"
#include "steps/wok/xhsdt/XHSDTStep3.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskXiHongShiDanTang::TaskXiHongShiDanTang()
    : TaskBase("TaskXiHongShiDanTang", steps<XHSDTStep1, XHSDTStep2, XHSDTStep3, XHSDTStep4, XHSDTStep5>()) {}

} // namespace wok
