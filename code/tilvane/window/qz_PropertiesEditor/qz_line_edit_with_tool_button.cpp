#include "window/qz_PropertiesEditor/qz_line_edit_with_tool_button.h"

#include "ui_qz_line_edit_with_tool_button.h"

#include <QKeyEvent>

LineEditWithToolButtonEditor::LineEditWithToolButtonEditor(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui::LineEditWithToolButton>())
{
    mUi->setupUi(this);
    setAutoFillBackground(true);
    setFocusProxy(mUi->lineEdit);
    mUi->lineEdit->installEventFilter(this);
    mUi->toolButton->installEventFilter(this);
}

LineEditWithToolButtonEditor::~LineEditWithToolButtonEditor() = default;

QString LineEditWithToolButtonEditor::text() const
{
    return mUi->lineEdit->text();
}

void LineEditWithToolButtonEditor::setText(const QString& text)
{
    mUi->lineEdit->setText(text);
    mUi->lineEdit->setToolTip(text);
}

void LineEditWithToolButtonEditor::setEditable(bool editable)
{
    mUi->lineEdit->setReadOnly(!editable);
}

void LineEditWithToolButtonEditor::commitByReturn()
{
    QCoreApplication::postEvent(mUi->lineEdit,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

bool LineEditWithToolButtonEditor::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // The view commits an editor that loses the focus, but watches only the editor itself. Losing it to the
    // picker or to a menu must not end the edit.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QCoreApplication::sendEvent(this, event);
    }
    return false;
}

#include "moc_qz_line_edit_with_tool_button.cpp"
