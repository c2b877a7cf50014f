#pragma once

#include "model/qz_command/qz_lettering_command.h"

namespace Tilvane {

enum class TextSide : int { Top = 0, Bottom = 1 };

/// Has the host write a string as a barcode.
class AddBarcodeComm : public Copyable<AddBarcodeComm, LetteringCommand>
{
public:
    struct BarcodeValues
    {
        QString fontFamily = QLatin1String(standardFont);
        QString text;
        QString barcodeType; ///< only shown
        bool showText = true;
        TextSide textSide = TextSide::Top;
        bool addBackground = true; ///< then the background is the first of the preview's strokes
        float height = 0;          ///< in the command's units

        bool operator==(const BarcodeValues&) const = default;
    };

    explicit AddBarcodeComm(TilvaneTemplate* parent = nullptr);

    const BarcodeValues& barcodeValues() const { return mBarcode; }
    void setBarcodeParameters(float height, bool addBackground);
    /// The string as it is written next to the bars.
    void setCaption(bool showText, TextSide side, const QString& fontFamily);
    void setText(const QString& text) { mBarcode.text = text; }

    int update() override;

    void getProperties(QList<BaseProperty*>& list) override;
    QStringList getPropertyOptions(const QString& name, bool fullList) const override;
    bool isPropertyEnabled(const QString& name) const override;
    /// Refuses a string that Code 39 cannot hold, as the host's encoder decides.
    bool isValidProperyValue(const QString& name, const QVariant& value) const override;
    void postCB(const QString& name, const QVariant& newValue, const QVariant& oldValue) override;

    bool operator==(const AddBarcodeComm& other) const
    {
        return AddFeatureCommand::operator==(other) && mBarcode == other.mBarcode;
    }

private:
    dml_barcode_flags flags() const;
    int featureArguments(Arguments& arguments, UnitsEnum hostUnits) const override;

    BarcodeValues mBarcode;
};

} // namespace Tilvane
