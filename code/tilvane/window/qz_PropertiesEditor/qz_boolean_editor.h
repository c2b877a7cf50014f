#pragma once

#include <QWidget>

class QRadioButton;

namespace Tilvane {

/// A cell editor of two radio buttons, "Yes" and "No". It starts at "No".
class BooleanEditor : public QWidget
{
    Q_OBJECT

public:
    explicit BooleanEditor(QWidget* parent = nullptr);

    bool value() const;
    void setValue(bool value);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRadioButton* mYes;
    QRadioButton* mNo;
};

} // namespace Tilvane
