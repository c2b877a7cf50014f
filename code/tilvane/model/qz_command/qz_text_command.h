/*
 * Keeps the size, pen, font and string of a text, and leaves orientation and layout to the
 * lettering base class. The setters only store values, so a caller that changes them must call
 * update() to renew the layout.
 */
#pragma once

#include "model/qz_command/qz_lettering_command.h"

namespace Tilvane {

/// Has the host write a string in one of its stroke fonts.
class AddTextComm : public Copyable<AddTextComm, LetteringCommand>
{
public:
    /// Lengths are in the command's units.
    struct TextValues
    {
        float charWidth = 0;
        float charHeight = 0;
        float penWidth = 0;
        // A new command has a font from the start, though its sizes are zero until they are set.
        QString fontFamily = QLatin1String(standardFont);
        QString text;

        // Lengths are compared exactly, so a value that went through a unit conversion and back
        // may count as different.
        bool operator==(const TextValues&) const = default;
    };

    explicit AddTextComm(TilvaneTemplate* parent = nullptr);

    const TextValues& textValues() const { return mText; }
    void setTextParameters(float charWidth, float charHeight, float penWidth, const QString& fontFamily);
    void setText(const QString& text) { mText.text = text; }

    int update() override;

    void getProperties(QList<BaseProperty*>& list) override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    bool operator==(const AddTextComm& other) const
    {
        return AddFeatureCommand::operator==(other) && mText == other.mText;
    }

private:
    int featureArguments(Arguments& arguments, UnitsEnum hostUnits) const override;

    TextValues mText;
};

} // namespace Tilvane
