/*
 * Edits a yes-or-no value with two radio buttons that exclude each other, so reading one of them
 * is enough to know the value.
 */
#include "window/qz_PropertiesEditor/qz_boolean_editor.h"

#include "model/qz_gen/qz_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>

#define QZ_CATALOG "qz_PropertiesEditor"

namespace Tilvane {

BooleanEditor::BooleanEditor(QWidget* parent)
    : QWidget(parent)
    , mYes(new QRadioButton(QZ_TEXT(808, "Yes"), this))
    , mNo(new QRadioButton(QZ_TEXT(809, "No"), this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    for (QRadioButton* button : {mYes, mNo}) {
        // A view commits when the editor itself loses the focus, which a button must therefore not take.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    layout->addStretch();
    // The editor takes the focus in place of its buttons, so the keys reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setValue(false);
}

bool BooleanEditor::value() const
{
    return mYes->isChecked();
}

// Checks the wanted button, which clears the other; a checked button of an exclusive pair cannot
// simply be unchecked.
void BooleanEditor::setValue(bool value)
{
    (value ? mYes : mNo)->setChecked(true);
}

void BooleanEditor::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Either arrow flips the value: from No, both Left and Right give Yes.
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Space)
        setValue(!value());
    else
        QWidget::keyPressEvent(event);
}

} // namespace Tilvane

#include "moc_qz_boolean_editor.cpp"
