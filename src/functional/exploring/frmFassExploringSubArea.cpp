/*
 * Lets the user move Functions of one Sub-area between an offered list and a chosen list and hands
 * the chosen ones to the Functions step. initForm fills both lists; after that the check marks
 * decide what Add and Remove move, while the current entry decides only what is described. Just
 * one list has a current entry at a time, and m_filling keeps the program's own changes from
 * counting as clicks. The lists shared with the Functions step live in functionsStepMembers:
 * initForm reads them, Remove changes them at once, and OK adds to them after the window has
 * closed.
 */
#include "functional/exploring/frmFassExploringSubArea.h"

#include "data/sharedVars.h"
#include "functional/richText/richTextBox.h"
#include "functional/steps/functionsStepMembers.h"
#include "functional/steps/userNeedLines.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/look.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

// A sorted list orders its entries without regard to case.
class NoCaseItem : public QListWidgetItem {
public:
    // Each entry starts unticked, so one that has just been moved is not moved back by the next
    // Add or Remove unless the user ticks it.
    explicit NoCaseItem(const QString& text) : QListWidgetItem(text) {
        setFlags(flags() | Qt::ItemIsUserCheckable);
        setCheckState(Qt::Unchecked);
    }
    // The list widget calls this when it sorts, so "b1" comes after "A2" although a plain
    // comparison would put capitals first.
    bool operator<(const QListWidgetItem& other) const override {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

// The list takes ownership of the entry. As both lists are sorted, the entry lands at its sorted
// place and not necessarily at the end.
void addEntry(QListWidget* list, const QString& text) {
    list->addItem(new NoCaseItem(text));
}

} // namespace

frmFassExploringSubArea* frmFassExploringSubArea::instance() {
    return singleInstance<frmFassExploringSubArea>([] { return new frmFassExploringSubArea(); });
}

frmFassExploringSubArea::frmFassExploringSubArea() : childWindow(QStringLiteral("frmFassExploringSubArea")) {
    setWindowTitle(QStringLiteral("Sub-set Functional Viewpoint"));
    buildControls();
}

void frmFassExploringSubArea::buildControls() {

    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, client());
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(look::arial(9.75));
        return l;
    };
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, client());
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    lblSubTitle = label("lblSubTitle", QString());
    QPalette navy = lblSubTitle->palette();
    navy.setColor(QPalette::WindowText, look::navy);
    lblSubTitle->setPalette(navy);
    cmdHelp = button("cmdHelp", QStringLiteral("?"));
    label("Label1", QStringLiteral("Low level Functions:"));
    label("Label2", QStringLiteral("...selected Functions:"));
    lstOrig = new QListWidget(client());
    lstOrig->setObjectName(QStringLiteral("lstOrig"));
    lstDest = new QListWidget(client());
    lstDest->setObjectName(QStringLiteral("lstDest"));
    for (QListWidget* list : {lstOrig, lstDest})
        list->setSortingEnabled(true);
    btnAdd = button("btnAdd", QStringLiteral("&Add   >>"));
    btnRemove = button("btnRemove", QStringLiteral("<<  &Remove"));
    btnOk = button("btnOk", QStringLiteral("&OK"));
    QPushButton* btnSelOrig = button("btnSelOrig", QStringLiteral("Select all"));
    QPushButton* btnClrOrig = button("btnClrOrig", QStringLiteral("Clear selection"));
    QPushButton* btnSelectAll = button("btnSelectAll", QStringLiteral("Select all"));
    QPushButton* btnClearSel = button("btnClearSel", QStringLiteral("Clear selection"));
    label("Label3", QStringLiteral("Description:"));
    txtDescr = new QPlainTextEdit(client());
    txtDescr->setObjectName(QStringLiteral("txtDescr"));
    txtDescr->setReadOnly(true);
    label("Label4", QStringLiteral("User Need Satisfied:"));
    txtUserNeed = new QTextEdit(client());
    txtUserNeed->setObjectName(QStringLiteral("txtUserNeed"));
    txtUserNeed->setReadOnly(true);

    mainWindowPort::addChildWindow(this);
    // Names the title bar's parts one by one, which leaves out the minimise and maximise buttons.
    // Qt hides a widget whose flags change; initForm shows it.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(toPixels(subAreaExploring::designWidth), toPixels(subAreaExploring::designHeight));
    setControlRects(subAreaExploring::designRects(subAreaExploring::designInnerWidth,
                                                  subAreaExploring::designInnerHeight));

    // The row is -1 when the list loses its current entry, which is no click.
    connect(lstOrig, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            entryClicked(lstOrig);
    });
    connect(lstDest, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            entryClicked(lstDest);
    });
    connect(btnAdd, &QPushButton::clicked, this, [this] { guard::guarded(this, [this] { addClicked(); }); });
    connect(btnRemove, &QPushButton::clicked, this,
            [this] { guard::guarded(this, [this] { removeClicked(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { guard::guarded(this, [this] { okClicked(); }); });
    // The four tick buttons call straight through without a guard of their own; the database is
    // read later, in entryClicked, which has one.
    connect(btnSelOrig, &QPushButton::clicked, this, [this] { tickAllItems(lstOrig, true); });
    connect(btnClrOrig, &QPushButton::clicked, this, [this] { tickAllItems(lstOrig, false); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { tickAllItems(lstDest, true); });
    connect(btnClearSel, &QPushButton::clicked, this, [this] { tickAllItems(lstDest, false); });
    connect(cmdHelp, &QPushButton::clicked, this, &frmFassExploringSubArea::helpClicked);
}

void frmFassExploringSubArea::initForm(const QString& idSubArea) {
    m_filling = true;
    lstOrig->clear();
    lstDest->clear();
    // Lowered before the query below, so that an error there cannot leave the lists deaf to
    // clicks.
    m_filling = false;
    // From here on, every close brings the Functions step back, also one without OK.
    m_showFunctionsStep = true;
    placeAt(0, 0);

    lblSubTitle->setText(subAreaExploring::subtitle(idSubArea));
    // With the Functions 1.1, 1.2 and 1.3, of which 1.1 is already handed over and 1.2 is held as
    // selected, the chosen list gets 1.2 and the offered list 1.3.
    const subAreaExploring::Sides sides = subAreaExploring::distribute(
        subAreaExploring::unassociatedFunctions(sharedVars::currentFassOid, idSubArea),
        functionsStepMembers::collAdditionalFuncId(), functionsStepMembers::collSelectedFunction());
    m_filling = true;
    for (const QString& id : sides.chosen)
        addEntry(lstDest, id);
    for (const QString& id : sides.offered)
        addEntry(lstOrig, id);
    m_filling = false;
    // Emptied only after distribute has compared against it; OK fills it anew.
    functionsStepMembers::collAdditionalFuncId().clear();

    show();
    busyCursor::restore();
    if (lstOrig->count() > 0) {
        makeFirstCurrent(lstOrig);
        lstOrig->setFocus();
    }
}

void frmFassExploringSubArea::entryClicked(QListWidget* list) {
    if (list->currentRow() < 0)
        return;
    // Taking the current entry from the other list keeps a single highlighted Function, the one
    // that the two boxes describe.
    QListWidget* other = list == lstOrig ? lstDest : lstOrig;
    m_filling = true;
    other->setCurrentRow(-1);
    other->clearSelection();
    m_filling = false;
    const QString id = list->currentItem()->text();
    guard::guarded(this, [&] { describe(id); });
}

void frmFassExploringSubArea::describe(const QString& functionID) {
    txtDescr->setPlainText(subAreaExploring::functionDescription(functionID));
    // The User Needs that the Function serves, those of the current Viewpoint emphasised.
    richTextBox::showLines(txtUserNeed, functional::userNeedsOfFunction(functionID));
}

void frmFassExploringSubArea::makeFirstCurrent(QListWidget* list) {
    if (list->count() == 0)
        return;
    // If row 0 is current already, the list raises no signal, and if it is not, it raises one.
    // Muting the signal and calling entryClicked by hand describes the entry exactly once in both
    // cases.
    m_filling = true;
    list->setCurrentRow(0);
    m_filling = false;
    // Making an entry current counts as a click on it.
    entryClicked(list);
}

// Sets the check marks that Add and Remove go by. An empty list is left alone, with the
// descriptions as they are.
void frmFassExploringSubArea::tickAllItems(QListWidget* list, bool ticked) {
    if (list->count() == 0)
        return;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    makeFirstCurrent(list);
}

// A move button is enabled while its source list has entries, ticked or not.
void frmFassExploringSubArea::updateMoveButtons() {
    btnAdd->setEnabled(lstOrig->count() > 0);
    btnRemove->setEnabled(lstDest->count() > 0);
}

void frmFassExploringSubArea::addClicked() {
    m_filling = true;
    // Runs from the last row to the first, since taking a row out shifts those after it. With rows
    // 1 and 3 ticked, row 3 goes first and row 1 keeps its number.
    for (int i = lstOrig->count() - 1; i >= 0; --i) {
        if (lstOrig->item(i)->checkState() == Qt::Checked) {
            addEntry(lstDest, lstOrig->item(i)->text());
            // takeItem only detaches the entry and passes its ownership to the caller, hence the
            // delete.
            delete lstOrig->takeItem(i);
        }
    }
    // The list picks another current row when the current one is taken out, so it is cleared while
    // the handlers are still muted.
    lstOrig->setCurrentRow(-1);
    lstOrig->clearSelection();
    m_filling = false;
    lstDest->setFocus();
    makeFirstCurrent(lstDest);
    updateMoveButtons();
}

void frmFassExploringSubArea::removeClicked() {
    bool ticked = false;
    // Looks for a tick first, so that without one the focus and the current entry stay where they
    // are.
    for (int i = 0; i < lstDest->count() && !ticked; ++i)
        ticked = lstDest->item(i)->checkState() == Qt::Checked;
    if (ticked) {
        m_filling = true;
        for (int i = lstDest->count() - 1; i >= 0; --i) {
            if (lstDest->item(i)->checkState() == Qt::Checked) {
                // Copied before the entry is deleted, as three calls need it.
                const QString id = lstDest->item(i)->text();
                addEntry(lstOrig, id);
                // Takes effect right away and does not wait for OK, so the Functions step no
                // longer holds this one as selected.
                functionsStepMembers::RemoveFromSelectedFunctionList(id);
                delete lstDest->takeItem(i);
            }
        }
        lstDest->setCurrentRow(-1);
        lstDest->clearSelection();
        m_filling = false;
        lstOrig->setFocus();
        makeFirstCurrent(lstOrig);
    }
    updateMoveButtons();
}

// Hands over everything in the chosen list, ticked or not. With an empty list it only closes the
// window.
void frmFassExploringSubArea::okClicked() {
    if (lstDest->count() == 0) {
        close();
        return;
    }
    QStringList& handedOver = functionsStepMembers::collAdditionalFuncId();
    for (int i = 0; i < lstDest->count(); ++i) {
        const QString id = lstDest->item(i)->text();
        // Identifiers that differ only in case count as one Function, so it is handed over once.
        if (!handedOver.contains(id, Qt::CaseInsensitive))
            handedOver.append(id);
    }
    // The list widgets are read before this point; the lines below touch only the shared lists and
    // no member of the window.
    close();
    // as_const keeps the loop from detaching the shared Qt list, which would copy it.
    for (const QString& id : std::as_const(handedOver))
        functionsStepMembers::AddToSelectedFunctionList(id);
    handedOver.clear();
    functionsStepMembers::refreshFunctionsStepAfterHandOver();
    functionsStepMembers::showFunctionsStep();
}

void frmFassExploringSubArea::helpClicked() {
    ports::message(subAreaExploring::textNoHelp(), ports::Buttons::Ok, ports::Icon::None);
}

// Runs on each way of closing, OK included, and never refuses. The flag is still false when
// initForm has not run, and then the Functions step is not shown.
bool frmFassExploringSubArea::queryUnload() {
    sharedVars::showCurrentFass();
    if (m_showFunctionsStep)
        functionsStepMembers::showFunctionsStep();
    return true;
}

void frmFassExploringSubArea::layOut() {
    // The resize rule works in twips, so the pixel sizes are converted first. It gets the present
    // places too, because a direction that is below its minimum keeps them.
    QWidget* const area = client();
    setControlRects(subAreaExploring::layOut(controlRects(), fromPixels(width()), fromPixels(height()),
                                             fromPixels(area->width()), fromPixels(area->height())));
}
