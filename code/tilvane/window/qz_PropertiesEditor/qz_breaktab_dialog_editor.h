#pragma once

#include "window/qz_PropertiesEditor/qz_line_edit_with_tool_button.h"

#include <quemora/dml_breaktab.h>

#include <QPointer>

class MainGraphicsView;
class PnlBreaktabEditor;

namespace Tilvane {

/// Shows the name of a break tab, which is changed in the host's break-tab editor.
class BreaktabDialogEditor : public LineEditWithToolButtonEditor
{
public:
    /// The canvas gives the display units and may be null.
    BreaktabDialogEditor(QWidget* parent, const MainGraphicsView* view);
    ~BreaktabDialogEditor() override;

    void setBreaktabType(dml_brktab_type type) { mType = type; }

    /// What the user accepted in the host's editor; null before that, and after a cancel.
    const Breaktab* chosenBreaktab() const;

protected:
    void on_toolButton_clicked(bool checked) override;

private:
    void createHostEditor(gen_units_enum units);

    const MainGraphicsView* mView;
    QPointer<PnlBreaktabEditor> mHostEditor; ///< a child of the view, but deleted with this editor
    dml_brktab_type mType = dml_brktab_type::Simple;
};

} // namespace Tilvane
