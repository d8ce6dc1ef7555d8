#include "functional/steps/selectionStepWindow.h"

#include <algorithm>

#include "data/Database.h"
#include "data/help.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/richText/richTextBox.h"
#include "functional/steps/functionalWizard.h"
#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/look.h"
#include "platform/mainWindowPort.h"
#include "platform/ports.h"
#include "platform/windowTwips.h"
#include "platform/wizard.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>

#include <optional>

using functional::Side;

namespace {

QHash<QString, QPointer<selectionStepWindow>>& openWindows() {
    static QHash<QString, QPointer<selectionStepWindow>> windows;
    return windows;
}

constexpr int KeyRole = Qt::UserRole;

Qt::CheckState checkState(bool ticked) {
    return ticked ? Qt::Checked : Qt::Unchecked;
}

// Never tristate: a parent's tick is the user's, not a sum of its children.
constexpr Qt::ItemFlags entryFlags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;

qsizetype nodeCount(const QList<functional::StepNode>& nodes) {
    qsizetype count = nodes.size();
    for (const functional::StepNode& node : nodes)
        count += nodeCount(node.children);
    return count;
}

// An entry is built whole before its list takes it: the list then hears of the new row alone, not
// of every value set on it.
QListWidgetItem* listItem(const QString& text, bool ticked) {
    auto* item = new QListWidgetItem(text);
    item->setFlags(entryFlags);
    item->setCheckState(checkState(ticked));
    return item;
}

// The check-box lists of the steps. Every entry has its tick box from the start and all entries
// are of one size, so a tick changes neither the size nor the place of any entry: the list paints
// that entry again (when it is in view) instead of laying out all its entries, tens of thousands in
// the later steps, and painting every entry in view. Any other change is handled as a list does.
class EntryList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override {
        if (topLeft == bottomRight && roles.size() == 1 && roles.first() == Qt::CheckStateRole &&
            uniformItemSizes() && viewMode() == QListView::ListMode) {
            QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
            return;
        }
        QListWidget::dataChanged(topLeft, bottomRight, roles);
    }
};

} // namespace

selectionStepWindow::selectionStepWindow(std::unique_ptr<functional::SelectionStep> step)
    : childWindow(step->definition().windowName), m_step(std::move(step)) {
    setWindowTitle(functional::captions::windowTitle);
    openWindows().insert(definition().windowName, this);
    buildControls();
}

void selectionStepWindow::load() {
    buildOwnControls(client());
    makeWizardWindow();
    // Placed and sized from the main window, which raises the first layout.
    const functional::StepDefinition& def = definition();
    sizeToMainForm(tools::FormSize{def.minimumWidth, def.minimumHeight});
}

selectionStepWindow::~selectionStepWindow() {
    auto& windows = openWindows();
    const auto it = windows.find(objectName());
    if (it != windows.end() && (it->isNull() || it->data() == this))
        windows.erase(it);
}

QList<selectionStepWindow*> selectionStepWindow::openStepWindows() {
    QList<selectionStepWindow*> result;
    for (const QPointer<selectionStepWindow>& window : std::as_const(openWindows())) {
        if (window && !window->isUnloaded())
            result.append(window.data());
    }
    return result;
}

bool selectionStepWindow::otherStepWindowOpen() const {
    const QList<selectionStepWindow*> open = openStepWindows();
    return std::any_of(open.cbegin(), open.cend(),
                       [this](const selectionStepWindow* w) { return w != this; });
}

selectionStepWindow* selectionStepWindow::openStepWindow(const QString& windowName) {
    selectionStepWindow* window = openWindows().value(windowName).data();
    return window && !window->isUnloaded() ? window : nullptr;
}

void selectionStepWindow::buildOwnControls(QWidget*) {}

void selectionStepWindow::rendered() {}

// ---------------------------------------------------------------------------------------------
// Controls and layout

