/*
 * Builds the main window's menus and status bar from tables and names, then routes each triggered
 * item through a handler looked up by that name at the moment of the click. Menus and actions are
 * kept in hashes keyed by object name, and the enabling methods work on those. Start-up and the
 * database steps are passed to the startup functions, which call back through the ShellWindow
 * overrides. The windows alive form a shared list whose last element owns the status panel writer.
 * Once m_sessionEnded is set it stays set: start-up stops early and closing no longer asks.
 */
#include "shell/frmMain.h"
#include "platform/twips.h"

#include "data/connection.h"
#include "data/help.h"
#include "data/sharedVars.h"
#include "platform/guard.h"
#include "platform/ports.h"
#include "shell/accessKeys.h"
#include "shell/frmSplash.h"
#include "shell/mainWindowLayout.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStatusBar>
#include <QThread>

namespace {

// The main windows alive, oldest first; the last one built is the main window.
QList<frmMain*>& mainWindows() {
    // Created on the first call, so the list exists before the first window registers, whatever
    // the order in which static objects are initialised.
    static QList<frmMain*> windows;
    return windows;
}

// Decides how buildMenus creates the entry; only Menu entries also enter m_menus and can be the
// parent of later ones.
enum class EntryKind { Menu, Item, Separator };

// An entry must stand after the Menu entry it names as its parent, because buildMenus looks
// parents up among the menus already made: menuNewFA follows menuFunc, which follows menuFile.
// Items and separators need a parent, since they are added through it; only a Menu may go straight
// into the menu bar.
struct MenuEntry {
    const char* name;
    const char* parent; // nullptr: the menu bar
    const char* caption;
    EntryKind kind;
    // Concerns this entry alone: menuToolsRepFassUN starts enabled although the menu holding it,
    // menuToolsFunctSR, starts disabled.
    bool enabledAtStart;
    // Handed unchanged to the report handler; an Item with nullptr here is run by its name
    // instead.
    const char* reportType; // the report items only
};

// The menus in their order; "&" marks each access key.
const MenuEntry menuEntries[] = {
    {"menuFile", nullptr, "&Viewpoint", EntryKind::Menu, true, nullptr},
    {"menuFunc", "menuFile", "&Functional Viewpoint", EntryKind::Menu, true, nullptr},
    {"menuNewFA", "menuFunc", "&New", EntryKind::Item, true, nullptr},
    {"menuOpenFA", "menuFunc", "&Open", EntryKind::Item, true, nullptr},
    {"menuDelFA", "menuFunc", "&Delete", EntryKind::Item, true, nullptr},
    {"menuPhys", "menuFile", "&Physical Viewpoint", EntryKind::Menu, true, nullptr},
    {"menuNewPA", "menuPhys", "&New", EntryKind::Item, true, nullptr},
    {"menuOpenPA_complete", "menuPhys", "&Open", EntryKind::Item, true, nullptr},
    {"menuDelPA", "menuPhys", "&Delete", EntryKind::Item, true, nullptr},
    {"menuOrg", "menuFile", "&Organisational Viewpoint", EntryKind::Menu, true, nullptr},
    {"menuNewOrg", "menuOrg", "New", EntryKind::Item, true, nullptr},
    {"menuOpenOrg", "menuOrg", "Open", EntryKind::Item, true, nullptr},
    {"menuDeleteOrg", "menuOrg", "Delete", EntryKind::Item, true, nullptr},
    {"ap", "menuFile", "", EntryKind::Separator, true, nullptr},
    {"menuQuit", "menuFile", "E&xit", EntryKind::Item, true, nullptr},
    {"menuTool", nullptr, "&Tools", EntryKind::Menu, true, nullptr},
    {"menuToolsFunctSR", "menuTool", "&Report on Functional Viewpoint", EntryKind::Menu, false, nullptr},
    {"menuToolsRepFassUN", "menuToolsFunctSR", "Selected &User Needs", EntryKind::Item, true,
     "FassSelectedUN"},
    {"menuToolsRepFassFunct", "menuToolsFunctSR", "Selected &Functions", EntryKind::Item, true,
     "FassSelectedFunctions"},
    {"menuToolsRepFassDS", "menuToolsFunctSR", "Selected &Datastores", EntryKind::Item, true,
     "FassSelectedDatastores"},
    {"menuToolsRepFassDF", "menuToolsFunctSR", "Selected Dataflo&ws", EntryKind::Item, true,
     "FassSelectedDataflows"},
    {"menuToolsRepFassTA", "menuToolsFunctSR", "Selected &Terminators and Actors", EntryKind::Item, true,
     "FassSelectedTerminatorsAndActors"},
    {"menuToolsRepAll", "menuToolsFunctSR", "&All selected elements", EntryKind::Item, true, "FassAll"},
    {"menuToolsRepFassUnselDFF", "menuToolsFunctSR", "&Unselected Data Flows of the Selected Functions",
     EntryKind::Item, true, "FassUnselectedDataflowsOfSelectedFunctions"},
    {"menuToolsRepFassUnselDFDS", "menuToolsFunctSR", "U&nselected Data Flows of the Selected Data Stores",
     EntryKind::Item, true, "FassUnselectedDataflowsOfSelectedDatastores"},
    {"menuToolsPhysSRep", "menuTool", "&Report on Physical Viewpoint", EntryKind::Menu, false, nullptr},
    {"menuToolsRepPassFunct", "menuToolsPhysSRep", "Allocation of &Functions to Sub-systems/Modules",
     EntryKind::Item, true, "PassFunctions"},
    {"menuToolsRepPassDS", "menuToolsPhysSRep", "Allocation of &Data Stores to Sub-systems/Modules",
     EntryKind::Item, true, "PassDatastores"},
    {"menuToolsRepPassDF", "menuToolsPhysSRep", "Physical Data &Flows", EntryKind::Item, true,
     "PassDataflows"},
    {"menuToolsOrgRep", "menuTool", "Report on Organisational Viewpoint", EntryKind::Menu, false, nullptr},
    {"menuToolsOrgFuncRep", "menuToolsOrgRep", "Allocation of Functions to Organisations", EntryKind::Item,
     true, "OrgFunctions"},
    {"menuToolsOrgDataStoresRep", "menuToolsOrgRep", "Allocation of Data Stores to Organisations",
     EntryKind::Item, true, "OrgDatastores"},
    {"menuToolsOrgDataflowsRep", "menuToolsOrgRep", "Organisational Data Flows", EntryKind::Item, true,
     "OrgDataflows"},
    {"spacer1", "menuTool", "", EntryKind::Separator, true, nullptr},
    {"menuToolsBrowsingTool", "menuTool", "Browsing Tool", EntryKind::Item, true, nullptr},
    {"menuOptions", nullptr, "&Options", EntryKind::Menu, true, nullptr},
    {"menuDbLocat", "menuOptions", "Set &database location", EntryKind::Item, true, nullptr},
    {"menuHelp", nullptr, "&Help", EntryKind::Menu, true, nullptr},
    {"menuAbout", "menuHelp", "&About", EntryKind::Item, true, nullptr},
    {"mnuHelp", "menuHelp", "&Help and Support", EntryKind::Item, true, nullptr},
};

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The background picture: a faint drawing of linked elements and the product name on white.
QPixmap backgroundPicture(const QSize& size, qreal devicePixelRatio) {
    // The pixmap is sized in device pixels while the drawing below uses logical ones: 800 x 600 at
    // a ratio of 2 gives 1600 x 1200 pixels, still painted as 800 x 600.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::white);
    // A viewport without width or height has nothing to paint on, and a painter cannot be started
    // on a null pixmap.
    if (size.isEmpty())
        return picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // All measures derive from the shorter side, so the drawing keeps its proportions: a viewport
    // of 1100 x 660 gives a unit of 30 pixels.
    const qreal unit = std::min(size.width(), size.height()) / 22.0;
    // One unit above the middle, which leaves room for the product name below the drawing.
    const QPointF centre(size.width() / 2.0, size.height() / 2.0 - unit);
    const QPointF nodes[] = {
        centre + QPointF(-3.5 * unit, -1.5 * unit), centre + QPointF(0, -2.5 * unit),
        centre + QPointF(3.5 * unit, -1.5 * unit),  centre + QPointF(-2.5 * unit, 1.5 * unit),
        centre + QPointF(2.5 * unit, 1.5 * unit),   centre,
    };
    // Pairs of indexes into nodes, where 5 is the centre; reordering the nodes changes which ones
    // are joined.
    const int links[][2] = {{0, 1}, {1, 2}, {0, 3}, {2, 4}, {3, 5}, {4, 5}, {1, 5}, {3, 4}};
    painter.setPen(QPen(QColor(226, 234, 243), unit / 8.0));
    for (const auto& link : links)
        painter.drawLine(nodes[link[0]], nodes[link[1]]);
    // The nodes are painted after the links, so that their filled circles cover the line ends.
    painter.setPen(QPen(QColor(214, 225, 238), unit / 10.0));
    painter.setBrush(QColor(242, 246, 251));
    for (const QPointF& node : nodes)
        painter.drawEllipse(node, unit * 0.6, unit * 0.6);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // At least 12 pixels, so that the name stays legible in a small window: a unit of 30 gives 27
    // pixels, a unit of 10 would give 9 and gets 12.
    font.setPixelSize(std::max(12, int(unit * 0.9)));
    painter.setFont(font);
    painter.setPen(QColor(222, 230, 240));
    painter.drawText(QRectF(0, centre.y() + 3 * unit, size.width(), 1.5 * unit), Qt::AlignCenter,
                     ports::applicationTitle);
    return picture;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ports::applicationTitle);

    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setBackground(Qt::white);
    // The resize that matters is that of the viewport, which shrinks when scroll bars appear;
    // eventFilter answers it by redrawing the background.
    m_mdiArea->viewport()->installEventFilter(this);
    setCentralWidget(m_mdiArea);

