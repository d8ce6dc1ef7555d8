/*
 * Runs the Duplicates step as a small state machine over three lists and one Add button. A click
 * on an original element sets m_chosen and lists its Data Flows, still disabled. Add then copies
 * the element, sets m_copied, locks the suffix box and makes the Data Flows column active, so that
 * the next Add copies the selected flows under the same suffix. A new click on an element starts
 * the cycle again. m_active decides which of the two kinds of copy Add makes, and duplicateCopy
 * does the reading and writing.
 */
#include "viewpointWizard/duplicates/duplicatesWindow.h"

#include "data/help.h"
#include "platform/guard.h"
#include "platform/look.h"
#include "platform/ports.h"
#include "platform/windowPlacement.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using duplicateCopy::ElementKind;
using duplicatesLayout::Column;

namespace {

Column columnOf(ElementKind kind) {
    return kind == ElementKind::Function ? Column::Functions : Column::Datastores;
}

// The keys that move through a list or change its selection: they count as a click, as they do for
// the list boxes that the step was designed with.
bool movesInList(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

// The base class is initialised before m_design, so it reads the name and kind while design still
// holds them; only then is design moved from.
duplicatesWindow::duplicatesWindow(duplicatesDesign design)
    : viewpointWizardWindow(design.windowName, design.kind), m_design(std::move(design)) {
    setWindowTitle(m_design.caption);
}

QListWidget* duplicatesWindow::addList(const QString& name, const QString& labelName,
                                       const QString& caption) {
    auto* label = new QLabel(caption, client());
    label->setObjectName(labelName);
    label->setFont(look::arial(9.75));
    auto* list = new QListWidget(client());
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPalette palette = list->palette();
    // Setting a colour without a colour group applies it to all groups, so the Data Flows list
    // stays black on white while it is disabled.
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    list->setPalette(palette);
    // Clicks arrive through itemClicked, which the keyboard does not raise for a mere move; the
    // filter supplies those moves.
    list->installEventFilter(this);
    return list;
}

void duplicatesWindow::buildControls() {
    addSubtitle(QStringLiteral(" Duplication of Functions and Datastores"));
    QPushButton* cmdHelp = addButton(QStringLiteral("cmdHelp"), QStringLiteral("?"));
    m_functionList = addList(QStringLiteral("FunctionList"), QStringLiteral("FunctionListLab"),
                             QStringLiteral("Available Functions To Duplicate:"));
    // The object names given here are the same strings as the keys of the rectangles in
    // duplicatesLayout, so a name must be changed in both places.
    m_datastoreList = addList(QStringLiteral("DatastoreList"), QStringLiteral("DatastoreListLab"),
                              QStringLiteral("Available Datastores To Duplicate:"));
    m_dataflowList = addList(QStringLiteral("DataflowList"), QStringLiteral("DataflowListLab"),
                             QStringLiteral("Related Dataflows To Duplicate:"));
    auto* suffixLabel = new QLabel(QStringLiteral("New Suffix"), client());
    suffixLabel->setObjectName(QStringLiteral("NewSuffixLab"));
    m_newSuffix = new QLineEdit(client());
    m_newSuffix->setObjectName(QStringLiteral("NewSuffix"));
    m_newSuffixButton = addButton(QStringLiteral("NewSuffixButton"), QStringLiteral("Add"));
    auto* descriptionLabel = new QLabel(QStringLiteral("Description:"), client());
    descriptionLabel->setObjectName(QStringLiteral("DescriptionLab"));
    descriptionLabel->setFont(look::arial(9.75));
    m_description = new QPlainTextEdit(client());
    m_description->setObjectName(QStringLiteral("Description"));
    QPushButton* btnSubmit = addButton(QStringLiteral("btnSubmit"), QStringLiteral("&OK"));
    QPushButton* btnQuit = addButton(QStringLiteral("btnQuit"), QStringLiteral("&Quit"));

    connect(m_functionList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onElementClicked(ElementKind::Function, item); });
    connect(m_datastoreList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { onElementClicked(ElementKind::Datastore, item); });
    connect(m_dataflowList, &QListWidget::itemClicked, this, [this] { onDataflowClicked(); });
    connect(m_newSuffixButton, &QPushButton::clicked, this, &duplicatesWindow::onAdd);
    // OK has nothing to save, since each Add has already stored its copies; it only goes on to the
    // allocation window.
    connect(btnSubmit, &QPushButton::clicked, this,
            [this] { guard::guarded(this, [this] { moveTo(m_design.allocationWindow); }); });
    connect(btnQuit, &QPushButton::clicked, this, [this] { quit(); });
    connect(cmdHelp, &QPushButton::clicked, this, &duplicatesWindow::onHelp);

    // The suffix label is as wide as its caption.
    const int labelWidth =
        fromPixels(QFontMetrics(suffixLabel->font()).horizontalAdvance(suffixLabel->text()) + 2);
    // The label's width must be known before this first layout, because the suffix box and the Add
    // button are placed from its right edge.
    m_layout = duplicatesLayout::designLayout(windowPlacement::minimumSizeFor(objectName()), labelWidth);
    setControlRects(m_layout.rects);
}

void duplicatesWindow::layOut() {
    // Until buildControls has made the lists, m_layout holds no rectangles to work from.
    if (!m_functionList)
        return;
    m_layout = duplicatesLayout::layOut(m_layout, m_active, windowPlacement::minimumSizeFor(objectName()),
                                        fromPixels(width()), fromPixels(height()),
                                        fromPixels(client()->width()), fromPixels(client()->height()));
    setControlRects(m_layout.rects);
}

// Acts on the release of a key, when the press has already moved the current entry, so currentItem
// is the entry moved to. The event still goes on to the base class. After a move to an original
// element, onElementClicked passes the focus to the suffix box.
bool duplicatesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && movesInList(static_cast<QKeyEvent*>(event)->key())) {
        if (watched == m_functionList && m_functionList->currentItem())
            onElementClicked(ElementKind::Function, m_functionList->currentItem());
        else if (watched == m_datastoreList && m_datastoreList->currentItem())
            onElementClicked(ElementKind::Datastore, m_datastoreList->currentItem());
        else if (watched == m_dataflowList && m_dataflowList->currentItem())
            onDataflowClicked();
    }
    return viewpointWizardWindow::eventFilter(watched, event);
}

