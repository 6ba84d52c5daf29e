/*
 * Sets up beef noodles as six steps, starting at the wok: wok, seasoning, cutting, wok again, bowl
 * and serving.
 */
#include "steps/bowl/nrlm/NRLMStep5.h"
#include "steps/cutting/nrlm/NRLMStep3.h"
#include "steps/seasoning/nrlm/NRLMStep2.h"
#include "steps/serving/nrlm/NRLMStep6.h"
#include "steps/wok/nrlm/NRLMStep1.h"
#include "steps/wok/nrlm/NRLMStep4.h"
#include "ui/tasks/Tasks.h"

namespace wok {

TaskNiuRouLaMian::TaskNiuRouLaMian()
    : TaskBase("TaskNiuRouLaMian", steps<NRLMStep1, NRLMStep2, NRLMStep3, NRLMStep4, NRLMStep5, NRLMStep6>()) {}

} // namespace wok