    buildMenus();
    buildStatusBar();
    accessKeys::giveChildWindowsPriority(this);

    setMenuHandler(QStringLiteral("menuQuit"), [this] { close(); });
    setMenuHandler(QStringLiteral("menuDbLocat"), [this] { selectDatabase(); });
    setMenuHandler(QStringLiteral("menuAbout"), [this] { showSplash(false); });
    setMenuHandler(QStringLiteral("mnuHelp"), [] { help::showHelpTopic(QStringLiteral("index")); });
    setMenuHandler(QStringLiteral("menuToolsBrowsingTool"), [] { help::openBrowsingTool(); });

    // From here on instance() returns this window, even when an older one is still alive. The
    // status panel writer is installed last because it writes to m_panel1, made by buildStatusBar.
    mainWindows().append(this);
    mainWindowPort::install(this);
    installStatusPanelWriter();
}

frmMain::~frmMain() {
    // Has to be read before the window leaves the list, since afterwards instance() names another
    // window or none.
    const bool wasMain = instance() == this;
    mainWindows().removeAll(this);
    mainWindowPort::remove(this);
    if (!wasMain)
        return;
    // The installed writer holds a pointer to this window, so it must be replaced before the
    // window is gone: by that of the next younger survivor, or by an empty function. A window that
    // was not the main one leaves the writer alone, as it belongs to a later window.
    if (frmMain* previous = instance())
        previous->installStatusPanelWriter();
    else
        sharedVars::setStatusPanelWriter({});
}

