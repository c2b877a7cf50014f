#pragma once

#include "model/qz_command/qz_command.h"

#include <QSet>

#include <vector>

namespace Tilvane {

/// The name of the host's folders that hold model files.
inline constexpr const char* modelsFolderName = "QXM_Models";

using CommandList = std::vector<std::unique_ptr<Command>>;

/// A panel model: the commands that make a panel, in the order in which they run.
class TilvaneTemplate : public ACBaseEntity, public Runnable_Interface, public UndoDataProvider_Inteface
{
public:
    TilvaneTemplate();
    TilvaneTemplate(const TilvaneTemplate& other);
    TilvaneTemplate& operator=(const TilvaneTemplate&) = delete;

    std::unique_ptr<TilvaneTemplate> clone() const { return std::make_unique<TilvaneTemplate>(*this); }

    /// Commands made with the model as their parent start with these units.
    UnitsEnum units() const { return mUnits; }
    void setUnits(UnitsEnum units) { mUnits = units; }

    const CommandList& commands() const { return mCommands; }
    /// Refuses null and a command with the UID of one in the list. It does not set the command's parent.
    bool addCommand(std::unique_ptr<Command> command);
    bool removeCommand(int uid);
    bool removeChild(IBaseEntity* child) override;
    /// Hands over all commands, without a parent, and leaves the model empty.
    CommandList takeCommands();

    /// Appends the file's commands. The path is local 8-bit text.
    int readFromFile(const char* path, UnitsEnum units);
    /// Lengths are written in those units. Hidden commands are left out.
    int writeToFile(const char* path, UnitsEnum units);
    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    /// A command that fails has logged why; it neither stops nor fails the run.
    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    std::unique_ptr<IUndoOperationData> createUndoData(UndoOperation operation) override;
    QString getUndoDataProviderTitle() const override { return QStringLiteral("Template"); }

private:
    int readCommand(XmlHelper& xml);
    void append(std::unique_ptr<Command> command);

    CommandList mCommands;
    QSet<int> mUIDs; ///< of every command added, so that a new one needs no search
    UnitsEnum mUnits = UnitsEnum::Pixel;
    double mVersion = 1.0;
};

} // namespace Tilvane
