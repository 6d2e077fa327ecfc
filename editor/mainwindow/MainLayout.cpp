#include "MainLayout.h"

#include "Canvas.h"
#include "CanvasNavigator.h"
#include "MainWindow.h"
#include "PaletteFrame.h"
#include "WrappingRowLayout.h"
#include "ZentrelContext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>

QWidget* MainLayout::build(MainWindow& w)
{
    auto* central = new QWidget(&w);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Top: the edit bar with lblID below it, then the run bar's place.
    // The run bar moves below the edit bar when the window is too narrow for
    // both side by side.
    auto* top = new QWidget(central);
    auto* topRow = new WrappingRowLayout(top, 8, 2);
    topRow->setContentsMargins(4, 4, 4, 2);
    auto* editArea = new QWidget(top);
    auto* editColumn = new QVBoxLayout(editArea);
    editColumn->setContentsMargins(0, 0, 0, 0);
    editColumn->setSpacing(2);
    buildEditBar(w);
    editColumn->addWidget(w.fraToolBar2);
    w.lblID = new QLabel(QCoreApplication::translate("MainWindow", "id#"), top);
    w.lblID->setObjectName(QStringLiteral("lblID"));
    QPalette grey = w.lblID->palette();
    grey.setColor(QPalette::WindowText, QColor(128, 128, 128));
    w.lblID->setPalette(grey);
    QFont small = w.lblID->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    w.lblID->setFont(small);
    editColumn->addWidget(w.lblID);
    topRow->addWidget(editArea);
    w.fraDebug = new QWidget(top);
    w.fraDebug->setObjectName(QStringLiteral("fraDebug"));
    topRow->addWidget(w.fraDebug);
    outer->addWidget(top);

    auto* line = new QFrame(central);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line);

    // Below: the palette down the left side, the canvas filling the rest.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(w.fraToolBar1);
    w.canvasArea = new QScrollArea(central);
    w.canvasArea->setObjectName(QStringLiteral("canvasArea"));
    w.canvasArea->setWidgetResizable(true);
    w.canvasArea->setFrameShape(QFrame::NoFrame);
    w.canvasArea->setWidget(w.canvas);
    w.navigator = new CanvasNavigator(*w.canvas, *w.canvasArea, &w);
    body->addWidget(w.canvasArea, 1);
    outer->addLayout(body, 1);

    w.chk_LOAD_GUI = new QCheckBox(QCoreApplication::translate("MainWindow", "Load GUI"), central);
    w.chk_LOAD_GUI->setObjectName(QStringLiteral("chk_LOAD_GUI"));
    w.chk_LOAD_GUI->setChecked(true);
    w.chk_LOAD_GUI->hide();
    QObject::connect(w.chk_LOAD_GUI, &QCheckBox::toggled, &w,
                     [&w](bool on) { w.context().doc.bLoadGUI = on; });

    w.setCentralWidget(central);
    // Its texts come from the run's side; made here so that it keeps its
    // room from the start.
    w.statusBar()->setObjectName(QStringLiteral("statusBar"));
    return top;
}

void MainLayout::buildEditBar(MainWindow& w)
{
    w.fraToolBar2 = new QFrame;
    w.fraToolBar2->setObjectName(QStringLiteral("fraToolBar2"));
    auto* row = new QHBoxLayout(w.fraToolBar2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    w.chkCONTINUED_CONNECTION =
        new QCheckBox(QCoreApplication::translate("MainWindow", "Automatic Connect"), w.fraToolBar2);
    w.chkCONTINUED_CONNECTION->setObjectName(QStringLiteral("chkCONTINUED_CONNECTION"));
    w.cmdConnect = new QPushButton(QCoreApplication::translate("MainWindow", "Connect"), w.fraToolBar2);
    w.cmdConnect->setObjectName(QStringLiteral("cmdConnect"));
    w.cmdEdit = new QPushButton(QCoreApplication::translate("MainWindow", "Edit"), w.fraToolBar2);
    w.cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    // The buttons act on the canvas's selection; they must not keep the
    // keyboard focus from the window.
    w.cmdConnect->setFocusPolicy(Qt::NoFocus);
    w.cmdEdit->setFocusPolicy(Qt::NoFocus);
    w.chkCONTINUED_CONNECTION->setFocusPolicy(Qt::NoFocus);
    row->addWidget(w.chkCONTINUED_CONNECTION);
    row->addWidget(w.cmdConnect);
    row->addWidget(w.cmdEdit);
    QObject::connect(w.cmdConnect, &QPushButton::clicked, &w, [&w] { w.Connect(); });
    QObject::connect(w.cmdEdit, &QPushButton::clicked, &w, [&w] { w.Edit(); });
}