void duplicatesWindow::initForm() {
    guard::guarded(this, [this] {
        beginInitForm();
        m_chosen.reset();
        m_copied.reset();
        // Asked for afresh at each opening, and before the lists are filled, because
        // fillElementList and the later reads and writes use the stored identifier.
        m_baseViewpointId = m_design.baseViewpoint();
        fillElementList(ElementKind::Function);
        fillElementList(ElementKind::Datastore);
        m_dataflowList->clear();
        m_newSuffix->clear();
        m_newSuffix->setEnabled(true);
        m_description->clear();
        // Add stays disabled until a click gives it something to copy.
        m_newSuffixButton->setEnabled(false);
        setActive(Column::Functions);
        showPrepared();
        m_functionList->setFocus();
    });
}

QListWidget* duplicatesWindow::listOf(ElementKind kind) const {
    return kind == ElementKind::Function ? m_functionList : m_datastoreList;
}

// The list takes ownership of the item. The data under Qt::UserRole is what the click and Add
// handlers read back: an element's identifier or a Data Flow's number.
void duplicatesWindow::appendEntry(QListWidget* list, const QString& text, const QVariant& data) {
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, data);
    list->addItem(item);
}

void duplicatesWindow::fillElementList(ElementKind kind) {
    QListWidget* list = listOf(kind);
    list->clear();
    for (const duplicateCopy::ListedElement& element : duplicateCopy::elements(kind, m_baseViewpointId))
        appendEntry(list, element.shown, element.id);
    list->clearSelection();
}

void duplicatesWindow::fillDataflows(const Element& element) {
    m_dataflowList->clear();
    for (const duplicateCopy::ListedDataflow& flow :
         duplicateCopy::relatedDataflows(element.kind, element.id, m_baseViewpointId))
        appendEntry(m_dataflowList, flow.name, flow.dataflowID);
    // Open to a choice only once the element's copy exists.
    m_dataflowList->setEnabled(false);
}

// Moves only the suffix row, to the column edges recorded by the last layout across, so a click
// needs no full layout. m_active is kept because a later resize places the row by it.
void duplicatesWindow::setActive(Column column) {
    m_active = column;
    duplicatesLayout::moveSuffixControls(m_layout.rects, m_layout.columns.leftOf(column));
    setControlRects(m_layout.rects);
}

// Makes the clicked entry the subject of the next Add, or of none when it is a copy. Selections in
// the other two lists are dropped, so that just one list shows a choice.
void duplicatesWindow::onElementClicked(ElementKind kind, QListWidgetItem* item) {
    guard::guarded(this, [&] {
        QListWidget* list = listOf(kind);
        listOf(kind == ElementKind::Function ? ElementKind::Datastore : ElementKind::Function)
            ->clearSelection();
        m_dataflowList->clearSelection();
        setActive(columnOf(kind));
        // Both are cleared before the database is read: if the description cannot be fetched, no
        // earlier element is left for Add to act on.
        m_chosen.reset();
        m_copied.reset();
        const Element element{kind, item->data(Qt::UserRole).toString()};
        m_description->setPlainText(duplicateCopy::description(kind, element.id));
        // A copy is known by the "/" in its identifier: 1.9.2 can be chosen, 1.9.2/A cannot. For a
        // copy the description is still shown, but m_chosen stays empty and Add is disabled.
        if (!element.id.contains(u'/')) {
            m_chosen = element;
            fillDataflows(element);
            m_newSuffix->setEnabled(true);
            m_newSuffixButton->setEnabled(true);
            m_newSuffix->setFocus();
            m_newSuffix->selectAll();
            return;
        }
        // A copy is never copied again.
        list->clearSelection();
        m_dataflowList->clear();
        m_newSuffix->setEnabled(false);
        m_newSuffixButton->setEnabled(false);
    });
}