void selectionStepWindow::buildControls() {
    const functional::StepDefinition& def = definition();
    QWidget* const area = client();

    auto add = [this](QWidget* widget, const QString& name) {
        widget->setObjectName(name);
        m_controls.insert(name, widget);
        return widget;
    };
    auto label = [&](const QString& name, const QString& text) {
        auto* l = new QLabel(text, area);
        l->setFont(look::arial(9.75));
        l->adjustSize();
        add(l, name);
        return l;
    };
    auto button = [&](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, area);
        b->setAutoDefault(false);
        add(b, name);
        return b;
    };

    m_lblSubTitle = new QLabel(area);
    add(m_lblSubTitle, QStringLiteral("lblSubTitle"));
    m_lblSubTitle->setFont(look::arial(9.75));
    m_lblSubTitle->setAutoFillBackground(true);
    QPalette subtitlePalette = m_lblSubTitle->palette();
    subtitlePalette.setColor(QPalette::Window, look::activeBorderGrey);
    subtitlePalette.setColor(QPalette::WindowText, look::navy);
    m_lblSubTitle->setPalette(subtitlePalette);
    m_cmdHelp = button(QStringLiteral("cmdHelp"), functional::captions::help);

    m_label1 = label(QStringLiteral("Label1"), def.offeredCaption);
    m_label2 = label(QStringLiteral("Label2"), def.chosenCaption);
    if (def.offered == functional::OfferedKind::Tree) {
        m_tree = new QTreeWidget(area);
        add(m_tree, QStringLiteral("treeUNs"));
        m_tree->setHeaderHidden(true);
        m_tree->setColumnCount(1);
        m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
        // Every row is one line with its tick box: the tree lays out thousands of them unmeasured.
        m_tree->setUniformRowHeights(true);
        connect(m_tree, &QTreeWidget::itemChanged, this,
                [this](QTreeWidgetItem* item, int) { offeredTreeItemChanged(item); });
        connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
            if (item)
                offeredClicked(item->data(0, KeyRole).toString());
        });
        connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
            if (item && item->data(0, KeyRole).toString() != m_step->currentOffered())
                offeredClicked(item->data(0, KeyRole).toString());
        });
        connect(m_tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
            m_step->setExpanded(item->data(0, KeyRole).toString(), true);
        });
        connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
            m_step->setExpanded(item->data(0, KeyRole).toString(), false);
        });
    } else {
        m_lstOrig = new EntryList(area);
        add(m_lstOrig, QStringLiteral("lstOrig"));
        m_lstOrig->setUniformItemSizes(true);
        connect(m_lstOrig, &QListWidget::itemChanged, this,
                [this](QListWidgetItem* item) { offeredListItemChanged(item); });
        connect(m_lstOrig, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            if (item)
                offeredClicked(item->data(KeyRole).toString());
        });
        connect(m_lstOrig, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
            if (item && item->data(KeyRole).toString() != m_step->currentOffered())
                offeredClicked(item->data(KeyRole).toString());
        });
    }
    m_lstDest = new EntryList(area);
    add(m_lstDest, QStringLiteral("lstDest"));
    m_lstDest->setUniformItemSizes(true);
    connect(m_lstDest, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { chosenItemChanged(item); });
    connect(m_lstDest, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chosenClicked(m_lstDest->row(item)); });
    connect(m_lstDest, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_step->currentChosen())
            chosenClicked(row);
    });

    m_btnAdd = button(QStringLiteral("btnAdd"), functional::captions::add);
    m_btnRemove = button(QStringLiteral("btnRemove"), functional::captions::remove);
    if (def.hasBackButton)
        m_backButton = button(QStringLiteral("BackButton"), functional::captions::back);
    m_btnOk = button(QStringLiteral("btnOk"), functional::captions::ok);
    m_btnEnd = button(QStringLiteral("btnEnd"), functional::captions::quit);
    m_btnSelectAll = button(QStringLiteral("btnSelectAll"), functional::captions::selectAll(def));
    m_btnClearSel = button(QStringLiteral("btnClearSel"), functional::captions::clearSelection(def));
    if (def.hasOfferedSelectButtons) {
        m_btnSelOrig = button(QStringLiteral("btnSelOrig"), functional::captions::selectAll(def));
        m_btnClrOrig = button(QStringLiteral("btnClrOrig"), functional::captions::clearSelection(def));
    }

    m_label3 = label(QStringLiteral("Label3"), functional::captions::description);
    m_txtDescr = new QPlainTextEdit(area);
    add(m_txtDescr, QStringLiteral("txtDescr"));
    m_txtDescr->setReadOnly(true);
    if (def.secondBox != functional::SecondBox::None) {
        m_label4 = label(QStringLiteral("Label4"), def.secondBoxCaption);
        if (def.secondBox == functional::SecondBox::UserNeeds) {
            m_txtUserNeed = new QTextEdit(area);
            add(m_txtUserNeed, QStringLiteral("txtUserNeed"));
            m_txtUserNeed->setReadOnly(true);
        } else {
            m_txtDirection = new QLineEdit(area);
            add(m_txtDirection, QStringLiteral("txtDirection"));
            m_txtDirection->setReadOnly(true);
        }
    }

    connect(m_btnAdd, &QPushButton::clicked, this, [this] { onAdd(); });
    connect(m_btnRemove, &QPushButton::clicked, this, [this] { onRemove(); });
    connect(m_btnOk, &QPushButton::clicked, this, [this] { onOk(); });
    if (m_backButton)
        connect(m_backButton, &QPushButton::clicked, this, [this] { onBack(); });
    connect(m_btnEnd, &QPushButton::clicked, this, [this] { onQuit(); });
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] { onHelp(); });
    connect(m_btnSelectAll, &QPushButton::clicked, this, [this] { onTickAll(Side::Chosen, true); });
    connect(m_btnClearSel, &QPushButton::clicked, this, [this] { onTickAll(Side::Chosen, false); });
    if (m_btnSelOrig) {
        connect(m_btnSelOrig, &QPushButton::clicked, this, [this] { onTickAll(Side::Offered, true); });
        connect(m_btnClrOrig, &QPushButton::clicked, this, [this] { onTickAll(Side::Offered, false); });
    }

    setControlRects(functional::designRects(def, measureLabels()));
}

