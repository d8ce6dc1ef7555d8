/*
 * Shows what the chosen Data Flows still lack in three trees and leads the user back to a
 * selection step or out of the wizard. The constructor builds the controls once; initForm then
 * reads the status, selects the first option and fills the trees, so it has to run before the
 * window is of use. Mouse clicks and keyboard moves in the trees both end in nodeClicked, which
 * fills the single description box. Both exit buttons pass on the status kept at opening, not the
 * one current when they are clicked.
 */
#include "functional/check/frmFassOverviewMissingElm.h"

#include "data/sharedVars.h"
#include "functional/steps/functionalWizard.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/wizard.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>

using missingElements::Tree;

namespace {

// Holds a node's key beside its visible text; the key is what tells a root from a child when the
// node is described.
constexpr int KeyRole = Qt::UserRole;

// The enumerators count from 0, so TerminatorsActors gives 2, the last place in m_trees. A further
// tree needs a larger array.
int indexOf(Tree tree) {
    return int(tree);
}

} // namespace

frmFassOverviewMissingElm* frmFassOverviewMissingElm::instance() {
    return singleInstance<frmFassOverviewMissingElm>([] { return new frmFassOverviewMissingElm(); });
}

// Nothing is asked, saved or restored when the window closes.
frmFassOverviewMissingElm::frmFassOverviewMissingElm() : childWindow(missingElements::windowName) {
    setWindowTitle(missingElements::windowTitle);
    buildControls();
}

void frmFassOverviewMissingElm::buildControls() {

    // The labels are not kept in members: the client area owns them as their parent, and the
    // object name is the handle by which they are placed.
    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, client());
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    label("Label2", QStringLiteral("Missing Functions needed by selected Data Flows:"));
    label("Label1", QStringLiteral("Missing Data Stores needed by selected Data Flows:"));
    label("Label3", QStringLiteral("Missing Terminators/Actors needed by selected Data Flows:"));
    label("Label4", QStringLiteral("Description:"));

    for (Tree tree : missingElements::trees) {
        auto* view = new QTreeWidget(client());
        view->setObjectName(missingElements::treeControlName(tree));
        view->setHeaderHidden(true);
        view->setColumnCount(1);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        // A click on a node, and the keyboard moving to one, show its description.
        connect(view, &QTreeWidget::itemClicked, this,
                [this, tree](QTreeWidgetItem* item) { nodeClicked(tree, item); });
        // Arrow keys raise only this signal, and a click on the node that is already current
        // raises only itemClicked, so both are connected. The item is null when the tree loses its
        // current node.
        connect(view, &QTreeWidget::currentItemChanged, this, [this, tree](QTreeWidgetItem* item) {
            if (!m_filling)
                nodeClicked(tree, item);
        });
        m_trees[indexOf(tree)] = view;
    }

    m_txtDescr = new QPlainTextEdit(client());
    m_txtDescr->setObjectName(QStringLiteral("txtDescr"));
    m_txtDescr->setReadOnly(true);

    // The lines lie under the back button, which covers the start of the horizontal one.
    for (const char* name : {"Line1", "Line2"}) {
        // Created before btnBack on purpose: Qt stacks later siblings higher, so the button ends
        // up on top of the lines.
        auto* line = new QFrame(client());
        line->setObjectName(QString::fromLatin1(name));
        line->setFrameShape(QString::fromLatin1(name) == QLatin1String("Line1") ? QFrame::VLine
                                                                                : QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setLineWidth(1);
    }

    m_btnBack = new QPushButton(client());
    m_btnBack->setObjectName(QStringLiteral("btnBack"));
    m_btnBack->setAutoDefault(false);
    const QStringList captions = missingElements::optionCaptions();
    for (int option = 0; option < 3; ++option) {
        auto* button = new QRadioButton(captions.at(option), client());
        button->setObjectName(missingElements::optionControlName(option));
        button->setProperty("index", option);
        // clicked is raised by the user and not by setChecked, so selectOption can check the
        // button itself without being called again.
        connect(button, &QRadioButton::clicked, this, [this, option] { selectOption(option); });
        m_options[option] = button;
    }
    m_btnSaveAndExit = new QPushButton(missingElements::saveAndCloseCaption, client());
    m_btnSaveAndExit->setObjectName(QStringLiteral("btnSaveAndExit"));
    m_btnSaveAndExit->setAutoDefault(false);

    connect(m_btnBack, &QPushButton::clicked, this, &frmFassOverviewMissingElm::backClicked);
    connect(m_btnSaveAndExit, &QPushButton::clicked, this, &frmFassOverviewMissingElm::saveAndCloseClicked);

    // Comes after the last control is made, because the places are given by objectName.
    setControlRects(missingElements::designRects());
    // A fixed dialog border without minimise and maximise buttons.
    makeFixedDialog(missingElements::designWidth, missingElements::designHeight);
}

