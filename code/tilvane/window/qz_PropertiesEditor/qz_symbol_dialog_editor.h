#pragma once

#include "window/qz_PropertiesEditor/qz_line_edit_with_tool_button.h"

namespace Tilvane {

/// Edits the name of a symbol, which is typed or made in the host's symbol chooser.
class SymbolDialogEditor : public LineEditWithToolButtonEditor
{
public:
    explicit SymbolDialogEditor(QWidget* parent)
        : LineEditWithToolButtonEditor(parent)
    {}

    void setType(gen_units_enum units) override { mUnits = units; }

protected:
    void on_toolButton_clicked(bool checked) override;

private:
    gen_units_enum mUnits = gen_units_enum::None;
};

} // namespace Tilvane