functional::LabelSizes selectionStepWindow::measureLabels() const {
    auto twips = [this](const QLabel* label) {
        if (!label)
            return QSize();
        const QSize px = label->sizeHint();
        return QSize(twips::fromPixels(this, px.width()), twips::fromPixels(this, px.height()));
    };
    return {twips(m_label1), twips(m_label2), twips(m_label3), twips(m_label4)};
}

void selectionStepWindow::layOut() {
    const functional::StepDefinition& def = definition();
    functional::StepLayoutInput in;
    in.innerWidth = fromPixels(client()->width());
    in.innerHeight = fromPixels(client()->height());
    in.outerWidth = twips::fromPixels(this, width());
    in.outerHeight = twips::fromPixels(this, height());
    in.widthThreshold = def.minimumWidth;
    in.heightThreshold = def.minimumHeight;
    in.offeredName = functional::offeredControlName(def);
    in.secondBoxName = functional::secondBoxControlName(def);
    setControlRects(functional::layOutStep(in, controlRects()));
}

// ---------------------------------------------------------------------------------------------
// Showing the step's state

void selectionStepWindow::render() {
    m_rendering = true;
    // Nothing is painted before the event loop runs again; then the controls whose content changed
    // paint themselves, and only those (switching the client's updates off and on here would paint
    // every control of the window again).
    renderOffered();
    renderChosen();
    renderCurrents();
    renderTexts();
    renderButtons();
    m_rendering = false;
    rendered();
}

void selectionStepWindow::renderOffered() {
    const QList<functional::StepNode>& nodes = m_step->offered();
    if (m_tree) {
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
        m_treeItems.clear();
        m_treeItems.reserve(nodeCount(nodes));
        // The nodes are built whole, each with the nodes below it, and the tree takes them in one
        // insertion instead of one per node; an item opens only once it stands in the tree.
        QList<QTreeWidgetItem*> expanded;
        std::function<QTreeWidgetItem*(const functional::StepNode&)> itemFor =
            [&](const functional::StepNode& node) {
                auto* item = new QTreeWidgetItem();
                item->setFlags(entryFlags);
                item->setText(0, node.text);
                item->setData(0, KeyRole, node.key);
                item->setCheckState(0, checkState(node.ticked));
                m_treeItems.insert(node.key, item);
                for (const functional::StepNode& child : node.children)
                    item->addChild(itemFor(child));
                if (node.expanded)
                    expanded.append(item);
                return item;
            };
        QList<QTreeWidgetItem*> topLevel;
        topLevel.reserve(nodes.size());
        for (const functional::StepNode& node : nodes)
            topLevel.append(itemFor(node));
        m_tree->addTopLevelItems(topLevel);
        for (QTreeWidgetItem* item : std::as_const(expanded))
            item->setExpanded(true);
    } else {
        const QSignalBlocker blocker(m_lstOrig);
        m_lstOrig->clear();
        m_listRows.clear();
        m_listRows.reserve(nodes.size());
        for (int row = 0; row < nodes.size(); ++row) {
            const functional::StepNode& node = nodes.at(row);
            QListWidgetItem* item = listItem(node.text, node.ticked);
            item->setData(KeyRole, node.key);
            m_lstOrig->addItem(item);
            m_listRows.insert(node.key, row);
        }
    }
}