frmMain* frmMain::instance() {
    return mainWindows().isEmpty() ? nullptr : mainWindows().constLast();
}

// The function captures this window without owning it; the destructor is what ends its use.
void frmMain::installStatusPanelWriter() {
    sharedVars::setStatusPanelWriter([this](const QString& panelText) { m_panel1->setText(panelText); });
}

// Goes through menuEntries once, in order, so the table's order is the order on screen. Each entry
// of whatever kind is stored in m_items under its name, a menu by its menuAction(), which lets
// menuItem() find sub-menus as well.
void frmMain::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    for (const MenuEntry& entry : menuEntries) {
        const QString name = text(entry.name);
        // nullptr both for a top-level entry and for a parent not built yet.
        QMenu* parentMenu = entry.parent ? m_menus.value(text(entry.parent)) : nullptr;
        QAction* action = nullptr;
        switch (entry.kind) {
        case EntryKind::Menu: {
            QMenu* menu = parentMenu ? parentMenu->addMenu(text(entry.caption))
                                     : menuBar()->addMenu(text(entry.caption));
            menu->setObjectName(name);
            m_menus.insert(name, menu);
            action = menu->menuAction();
            break;
        }
        case EntryKind::Separator:
            action = parentMenu->addSeparator();
            break;
        case EntryKind::Item:
            action = parentMenu->addAction(text(entry.caption));
            if (entry.reportType) {
                const QString reportType = text(entry.reportType);
                action->setData(reportType);
                // The report type is captured by value, because the local string ends with this
                // pass of the loop. The handler itself is looked up only on triggering, so it may
                // be set after the menus are built.
                connect(action, &QAction::triggered, this, [this, reportType] { runReportItem(reportType); });
            } else {
                connect(action, &QAction::triggered, this, [this, name] { runMenuItem(name); });
            }
            break;
        }
        action->setObjectName(name);
        m_items.insert(name, action);
        if (!entry.enabledAtStart) {
            action->setEnabled(false);
            // The menu and its action are switched together, as in setReportMenuEnabled;
            // reportMenuEnabled reads the action.
            if (QMenu* menu = m_menus.value(name))
                menu->setEnabled(false);
        }
    }
    // Comes after the loop because the action must already be in m_items.
    m_items.value(QStringLiteral("menuQuit"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void frmMain::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // The layout gives the height in twips, 1440 to the inch: 360 twips are a quarter of an inch,
    // or 24 pixels at 96 dpi.
    bar->setFixedHeight(twips::toPixels(mainWindowLayout::statusBarHeight, logicalDpiY()));
    m_panel1 = new QLabel(bar);
    m_panel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    m_panel2 = new QLabel(bar);
    m_panel2->setObjectName(QStringLiteral("StatusBar1Panel2"));
    for (QLabel* panel : {m_panel1, m_panel2}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        // Names are shown literally; with automatic detection a name containing something like <b>
        // could be taken for rich text.
        panel->setTextFormat(Qt::PlainText);
    }
    // The current Viewpoint takes the room; the database's name keeps a fair share of it.
    bar->addWidget(m_panel1, 3);
    bar->addWidget(m_panel2, 2);
    setStatusBar(bar);
}

QAction* frmMain::menuItem(const QString& itemObjectName) const {
    return m_items.value(itemObjectName);
}

// The name must be that of a Menu entry, as the menu found is used directly. Only the direct items
// are switched: sub-menus and separators are passed over. Switching on enables every direct item,
// including one that had been disabled singly.
void frmMain::switchMenu(const QString& menuName, bool enabled) {
    QMenu* menu = m_menus.value(menuName);
    menu->setEnabled(enabled);
    menu->menuAction()->setEnabled(enabled);
    // A switched-off menu does not switch off its items for a screen reader or voice control, which
    // trigger them directly: they go off with it.
    for (QAction* item : menu->actions()) {
        if (!item->menu() && !item->isSeparator())
            item->setEnabled(enabled);
    }
}

void frmMain::setViewpointMenusEnabled(bool enabled) {
    for (const char* name : {"menuFunc", "menuPhys", "menuOrg"})
        switchMenu(text(name), enabled);
    // menuDbLocat is a single item in Options, not a menu, so it is switched through m_items; the
    // rest of Options stays usable.
    m_items.value(QStringLiteral("menuDbLocat"))->setEnabled(enabled);
}

void frmMain::setReportMenusEnabled(bool functional, bool physical, bool organisational) {
    setReportMenuEnabled(mainWindowPort::ReportMenu::Functional, functional);
    setReportMenuEnabled(mainWindowPort::ReportMenu::Physical, physical);
    setReportMenuEnabled(mainWindowPort::ReportMenu::Organisational, organisational);
}

namespace {

// The Organisational case leaves the switch for the return at the end, so every path yields a
// name.
const char* reportMenuName(mainWindowPort::ReportMenu menu) {
    switch (menu) {
    case mainWindowPort::ReportMenu::Functional:
        return "menuToolsFunctSR";
    case mainWindowPort::ReportMenu::Physical:
        return "menuToolsPhysSRep";
    case mainWindowPort::ReportMenu::Organisational:
        break;
    }
    return "menuToolsOrgRep";
}

} // namespace

// Switches the menu and its action, leaving the state of the items inside as it is.
void frmMain::setReportMenuEnabled(mainWindowPort::ReportMenu menu, bool enabled) {
    const QString name = text(reportMenuName(menu));
    m_menus.value(name)->setEnabled(enabled);
    m_items.value(name)->setEnabled(enabled);
}

bool frmMain::reportMenuEnabled(mainWindowPort::ReportMenu menu) const {
    const QAction* item = m_items.value(text(reportMenuName(menu)));
    // A name missing from m_items counts as disabled.
    return item && item->isEnabled();
}

void frmMain::addChildWindow(QMdiSubWindow* window) {
    m_mdiArea->addSubWindow(window);
}

QList<QMdiSubWindow*> frmMain::childWindows() const {
    // Creation order stays the same when the user activates another window, unlike stacking or
    // activation order.
    return m_mdiArea->subWindowList(QMdiArea::CreationOrder);
}

// A second handler for the same name replaces the first. The name is not compared with the menu
// table, so a misspelt one is stored but never run by a menu item.
void frmMain::setMenuHandler(const QString& itemObjectName, std::function<void()> handler) {
    m_handlers.insert(itemObjectName, std::move(handler));
}

void frmMain::setReportHandler(std::function<void(const QString&)> handler) {
    m_reportHandler = std::move(handler);
}

void frmMain::runMenuItem(const QString& itemObjectName) {
    // A copy, so that the function stays alive if it replaces its own entry in m_handlers while
    // running. An unknown name yields an empty function, which the next test skips.
    const std::function<void()> handler = m_handlers.value(itemObjectName);
    if (handler)
        guard::guarded(this, handler);
}

void frmMain::runReportItem(const QString& reportType) {
    if (m_reportHandler) {
        // Copied for the same reason: a call to setReportHandler during the report must not
        // destroy the function being run.
        const auto handler = m_reportHandler;
        guard::guarded(this, [&] { handler(reportType); });
    }
}

QString frmMain::statusPanelText(int panel) const {
    if (panel == 1)
        return m_panel1->text();
    if (panel == 2)
        return m_panel2->text();
    // Any other panel number gives an empty string.
    return QString();
}

// The numbered steps depend on their order: the settings folder is prepared before the settings
// are read, and the window is sized before selectDatabase or the splash window can appear. Both
// database steps get this window as their ShellWindow and can end the session through
// systemError(), hence the test of m_sessionEnded after each.
void frmMain::initForm() {
    try {
        sharedVars::currentDatabase.reset(); // 1
        m_panel1->clear();                   // 2
        m_panel2->clear();
        startup::prepareSettingsFolder();        // 3
        startup::readUserProfile();              // 4, 5
        setWindowTitle(ports::applicationTitle); // 6
        startup::clearCurrentNames();            // 7
        startup::setStartFolders();              // 8, 9
        openDatabaseFromSettings();              // 10
        if (m_sessionEnded)
            return;
        sizeMainWindow();                   // 11
        // The result of step 10 is not used; what counts is whether a database is now open. If so,
        // the user is not asked for one.
        if (!sharedVars::currentDatabase) { // 12
            selectDatabase();
            if (m_sessionEnded)
                return;
        }
        if (startup::splashWanted()) // 13
            showSplash(true);
    } catch (...) {
        // Called inside the handler, so the exception is still the current one while the message
        // is put together.
        SystemError();
    }
}

void frmMain::SystemError() {
    ports::message(startup::systemErrorText(), ports::Buttons::Ok, ports::Icon::Critical,
                   QStringLiteral("Unexpected Problem"));
    // With Yes the session has already been ended by askEndSession, so closeEvent accepts this
    // close() without asking again.
    if (askEndSession())
        close();
}

bool frmMain::openDatabaseFromSettings() {
    return startup::openDatabaseFromSettings(*this);
}

void frmMain::sizeMainWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen there is nothing to measure, and the window keeps the geometry it has.
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const double dpi = screen->logicalDotsPerInch();
    // For a screen of 1920 x 1080 at 96 dpi, 15 twips to the pixel, this goes in as 28800 x 16200
    // twips and comes back as 24480 x 13770 at (1728, 972): 1632 x 918 pixels, about 115 from the
    // left and 65 from the top. The variable shares its name with the namespace, but a name before
    // :: is looked up among namespaces and types only.
    const QRect twips = mainWindowLayout::restoredMainWindow(twips::fromPixels(area.width(), dpi),
                                                             twips::fromPixels(area.height(), dpi));
    // The layout counts from (0, 0), so the result is moved to the screen's own origin, which need
    // not be zero on a desktop with several screens.
    setGeometry(twips::toPixels(twips, dpi).translated(area.topLeft()));
}

