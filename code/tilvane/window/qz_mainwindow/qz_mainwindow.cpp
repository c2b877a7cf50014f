/*
 * Puts the main window together and links the canvas with the tool box, the entity tree, the
 * property editor and the status bar. The constructor loads the resources, builds the form and
 * then calls initialize(), which hands the canvas to the widgets before it restores the settings
 * and connects the signals. showWindow(), resizeEvent() and paintEvent() share one flag that keeps
 * the view fitted while a newly shown window finds its size.
 */
#include "window/qz_mainwindow/qz_mainwindow.h"

#include "model/qz_gen/qz_status.h"
#include "ui_qz_mainwindow.h"

#include <quemora/gen_folders.h>

#include <QLabel>
#include <QResource>
#include <QToolButton>

using namespace Tilvane;

namespace {

// Registering and unregistering must name the same file, so both take the path from here.
QString resourceFile()
{
    return QStringLiteral("%1/all/qz_mainwindow_qrc.rcc")
        .arg(QString::fromLocal8Bit(gen__quemora_get_epath()));
}

} // namespace

TilvanerMainWindow::TilvanerMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , mUi(std::make_unique<Ui::Tilvaner>())
    , mMouseModeGroup(new QActionGroup(this))
{
    // This comes before the form is built, so that pictures it names by resource path can be
    // found. A failure is logged and the window is built without them.
    if (!QResource::registerResource(resourceFile()))
        logError("Unable to load QXM resource file");
    mUi->setupUi(this);
    initialize();
}

TilvanerMainWindow::~TilvanerMainWindow()
{
    // The canvas empties the docks and may call back here, so it goes while all of that is whole.
    delete mUi->mainViewGraphicsView;
    QResource::unregisterResource(resourceFile());
}

void TilvanerMainWindow::showWindow()
{
    // The flag is read before show(), which makes the window visible. A window that is already up
    // is not refitted by later resizing.
    mFitOnResize = !isVisible();
    show();
    raise();
    refreshView();
}

QString TilvanerMainWindow::layerFilterText() const
{
    QString text;
    mUi->layerFilterWidget->filterText(text);
    return text;
}

void TilvanerMainWindow::updatePropertyEditor()
{
    mUi->treeWidget_Properties->refreshValues();
}

void TilvanerMainWindow::closeEvent(QCloseEvent* event)
{
    saveSettings();
    QMainWindow::closeEvent(event);
}

void TilvanerMainWindow::resizeEvent(QResizeEvent* event)
{
    // The base class lays out the window first, so the fit below uses the new size.
    QMainWindow::resizeEvent(event);
    if (mFitOnResize)
        refreshView();
}

void TilvanerMainWindow::paintEvent(QPaintEvent* event)
{
    // The first paint ends the fitting, and from then on a resize keeps the user's zoom.
    mFitOnResize = false;
    QMainWindow::paintEvent(event);
}

MainGraphicsView& TilvanerMainWindow::canvas() const
{
    return *mUi->mainViewGraphicsView;
}

void TilvanerMainWindow::initialize()
{
    initToolBox();
    // An action group is exclusive by default, so checking one mode unchecks the others.
    for (QAction* mode : {mUi->action_ZoomArea, mUi->action_SelectFeatures, mUi->actionSelectByArea})
        mMouseModeGroup->addAction(mode);

    mUi->treeWidget_Entities->setMainGraphicsView(&canvas());
    mUi->treeWidget_Properties->setView(&canvas());
    canvas().setMainWindow(this);

    setupDockWidgetsMenu();
    setupStatusBar();
    canvas().setMouseMode(MouseMode::SelectFeatures);
    restoreSettings();

    // The connections follow the setup, so signals raised by the steps above do not reach these
    // slots.
    connect(mUi->menuView, &QMenu::aboutToShow, this, &TilvanerMainWindow::menuView_Show_Slot);
    connect(&canvas(), &MainGraphicsView::newPanelCreated, this,
            &TilvanerMainWindow::newPanelCreated_Callback);
    connect(&canvas(), &MainGraphicsView::undoStackedChanged_Signal, this,
            &TilvanerMainWindow::undoStackedChanged_Slot);
    connect(mUi->treeWidget_Entities, &QTreeWidget::itemChanged, mUi->treeWidget_Properties,
            &PropertyEditor::entityInspectorItemChanged_Slot);
}

void TilvanerMainWindow::initToolBox()
{
    mUi->toolBoxTreeWidget->initialize(&canvas());
}

void TilvanerMainWindow::setupDockWidgetsMenu()
{
    // The action comes from the dock itself and follows its visibility, so no further code keeps
    // the menu in step.
    for (const QDockWidget* dock : {mUi->entityInspectorDockWidget, mUi->propertyEditorDockWidget,
                                    mUi->layerFilterDockWidget, mUi->toolsDockWidget})
        mUi->menuDock_Widgets->addAction(dock->toggleViewAction());
}

void TilvanerMainWindow::setupStatusBar()
{
    mSwitchUnitsToolButton = new QToolButton(this);
    mSwitchUnitsToolButton->setObjectName("mSwitchUnitsToolButton");
    mSwitchUnitsToolButton->setIcon(QIcon(":/Tilvane/Resources/Unit conversion.png"));
    // Taking the focus commits a number that is being typed, in the units it was meant in.
    mSwitchUnitsToolButton->setFocusPolicy(Qt::StrongFocus);
    connect(mSwitchUnitsToolButton, &QToolButton::clicked, this,
            &TilvanerMainWindow::mSwitchUnitsToolButton_clicked);
    // With a stretch of 0 against the label's 1, the spare room goes to the coordinates.
    mUi->statusBar->addPermanentWidget(mSwitchUnitsToolButton, 0);

    auto* coordinates = new QLabel(this);
    mUi->statusBar->addPermanentWidget(coordinates, 1);
    canvas().setCoordinatesLabel(coordinates);
}

void TilvanerMainWindow::refreshView()
{
    canvas().zoomHome();
}

void TilvanerMainWindow::setLayerFilterText(const QString& text)
{
    mUi->layerFilterWidget->setFilterText(text);
}

#include "moc_qz_mainwindow.cpp"