void selectionStepWindow::renderChosen() {
    const QSignalBlocker blocker(m_lstDest);
    m_lstDest->clear();
    for (const functional::StepNode& entry : m_step->chosen())
        m_lstDest->addItem(listItem(entry.text, entry.ticked));
}

void selectionStepWindow::renderTicks() {
    if (m_tree) {
        const QSignalBlocker blocker(m_tree);
        // One walk of the step's nodes; each finds its item by its key.
        std::function<void(const QList<functional::StepNode>&)> show =
            [&](const QList<functional::StepNode>& level) {
                for (const functional::StepNode& node : level) {
                    setOfferedTick(node);
                    show(node.children);
                }
            };
        show(m_step->offered());
    } else {
        const QSignalBlocker blocker(m_lstOrig);
        const QList<functional::StepNode>& nodes = m_step->offered();
        for (int row = 0; row < m_lstOrig->count() && row < nodes.size(); ++row)
            m_lstOrig->item(row)->setCheckState(checkState(nodes.at(row).ticked));
    }
    const QSignalBlocker blocker(m_lstDest);
    const QList<functional::StepNode>& chosen = m_step->chosen();
    for (int row = 0; row < m_lstDest->count() && row < chosen.size(); ++row)
        m_lstDest->item(row)->setCheckState(checkState(chosen.at(row).ticked));
}

void selectionStepWindow::renderOfferedTicksFrom(const QString& key) {
    const functional::StepNode* from = m_step->findOffered(key);
    if (!from)
        return;
    const QSignalBlocker blocker(m_tree ? static_cast<QAbstractItemView*>(m_tree) : m_lstOrig);
    std::function<void(const functional::StepNode&)> show = [&](const functional::StepNode& node) {
        setOfferedTick(node);
        for (const functional::StepNode& child : node.children)
            show(child);
    };
    show(*from);
}

void selectionStepWindow::setOfferedTick(const functional::StepNode& node) {
    if (m_tree) {
        if (QTreeWidgetItem* item = m_treeItems.value(node.key))
            item->setCheckState(0, checkState(node.ticked));
        return;
    }
    const int row = m_listRows.value(node.key, -1);
    if (row >= 0 && row < m_lstOrig->count())
        m_lstOrig->item(row)->setCheckState(checkState(node.ticked));
}

void selectionStepWindow::renderCurrents() {
    const QString& key = m_step->currentOffered();
    if (m_tree) {
        const QSignalBlocker blocker(m_tree);
        QTreeWidgetItem* item = key.isEmpty() ? nullptr : m_treeItems.value(key);
        if (item) {
            m_tree->setCurrentItem(item);
        } else {
            m_tree->setCurrentItem(nullptr);
            m_tree->clearSelection();
        }
    } else {
        const QSignalBlocker blocker(m_lstOrig);
        int row = key.isEmpty() ? -1 : m_listRows.value(key, -1);
        if (row >= m_lstOrig->count())
            row = -1;
        m_lstOrig->setCurrentRow(row);
        if (row < 0)
            m_lstOrig->clearSelection();
    }
    const QSignalBlocker blocker(m_lstDest);
    m_lstDest->setCurrentRow(m_step->currentChosen());
    if (m_step->currentChosen() < 0)
        m_lstDest->clearSelection();
}