bool frmMain::useDatabase(const QString& path) {
    return startup::useDatabase(path, *this);
}

void frmMain::selectDatabase() {
    startup::selectDatabase(*this);
}

void frmMain::showDatabasePanel(const QString& panelText) {
    m_panel2->setText(panelText);
}

// Opens the Viewpoint menus with their items and closes all three report menus, whatever was
// enabled for the previous database. menuDbLocat is left as it is.
void frmMain::databaseOpened() {
    for (const char* name : {"menuFunc", "menuPhys", "menuOrg"})
        switchMenu(text(name), true);
    setReportMenusEnabled(false, false, false);
}

// The return value tells the start-up code whether it must stop (true) or may carry on after the
// message.
bool frmMain::systemError() {
    SystemError();
    return m_sessionEnded;
}

void frmMain::showSplash(bool splash) {
    frmSplash* window = frmSplash::instance();
    // Set before showForm, since the window reads it on its first showing; a splash window already
    // open keeps its form.
    window->Splash = splash;
    window->showForm();
}

// Only an explicit Yes ends the session; any other answer changes nothing.
bool frmMain::askEndSession() {
    if (ports::message(QStringLiteral("End session?"), ports::Buttons::YesNo, ports::Icon::Question) !=
        ports::Answer::Yes)
        return false;
    endSession();
    return true;
}

