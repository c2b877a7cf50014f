#pragma once

#include "model/qz_gen/qz_host_types.h"

#include <QString>

namespace Tilvane {

/// What a model is run against.
struct TemplateRunParams
{
    int mStepDID = -1; ///< -1 stands for the panel's first repeated step
    int mJobDID = -1;
    int mPanelDID = -1;
    QString mJobName;
    QString mStepName;
    QString mPanelName;
    QString mModelName; ///< the model file's name without folder and last suffix
    QString mModelDir;
};

/// Something that acts on a job by sending line-mode commands to the host.
class Runnable_Interface
{
public:
    virtual ~Runnable_Interface() = default;

    virtual int run(const TemplateRunParams& params, LineModeCommandRunner& runner) = 0;
};

} // namespace Tilvane
