#include "functional/exploring/frmFassExploringSubArea.h"

#include "data/sharedVars.h"
#include "functional/management/fassDialogFrame.h"
#include "functional/steps/functionsStepMembers.h"
#include "functional/richText/richTextBox.h"
#include "platform/guard.h"
#include "platform/ports.h"
#include "platform/busyCursor.h"
#include "platform/mainWindowPort.h"
#include "platform/windowTwips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>

QPointer<frmFassExploringSubArea> frmFassExploringSubArea::s_instance;

namespace {

// A sorted list orders its entries without regard to case.
class NoCaseItem : public QListWidgetItem {
public:
    explicit NoCaseItem(const QString& text) : QListWidgetItem(text) {
        setFlags(flags() | Qt::ItemIsUserCheckable);
        setCheckState(Qt::Unchecked);
    }
    bool operator<(const QListWidgetItem& other) const override {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

void addEntry(QListWidget* list, const QString& text) {
    list->addItem(new NoCaseItem(text));
}

QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

int toTwips(const QWidget* widget, int pixels) {
    return twips::fromPixels(widget, pixels);
}

} // namespace

frmFassExploringSubArea* frmFassExploringSubArea::instance() {
    if (!s_instance || s_instance->m_unloaded)
        s_instance = new frmFassExploringSubArea();
    return s_instance;
}

frmFassExploringSubArea::frmFassExploringSubArea() {
    setObjectName(QStringLiteral("frmFassExploringSubArea"));
    setWindowTitle(QStringLiteral("Sub-set Functional Viewpoint"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
}

void frmFassExploringSubArea::buildControls() {
    m_client = new QWidget;
    m_client->setFont(arial(8.25));
    fassDialogFrame::useTooltipBackground(m_client);

    const auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, m_client);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(arial(9.75));
        return l;
    };
    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, m_client);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    lblSubTitle = label("lblSubTitle", QString());
    QPalette navy = lblSubTitle->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblSubTitle->setPalette(navy);
    cmdHelp = button("cmdHelp", QStringLiteral("?"));
    label("Label1", QStringLiteral("Low level Functions:"));
    label("Label2", QStringLiteral("...selected Functions:"));
    lstOrig = new QListWidget(m_client);
    lstOrig->setObjectName(QStringLiteral("lstOrig"));
    lstDest = new QListWidget(m_client);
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
    txtDescr = new QPlainTextEdit(m_client);
    txtDescr->setObjectName(QStringLiteral("txtDescr"));
    txtDescr->setReadOnly(true);
    txtDescr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Label4", QStringLiteral("User Need Satisfied:"));
    txtUserNeed = new QTextEdit(m_client);
    txtUserNeed->setObjectName(QStringLiteral("txtUserNeed"));
    txtUserNeed->setReadOnly(true);

    setWidget(m_client);
    mainWindowPort::addChildWindow(this);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(twips::toPixels(this, subAreaExploring::designWidth),
           twips::toPixels(this, subAreaExploring::designHeight));
    m_rects = subAreaExploring::designRects(subAreaExploring::designInnerWidth,
                                            subAreaExploring::designInnerHeight);
    applyRects();
    m_client->installEventFilter(this);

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
    m_filling = false;
    m_showFunctionsStep = true;
    fassDialogFrame::placeWindow(this, 0, 0);

    lblSubTitle->setText(subAreaExploring::subtitle(idSubArea));
    const subAreaExploring::Sides sides = subAreaExploring::distribute(
        subAreaExploring::unassociatedFunctions(sharedVars::currentFassOid, idSubArea),
        functionsStepMembers::collAdditionalFuncId(), functionsStepMembers::collSelectedFunction());
    m_filling = true;
    for (const QString& id : sides.chosen)
        addEntry(lstDest, id);
    for (const QString& id : sides.offered)
        addEntry(lstOrig, id);
    m_filling = false;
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
    richTextBox::showUserNeedsOfFunction(functionID, txtUserNeed);
}

void frmFassExploringSubArea::makeFirstCurrent(QListWidget* list) {
    if (list->count() == 0)
        return;
    m_filling = true;
    list->setCurrentRow(0);
    m_filling = false;
    // Making an entry current counts as a click on it.
    entryClicked(list);
}

void frmFassExploringSubArea::tickAllItems(QListWidget* list, bool ticked) {
    if (list->count() == 0)
        return;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    makeFirstCurrent(list);
}

void frmFassExploringSubArea::updateMoveButtons() {
    btnAdd->setEnabled(lstOrig->count() > 0);
    btnRemove->setEnabled(lstDest->count() > 0);
}

void frmFassExploringSubArea::addClicked() {
    m_filling = true;
    for (int i = lstOrig->count() - 1; i >= 0; --i) {
        if (lstOrig->item(i)->checkState() == Qt::Checked) {
            addEntry(lstDest, lstOrig->item(i)->text());
            delete lstOrig->takeItem(i);
        }
    }
    lstOrig->setCurrentRow(-1);
    lstOrig->clearSelection();
    m_filling = false;
    lstDest->setFocus();
    makeFirstCurrent(lstDest);
    updateMoveButtons();
}

void frmFassExploringSubArea::removeClicked() {
    bool ticked = false;
    for (int i = 0; i < lstDest->count() && !ticked; ++i)
        ticked = lstDest->item(i)->checkState() == Qt::Checked;
    if (ticked) {
        m_filling = true;
        for (int i = lstDest->count() - 1; i >= 0; --i) {
            if (lstDest->item(i)->checkState() == Qt::Checked) {
                const QString id = lstDest->item(i)->text();
                addEntry(lstOrig, id);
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

void frmFassExploringSubArea::okClicked() {
    if (lstDest->count() == 0) {
        unload();
        return;
    }
    QStringList& handedOver = functionsStepMembers::collAdditionalFuncId();
    for (int i = 0; i < lstDest->count(); ++i) {
        const QString id = lstDest->item(i)->text();
        if (!handedOver.contains(id, Qt::CaseInsensitive))
            handedOver.append(id);
    }
    unload();
    for (const QString& id : std::as_const(handedOver))
        functionsStepMembers::AddToSelectedFunctionList(id);
    handedOver.clear();
    functionsStepMembers::refreshFunctionsStepAfterHandOver();
    functionsStepMembers::showFunctionsStep();
}

void frmFassExploringSubArea::helpClicked() {
    ports::message(subAreaExploring::textNoHelp(), ports::Buttons::Ok, ports::Icon::None);
}

void frmFassExploringSubArea::unload() {
    close();
}

void frmFassExploringSubArea::closeEvent(QCloseEvent* event) {
    m_unloaded = true;
    sharedVars::showCurrentFass();
    if (m_showFunctionsStep)
        functionsStepMembers::showFunctionsStep();
    QMdiSubWindow::closeEvent(event);
}

bool frmFassExploringSubArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    return QMdiSubWindow::eventFilter(watched, event);
}

void frmFassExploringSubArea::layOut() {
    const int innerWidth = toTwips(m_client, m_client->width());
    const int innerHeight = toTwips(m_client, m_client->height());
    m_rects = subAreaExploring::layOut(m_rects, toTwips(this, width()), toTwips(this, height()), innerWidth,
                                       innerHeight);
    applyRects();
}

void frmFassExploringSubArea::applyRects() {
    for (auto it = m_rects.cbegin(); it != m_rects.cend(); ++it) {
        if (auto* control = m_client->findChild<QWidget*>(it.key()))
            fassDialogFrame::place(control, it->left(), it->top(), it->width(), it->height());
    }
}
