#pragma once

#include "model/qz_command/qz_command.h"

namespace Tilvane {

/// What "AddRoutLayer" in a model file becomes: a command of the type Null that holds and does nothing.
class NullCommand : public Copyable<NullCommand, Command>
{
public:
    explicit NullCommand(TilvaneTemplate* parent = nullptr)
        : Copyable(parent, CommandType::Null)
    {}

    int run(const TemplateRunParams& /*params*/, LineModeCommandRunner& /*runner*/) override { return 0; }
    void getProperties(QList<BaseProperty*>& /*list*/) override {}
    int readXml(XmlHelper& /*xml*/) override { return 0; }
    int writeXml(XmlHelper& xml) override { return writeTypeAndUnits(xml); }
};

} // namespace Tilvane