void selectionStepWindow::renderTexts() {
    m_lblSubTitle->setText(m_step->subtitle());
    if (m_label1->text() != m_step->offeredCaption()) {
        m_label1->setText(m_step->offeredCaption());
        m_label1->adjustSize();
        const QSize px = m_label1->sizeHint();
        functional::ControlRects rects = controlRects();
        rects[QStringLiteral("Label1")].setWidth(fromPixels(px.width()));
        setControlRects(rects);
    }
    if (m_txtDescr->toPlainText() != m_step->description())
        m_txtDescr->setPlainText(m_step->description());
    if (m_txtUserNeed)
        richTextBox::showLines(m_txtUserNeed, m_step->secondBoxLines());
    if (m_txtDirection)
        m_txtDirection->setText(m_step->secondBoxText());
}

void selectionStepWindow::renderButtons() {
    const functional::ButtonStates states = m_step->buttonStates();
    m_btnAdd->setEnabled(states.add);
    m_btnRemove->setEnabled(states.remove);
    m_btnOk->setEnabled(states.ok);
    m_btnEnd->setEnabled(states.quit);
    m_btnSelectAll->setEnabled(states.selectAll);
    m_btnClearSel->setEnabled(states.clearSelection);
    if (m_btnSelOrig) {
        m_btnSelOrig->setEnabled(states.selectOffered);
        m_btnClrOrig->setEnabled(states.clearOffered);
    }
}

// ---------------------------------------------------------------------------------------------
// Opening

void selectionStepWindow::initForm() {
    const bool opened = guard::guarded(this, [this] {
        sharedVars::exitMode = sharedVars::exitClosed;
        try {
            m_step->open();
            render();
        } catch (...) {
            // Nothing is painted while the step fills, so that a shown window is not hidden for
            // the fill (which would paint it and the window behind it again, whole, when it shows
            // again); a fill that fails leaves the window hidden under the failure's message, as
            // the steps that hide while filling are.
            if (definition().hidesWhileFilling)
                hide();
            throw;
        }
        show();
        if (mdiArea())
            mdiArea()->setActiveSubWindow(this);
        raise();
        busyCursor::restore();
        if (m_tree)
            m_tree->setFocus();
        else
            m_lstOrig->setFocus();
        renderButtons();
    });
    if (!opened) {
        // A step that cannot be filled cannot be worked in: it closes without saving, and the
        // wizard ends so that the menus come back.
        unload();
        functionalWizard::endOfWizard();
    }
}

// ---------------------------------------------------------------------------------------------
// Events

void selectionStepWindow::handle(const std::function<void()>& action) {
    if (!guard::guarded(this, action) && m_step) {
        // Whatever the failure left, the controls show the step's state again.
        render();
    }
}

void selectionStepWindow::offeredTreeItemChanged(QTreeWidgetItem* item) {
    if (m_rendering || !item)
        return;
    offeredTickChanged(item->data(0, KeyRole).toString(), item->checkState(0) == Qt::Checked);
}

void selectionStepWindow::offeredListItemChanged(QListWidgetItem* item) {
    if (m_rendering || !item)
        return;
    offeredTickChanged(item->data(KeyRole).toString(), item->checkState() == Qt::Checked);
}

void selectionStepWindow::offeredTickChanged(const QString& key, bool ticked) {
    const functional::StepNode* node = m_step->findOffered(key);
    if (!node || node->ticked == ticked)
        return;
    handle([&] {
        m_step->tickOffered(key, ticked);
        // A tick changes the entry and, in a tree, the nodes below it; nothing else.
        renderOfferedTicksFrom(key);
        renderCurrents();
        renderTexts();
    });
}

void selectionStepWindow::chosenItemChanged(QListWidgetItem* item) {
    if (m_rendering || !item)
        return;
    const int row = m_lstDest->row(item);
    handle([&] { m_step->tickChosen(row, item->checkState() == Qt::Checked); });
}

void selectionStepWindow::offeredClicked(const QString& key) {
    if (m_rendering)
        return;
    handle([&] {
        m_step->clickOffered(key);
        renderCurrents();
        renderTexts();
    });
}

void selectionStepWindow::chosenClicked(int row) {
    if (m_rendering || row < 0)
        return;
    handle([&] {
        m_step->clickChosen(row);
        renderCurrents();
        renderTexts();
    });
}

void selectionStepWindow::onAdd() {
    handle([this] {
        busyCursor::show();
        m_step->add();
        render();
        busyCursor::restore();
    });
}

