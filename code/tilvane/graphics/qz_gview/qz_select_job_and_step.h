#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class SelectJobAndStepUI;
}

/// Asks for the names of a job and of one of its steps, typed or chosen from the host's lists.
class SelectJobAndStepDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectJobAndStepDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~SelectJobAndStepDialog() override;

    /// The texts as they were accepted, unchecked.
    const QString& job() const { return mJob; }
    const QString& step() const { return mStep; }

    void accept() override;

private slots:
    void on_toolButton_Job_clicked(bool checked);
    void on_toolButton_Step_clicked(bool checked);

private:
    /// False when the host's reply has no names, or the user accepts the list without choosing one.
    bool chooseName(const QString& reply, const QString& title, QLineEdit& field);

    std::unique_ptr<Ui::SelectJobAndStepUI> mUi;
    QString mJob;
    QString mStep;
};