void frmMain::endSession() {
    // Set first, so that a close event arriving during the steps below is accepted without the
    // question.
    m_sessionEnded = true;
    try {
        connection::closeDatabase();
    } catch (...) {
        // A failure to close must not stop the ending of the session, so the database is simply
        // dropped and the remaining steps still run.
        sharedVars::currentDatabase.reset();
    }
    sharedVars::exitMode = sharedVars::exitSessionEnd;
    // The wizard windows close without asking or saving in this mode.
    m_mdiArea->closeAllSubWindows();
    // The splash window is not a child of the MDI area, so closing the sub-windows does not reach
    // it. existing() is used because instance() would create one.
    if (frmSplash* splash = frmSplash::existing())
        splash->close();
    // Before the event loop runs, the caller of initForm ends the program itself.
    if (QThread::currentThread()->loopLevel() > 0)
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// Exit in the menu and the window's own close button both come through here. askEndSession has
// already done the whole ending when it returns true, so accepting is all that is left.
void frmMain::closeEvent(QCloseEvent* event) {
    if (m_sessionEnded || askEndSession())
        event->accept();
    else
        event->ignore();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed and then passed to the base class, so the viewport still handles
    // its own resize.
    if (watched == m_mdiArea->viewport() && event->type() == QEvent::Resize)
        paintBackground();
    return QMainWindow::eventFilter(watched, event);
}

// A brush repeats its picture like tiles, so the picture must match the viewport's size exactly;
// after a resize the old one would be cut off or start again at the edge.
void frmMain::paintBackground() {
    m_mdiArea->setBackground(QBrush(backgroundPicture(m_mdiArea->viewport()->size(), devicePixelRatio())));
}
