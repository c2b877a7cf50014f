/*
 * Lets the user pick a symbol name in the host's chooser when the line edit's tool button is
 * clicked. The chooser page is created on demand and kept for later editors, and its callback
 * leaves the name and a flag in file-wide variables. The click handler clears the flag, shows the
 * page and reads both when the call returns.
 */
#include "window/qz_PropertiesEditor/qz_symbol_dialog_editor.h"

#include "model/qz_gen/qz_status.h"
#include "model/qz_gen/qz_text.h"

#include <quemora/dml_data.h>
#include <quemora/gui_pages.h>

#include <QPointer>

#define QZ_CATALOG "qz_PropertiesEditor"

namespace Tilvane {
namespace {

constexpr const char* pageName = "tilvaner";
constexpr int longestName = 64;

// One page serves every symbol editor, and its callback carries no context.
int symbolDialogPage = -1;
QString chosenSymbolName;
bool symbolChosen = false;

int symbolChosenCallback(const char* name)
{
    chosenSymbolName = QString::fromLocal8Bit(name).left(longestName);
    // The flag tells a choice from a chooser that was closed without one.
    symbolChosen = true;
    return 0;
}

int createPage(QWidget* window, gen_units_enum units)
{
    int libraryId = -1;
    QZ_TRY(dml__data_lib_get_id(&libraryId));

    int parentPageNum = -1;
    int status = gui__page_set_widget(window, pageName, &parentPageNum);
    QZ_REQUIRE(status == 0 && parentPageNum >= 0);

    status = jxv__fsym_shape_create_modal(parentPageNum, pageName, libraryId, units, symbolChosenCallback,
                                          &symbolDialogPage);
    QZ_REQUIRE_AS(status == 0 && symbolDialogPage >= 0, "status == 0 && symbol_dialog_page_num >= 0");
    return QZ_LOG_FAILURE(gui__page_set_title(symbolDialogPage, QZ_TEXT_8BIT(910, "Tilvaner")));
}

} // namespace

void SymbolDialogEditor::on_toolButton_clicked(bool /*checked*/)
{
    if (symbolDialogPage == -1 && createPage(window(), mUnits) != 0)
        return;
    // The page may have been created for an editor with other units, so they are set at each
    // showing.
    QZ_LOG_FAILURE(jxv__fsym_shape_units(symbolDialogPage, mUnits));

    // An earlier showing may have left the flag set.
    symbolChosen = false;
    // This editor may be destroyed while the chooser is up, and then no member may be touched.
    const QPointer<QWidget> alive(this);
    if (QZ_LOG_FAILURE(jxv__fsym_shape_show(symbolDialogPage, qPrintable(text()))) != 0 || !alive)
        return;
    if (symbolChosen)
        setText(chosenSymbolName);
    commitByReturn();
}

} // namespace Tilvane