void selectionStepWindow::onRemove() {
    handle([this] {
        busyCursor::show();
        m_step->remove();
        render();
        busyCursor::restore();
    });
}

void selectionStepWindow::onTickAll(Side side, bool ticked) {
    handle([&] {
        m_step->tickAll(side, ticked);
        renderTicks();
        renderCurrents();
        renderTexts();
    });
}

void selectionStepWindow::onHelp() {
    handle([this] { help::showHelpTopic(definition().helpTopic); });
}

void selectionStepWindow::onOk() {
    handle([this] {
        if (!m_step->passesOwnCheck())
            return;
        if (!m_step->confirmUnmovedTicks())
            return;
        leaveFor(definition().okOpens, true);
    });
}

void selectionStepWindow::onBack() {
    handle([this] { leaveFor(definition().backOpens, false); });
}

void selectionStepWindow::onQuit() {
    handle([this] {
        sharedVars::exitMode = sharedVars::exitQuit;
        close();
    });
}

void selectionStepWindow::leaveFor(const QString& windowName, bool raiseStatus) {
    if (!m_step->viewpointStillCurrent()) {
        closeWithoutViewpoint(m_step->lostViewpointMessage());
        return;
    }
    // The status raise and the save are committed before the window closes: when the commit fails
    // (another program reading the file, say) the window stays open with its choices, the status
    // as it was, and the message says why.
    switch (m_step->saveOnLeaving(raiseStatus)) {
    case functional::SaveOutcome::Failed:
        return;
    case functional::SaveOutcome::NoViewpoint:
    case functional::SaveOutcome::ViewpointGone:
        // Said so already; nothing is left to work on.
        closeWithoutSaving();
        return;
    case functional::SaveOutcome::Saved:
        break;
    }
    sharedVars::exitMode = sharedVars::exitNavigate;
    // Saved already: the window closes without saving again.
    unload();
    busyCursor::show();
    if (!wizard::openWindow(windowName)) {
        // The window that follows is not part of the program yet: the wizard ends here.
        busyCursor::restore();
        functionalWizard::endOfWizard();
    }
}

void selectionStepWindow::closeWithoutViewpoint(const QString& message) {
    ports::message(message, ports::Buttons::Ok, ports::Icon::Critical);
    closeWithoutSaving();
}

void selectionStepWindow::closeWithoutSaving() {
    unload();
    endOwnWizardOnClose();
}

bool selectionStepWindow::queryUnload() {
    switch (functional::unloadActionFor(sharedVars::exitMode)) {
    case functional::UnloadAction::Nothing:
        return true;
    case functional::UnloadAction::SaveSilently:
        // Without its Viewpoint the save says so and writes nothing; the window closes all the same.
        return m_step->saveSelection() != functional::SaveOutcome::Failed;
    case functional::UnloadAction::AskQuitQuestion: {
        if (!m_step->viewpointStillCurrent()) {
            // Nothing can be saved, so the question's promise would not hold.
            ports::message(m_step->lostViewpointMessage(), ports::Buttons::Ok, ports::Icon::Critical);
            endOwnWizardOnClose();
            return true;
        }
        if (!m_step->viewpointRowExists()) {
            // Deleted meanwhile: the same, before the question promises a save.
            ports::message(functional::stepMessages::viewpointDeleted, ports::Buttons::Ok,
                           ports::Icon::Critical);
            endOwnWizardOnClose();
            return true;
        }
        if (!sharedVars::confirmQuit(m_step->hasUnmovedTicks()))
            return false;
        const functional::SaveOutcome saved = m_step->saveSelection();
        if (saved == functional::SaveOutcome::Failed)
            return false;
        if (saved != functional::SaveOutcome::Saved) {
            endOwnWizardOnClose();
            return true;
        }
        // Steps that the check window opened may stand side by side: the wizard lives on until the
        // last of them is quit, so that the others can still save under their Viewpoint.
        if (!otherStepWindowOpen())
            functionalWizard::endOfWizard();
        return true;
    }
    }
    return true;
}

void selectionStepWindow::endOwnWizardOnClose() {
    // A step without its Viewpoint ends the wizard that it belongs to, so that the menus come back;
    // a wizard that has ended already, or another Viewpoint's, is left alone.
    if (m_step->ownWizardRunning())
        functionalWizard::endOfWizard();
}
