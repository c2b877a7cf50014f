#pragma once

#include <QDialog>

/// Shows four panel layouts as picture buttons.
class PanelTypesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PanelTypesDialog(QWidget* parent = nullptr);
};
