#pragma once

#include <quemora/gen_units.h>

#include <QWidget>

#include <memory>

namespace Ui {
class LineEditWithToolButton;
}

/// A cell editor whose "..." button opens a picker.
class LineEditWithToolButtonEditor : public QWidget
{
    Q_OBJECT

public:
    ~LineEditWithToolButtonEditor() override;

    QString text() const;
    void setText(const QString& text);
    void setEditable(bool editable);
    /// The system of units that the picker works in.
    virtual void setType(gen_units_enum /*units*/) {}

protected:
    explicit LineEditWithToolButtonEditor(QWidget* parent);

    /// Makes the view commit and close the editor, as if the user had pressed Return.
    void commitByReturn();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    /// It has no default argument, which would connect it a second time.
    virtual void on_toolButton_clicked(bool checked) = 0;

private:
    std::unique_ptr<Ui::LineEditWithToolButton> mUi;
};
