// Cooks one dish as a fixed series of steps: frame N of its clip holds the view `stepN`. It ends with
// `event::complete`.
#pragma once

#include "SceneActivity.h"
#include "ui/base/DoneButton.h"
#include "ui/base/SubTaskBase.h"

namespace wok {

class TaskBase : public SceneActivity {
public:
    void onStart() override;
    void onTick(const TickInfo& tick) override;
    /// Abandons the dish: nothing more of it is seen to move or is heard.
    void destroy();

protected:
    using StepMaker = Ref<SubTaskBase> (*)(Clip&, StepData&);
    template <class... Steps> static std::vector<StepMaker> steps() {
        return {[](Clip& view, StepData& data) -> Ref<SubTaskBase> { return std::make_shared<Steps>(view, data); }...};
    }

    /// Builds the first step, without starting it.
    TaskBase(const std::string& symbolName, std::vector<StepMaker> stepMakers);

private:
    void buildStep();
    void onStepComplete();

    std::vector<StepMaker> steps_;
    int step_ = 1;
    StepData savedData_;
    DoneButton doneButton_;
    Ref<SubTaskBase> curSubTask_;
};

} // namespace wok
