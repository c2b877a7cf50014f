#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class Tilvaner;
}

/// The designer's window: the canvas, with the docks, menus and tool bars that work on it.
class TilvanerMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TilvanerMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~TilvanerMainWindow() override;

    /// Does nothing for the file that is already shown. After a failure everything is as it was.
    int loadModel(const QString& path);
    /// Starts the default panel under that path.
    int newModel(const QString& path);
    /// Shows and raises the window, with the panel fitted in the view.
    void showWindow();

    /// The filter of the Layers dock, which new commands start with.
    QString layerFilterText() const;
    /// Makes the property editor show values that were changed elsewhere.
    void updatePropertyEditor();

private:
    std::unique_ptr<Ui::Tilvaner> mUi;
};
