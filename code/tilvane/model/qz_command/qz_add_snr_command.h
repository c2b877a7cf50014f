#pragma once

#include "model/qz_command/qz_command.h"

namespace Tilvane {

/// Adds a line to the step-and-repeat table of the panel step. It comes only from model files.
class AddSnrComm : public Copyable<AddSnrComm, Command>
{
public:
    /// Lengths are in host units, whatever the command's.
    struct Values
    {
        float datumX = 0;
        float datumY = 0;
        int numX = 0;
        int numY = 0;
        float distX = 0;
        float distY = 0;
        bool anyAngle = false; ///< the angle is `degrees` rather than `angleId`
        int angleId = 0;       ///< quarter turns
        float degrees = 0;
        bool isFlipped = false;

        bool operator==(const Values&) const = default;
    };

    explicit AddSnrComm(TilvaneTemplate* parent = nullptr);

    const Values& values() const { return mValues; }
    void setValues(const Values& values) { mValues = values; }

    int run(const TemplateRunParams& params, LineModeCommandRunner& runner) override;

    int readXml(XmlHelper& xml) override;
    int writeXml(XmlHelper& xml) override;

    bool operator==(const AddSnrComm& other) const
    {
        return Command::operator==(other) && mValues == other.mValues;
    }

private:
    int readParameters(XmlHelper& xml);
    int writeParameters(XmlHelper& xml) const;

    Values mValues;
};

} // namespace Tilvane
