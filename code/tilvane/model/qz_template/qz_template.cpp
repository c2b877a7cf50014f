#include "model/qz_template/qz_template.h"

#include "model/qz_command/qz_command_ext.h"
#include "model/qz_command/qz_command_factory.h"
#include "model/qz_command/qz_line_mode.h"
#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_undo.h"

#include <quemora/gen_log.h>

#include <algorithm>

namespace Tilvane {
namespace {

constexpr const char* rootName = "TilvaneTemplate";

} // namespace

TilvaneTemplate::TilvaneTemplate()
    : ACBaseEntity(nullptr, -1)
{}

TilvaneTemplate::TilvaneTemplate(const TilvaneTemplate& other)
    : TilvaneTemplate()
{
    mUnits = other.mUnits;
    mVersion = other.mVersion;
    for (const auto& command : other.mCommands)
        append(command->clone());
}

bool TilvaneTemplate::addCommand(std::unique_ptr<Command> command)
{
    if (!QZ_CHECK_AS(command, "((ullong)(command) > 1000)"))
        return false;
    const int uid = command->UID();
    const auto holder =
        mUIDs.contains(uid) ? std::ranges::find(mCommands, uid, &Command::UID) : mCommands.end();
    if (!QZ_CHECK_AS(holder == mCommands.end(), "mCommands[i]->UID() != command->UID()")) {
        gen__log_write("NONE", "command->UID = %d already exist in commands array mCommands[%d]->UID = %d",
                       uid, static_cast<int>(holder - mCommands.begin()), uid);
        return false;
    }
    append(std::move(command));
    return true;
}

void TilvaneTemplate::append(std::unique_ptr<Command> command)
{
    mUIDs.insert(command->UID());
    mCommands.push_back(std::move(command));
}

bool TilvaneTemplate::removeCommand(int uid)
{
    const auto holder = std::ranges::find(mCommands, uid, &Command::UID);
    if (holder == mCommands.end())
        return false;
    mCommands.erase(holder);
    return true;
}

bool TilvaneTemplate::removeChild(IBaseEntity* child)
{
    return dynamic_cast<Command*>(child) && removeCommand(child->UID());
}

CommandList TilvaneTemplate::takeCommands()
{
    // A command's own setParent takes nothing but a model.
    for (const auto& command : mCommands)
        command->ACBaseEntity::setParent(nullptr);
    mUIDs.clear();
    return std::exchange(mCommands, {});
}

int TilvaneTemplate::readFromFile(const char* path, UnitsEnum units)
{
    XmlHelper xml;
    xml.setGlobalUnits(units);
    QZ_TRY(xml.openExitingFile(QString::fromLocal8Bit(path)));
    QZ_TRY(xml.startTraversion(rootName));
    QZ_TRY(readXml(xml));
    return QZ_LOG_FAILURE(xml.endTraversionAndCloseDoc());
}

int TilvaneTemplate::writeToFile(const char* path, UnitsEnum units)
{
    XmlHelper xml;
    xml.setGlobalUnits(units);
    QZ_TRY(xml.createNewDoc(rootName));
    QZ_TRY(writeXml(xml));
    return QZ_LOG_FAILURE(xml.saveAndCloseDoc(QString::fromLocal8Bit(path)));
}

int TilvaneTemplate::readXml(XmlHelper& xml)
{
    QZ_TRY(xml.readAttribute("version", mVersion));
    QZ_TRY(xml.readAttribute("units", mUnits));
    return QZ_LOG_FAILURE(xml.forEachChild(
        "Commands", [&] { return xml.forEachChild("Command", [&] { return readCommand(xml); }); }));
}

int TilvaneTemplate::readCommand(XmlHelper& xml)
{
    std::unique_ptr<Command> command;
    QZ_TRY(createCommandFromXml(xml, this, command));
    QZ_TRY(command->checkProperties());
    append(std::move(command));
    return 0;
}

int TilvaneTemplate::writeXml(XmlHelper& xml)
{
    QZ_TRY(xml.writeAttribute("version", mVersion));
    QZ_TRY(xml.writeAttribute("units", Units::enum2Name(mUnits)));
    if (mCommands.empty())
        return 0;
    return xml.writeChild("Commands", [&] {
        for (const auto& command : mCommands) {
            if (!command->isHidden())
                QZ_TRY(xml.writeChild("Command", [&] { return command->writeXml(xml); }));
        }
        return 0;
    });
}

int TilvaneTemplate::run(const TemplateRunParams& params, LineModeCommandRunner& runner)
{
    if (mCommands.empty())
        return 0;
    QZ_TRY(send(runner, "units", {{"type", Units::enum2Name(hostUnitsFor(mUnits))}}));
    runner.setUnits(mUnits);
    for (const auto& command : mCommands)
        command->run(params, runner);
    return QZ_LOG_FAILURE(clearAffectedLayers(runner));
}

std::unique_ptr<IUndoOperationData> TilvaneTemplate::createUndoData(UndoOperation operation)
{
    return std::make_unique<UndoOperationData>(operation, this, undoValue(clone()));
}

} // namespace Tilvane