// m_chosen and m_copied are left alone: Add now follows m_active, and m_copied still names the
// element whose copy the flows are to join.
void duplicatesWindow::onDataflowClicked() {
    m_description->clear();
    setActive(Column::Dataflows);
    // The Data Flows take the suffix under which their element was copied.
    m_newSuffix->setEnabled(false);
    m_newSuffixButton->setEnabled(true);
    m_newSuffixButton->setFocus();
}

// Runs the copy that the active column calls for. An empty suffix ends it without a message, and a
// refused one is reported before any write is tried.
void duplicatesWindow::onAdd() {
    guard::guarded(this, [this] {
        const QString suffix = m_newSuffix->text();
        if (suffix.isEmpty())
            return;
        if (const QString refusal = duplicateCopy::suffixRefusal(suffix); !refusal.isEmpty()) {
            refuse(refusal);
            return;
        }
        // A copy that fails is rolled back whole: the lists stay as they were.
        writeStep(
            [&] {
                // After an element has been copied this branch is taken until an element is
                // clicked again, so a second Add cannot copy the same element twice.
                if (m_active == Column::Dataflows) {
                    // Without an element copy there is nothing to attach Data Flows to.
                    if (m_copied)
                        addDataflowCopies(*m_copied, suffix);
                    return;
                }
                // The chosen element must belong to the active column; otherwise Add does nothing.
                if (m_chosen && columnOf(m_chosen->kind) == m_active)
                    addElementCopy(*m_chosen, suffix);
            },
            duplicateCopy::copyFailedMessage);
    });
}

// Only a successful copy changes the window's state. After a refusal the element is still chosen
// and the suffix box open, so another suffix can be typed and added at once.
void duplicatesWindow::addElementCopy(const Element& element, const QString& suffix) {
    using Outcome = duplicateCopy::ElementCopy::Outcome;
    const duplicateCopy::ElementCopy copy =
        duplicateCopy::copyElement(element.kind, m_baseViewpointId, element.id, suffix, currentViewpoint());
    switch (copy.outcome) {
    case Outcome::Copied:
        // At the end of its list until the window is opened again; no selection changes.
        appendEntry(listOf(element.kind), copy.copyId, copy.copyId);
        // Holds the original, not the copy: copyDataflows takes the original's identifier and the
        // suffix, and looks for the flow ends that touch the original. For 1.9.2 and suffix A,
        // m_copied keeps 1.9.2 while the list gains 1.9.2/A.
        m_copied = element;
        m_dataflowList->setEnabled(true);
        // The text stays in the locked box, and onAdd reads it again for the Data Flows, so both
        // steps use one suffix.
        m_newSuffix->setEnabled(false);
        setActive(Column::Dataflows);
        return;
    case Outcome::SuffixExists:
        refuse(duplicateCopy::suffixExistsMessage(suffix));
        return;
    case Outcome::NameTooLong:
        refuse(duplicateCopy::nameTooLongMessage(suffix, copy.room));
        return;
    case Outcome::IdentifierTooLong:
        refuse(duplicateCopy::identifierTooLongMessage(suffix, copy.room));
        return;
    // These outcomes pass without a message and leave the lists and the state as they were.
    case Outcome::NoSuffix:
    case Outcome::NotAnOriginal:
    case Outcome::Missing:
        return;
    }
}

void duplicatesWindow::addDataflowCopies(const Element& element, const QString& suffix) {
    QList<qint64> selected;
    // Walking the rows gives the flows in list order, and copyDataflows returns its copies in the
    // order of the numbers it is given.
    for (int row = 0; row < m_dataflowList->count(); ++row) {
        const QListWidgetItem* item = m_dataflowList->item(row);
        if (item->isSelected())
            selected.append(item->data(Qt::UserRole).toLongLong());
    }
    if (selected.isEmpty())
        return;
    const duplicateCopy::DataflowCopies copies = duplicateCopy::copyDataflows(
        element.kind, m_baseViewpointId, element.id, suffix, selected, currentViewpoint());
    // The new entries are added unselected and the old selection stays, so pressing Add again
    // tries the same flows and reports them as already copied.
    for (const duplicateCopy::ListedDataflow& copy : copies.copies)
        appendEntry(m_dataflowList, copy.name, copy.dataflowID);
    // One message for each flow already copied: with three selected and one of them copied before,
    // two entries are added and one message appears.
    for (qsizetype i = 0; i < copies.alreadyCopied.size(); ++i)
        refuse(duplicateCopy::suffixExistsMessage(suffix));
}

void duplicatesWindow::refuse(const QString& text) {
    ports::message(text, ports::Buttons::Ok, ports::Icon::Exclamation, QString());
    // While Data Flows are being added the box is locked, so the focus stays where it is.
    if (m_newSuffix->isEnabled()) {
        m_newSuffix->setFocus();
        m_newSuffix->selectAll();
    }
}

void duplicatesWindow::onHelp() {
    guard::guarded(this, [this] { help::showHelpTopic(m_design.helpTopic); });
}
