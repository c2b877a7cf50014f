#pragma once

#include <QByteArray>

/// The pieces of a model file, as a person would write them. Values are XML text.
namespace Testing::ModelText {

inline QByteArray property(const QByteArray& name, const QByteArray& value)
{
    return "<Property name='" + name + "' value='" + value + "'/>";
}

inline QByteArray attributes(const QByteArray& attrs)
{
    return "<Property name='Attributes'>" + attrs + "</Property>";
}

inline QByteArray command(const QByteArray& type, const QByteArray& properties = {})
{
    return "<Command commType='" + type + "'><Properties>" + properties + "</Properties></Command>\n";
}

inline QByteArray param(const QByteArray& name, const QByteArray& value)
{
    return "<Param name='" + name + "' value='" + value + "'/>";
}

/// A step-and-repeat command, with whatever follows its parameters.
inline QByteArray paramCommand(const QByteArray& type, const QByteArray& params, const QByteArray& rest = {})
{
    return "<Command commType='" + type + "'><Parameters>" + params + "</Parameters>" + rest + "</Command>\n";
}

/// The first command is on line 2, and each has a line of its own.
inline QByteArray model(const QByteArray& units, const QByteArray& commands)
{
    return "<TilvaneTemplate version='1' units='" + units + "'><Commands>\n" + commands
           + "</Commands></TilvaneTemplate>";
}

} // namespace Testing::ModelText