void frmFassOverviewMissingElm::initForm() {
    guard::guarded(this, [this] {
        m_statusAtOpening = sharedVars::getCurrentFassStatus();
        placeAt(0, 0);
        selectOption(0);
    });
    // Each tree is filled on its own, so that one that cannot be read leaves the others.
    for (Tree tree : missingElements::trees)
        guard::guarded(this, [this, tree] { fillTree(tree); });
    show();
    busyCursor::restore();
}

// Rebuilds one tree from the database. The old nodes go first, so a failed read leaves this tree
// empty instead of showing stale nodes.
void frmFassOverviewMissingElm::fillTree(Tree tree) {
    QTreeWidget* view = m_trees[indexOf(tree)];
    m_filling = true;
    const QSignalBlocker blocker(view);
    view->clear();
    // The flag is down while the database is read: readTree can throw db::Error, and a flag left
    // up would mute the keyboard handler of all three trees.
    m_filling = false;
    const QList<missingElements::Node> roots = missingElements::readTree(tree, sharedVars::currentFassOid);
    m_filling = true;
    for (const missingElements::Node& root : roots) {
        // Building an item with its parent inserts it there and hands over its ownership.
        auto* rootItem = new QTreeWidgetItem(view, QStringList{root.text});
        rootItem->setData(0, KeyRole, root.key);
        for (const missingElements::Node& child : root.children) {
            auto* childItem = new QTreeWidgetItem(rootItem, QStringList{child.text});
            childItem->setData(0, KeyRole, child.key);
        }
        // The view keeps the expanded state, so this works only once the root is in the tree.
        rootItem->setExpanded(true);
    }
    m_filling = false;
}

// Keeps the radio buttons and the caption of the back button in step; numbers outside 0 to 2 are
// ignored.
void frmFassOverviewMissingElm::selectOption(int option) {
    if (option < 0 || option > 2)
        return;
    if (!m_options[option]->isChecked())
        m_options[option]->setChecked(true);
    m_btnBack->setText(missingElements::backCaption(option));
}

// Falls back to 0, the option that initForm selects, when no button is checked.
int frmFassOverviewMissingElm::selectedOption() const {
    for (int option = 0; option < 3; ++option) {
        if (m_options[option]->isChecked())
            return option;
    }
    return 0;
}

void frmFassOverviewMissingElm::nodeClicked(Tree tree, QTreeWidgetItem* item) {
    if (!item)
        return;
    const QString key = item->data(0, KeyRole).toString();
    const QString text = item->text(0);
    // The box is emptied first: a description that cannot be read leaves it empty.
    m_txtDescr->clear();
    guard::guarded(this,
                   [&] { m_txtDescr->setPlainText(missingElements::nodeDescription(tree, key, text)); });
}

void frmFassOverviewMissingElm::backClicked() {
    guard::guarded(this, [this] {
        missingElements::writeBackStatus(m_statusAtOpening);
        busyCursor::show();
        // The cursor is restored here only when no window opened. This window closes in both
        // cases.
        if (!wizard::openWindow(missingElements::stepForOption(selectedOption())))
            busyCursor::restore();
        close();
    });
}

void frmFassOverviewMissingElm::saveAndCloseClicked() {
    guard::guarded(this, [this] {
        // Opened at status 7, the Viewpoint becomes 9; opened at 8, it keeps its status. An error
        // thrown here skips the two calls below, so the wizard is not ended and the window is not
        // closed.
        missingElements::saveAndClose(m_statusAtOpening);
        // No Functional Viewpoint is current any more, so the wizard's menus are given back as at
        // the end of every wizard.
        functionalWizard::endOfWizard();
        close();
    });
}
