#include "viewpointWizard/grid/modalEditDialog.h"

#include "platform/look.h"
#include "platform/ports.h"
#include "platform/windowTwips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The window's border and title bar, in twips, which the dialog's stated size includes.
constexpr int kBorderWidth = 120;
constexpr int kBorderHeight = 420;

constexpr int kMargin = 120;
constexpr int kButtonWidth = 1170;
constexpr int kRowHeight = 315;
constexpr int kButtonHeight = 350;
constexpr int kSecondRowTop = 570;

// A name longer than its box shows its beginning, as it does in the grid it came from. The box that
// takes the focus has its text selected, so that typing replaces it; the selection runs backwards,
// which keeps the cursor, and the view, at the start.
void showFromStart(QLineEdit* box, bool selected) {
    if (!box)
        return;
    const int length = int(box->text().size());
    if (selected && length > 0)
        box->setSelection(length, -length);
    else
        box->setCursorPosition(0);
}

} // namespace

modalEditDialog::modalEditDialog(const Design& design, QWidget* owner) : QDialog(owner), m_design(design) {
    setObjectName(design.windowName);
    setWindowTitle(design.caption);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(look::arial(8.25));

    const int clientWidth = design.widthTwips - kBorderWidth;
    const int clientHeight = design.heightTwips - kBorderHeight;
    const int boxLeft = kMargin + design.labelWidthTwips + 80;
    const int buttonLeft = clientWidth - kMargin - kButtonWidth;
    const int boxWidth = buttonLeft - 120 - boxLeft;
    auto place = [this](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(twips::toPixels(this, left), twips::toPixels(this, top),
                             twips::toPixels(this, width), twips::toPixels(this, height));
    };

    m_nameLabel = new QLabel(design.nameLabel, this);
    m_nameLabel->setObjectName(design.nameLabelName);
    place(m_nameLabel, kMargin, kMargin + 30, design.labelWidthTwips, 255);
    m_txtName = new QLineEdit(this);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setEnabled(design.nameEditable);
    place(m_txtName, boxLeft, kMargin, boxWidth, kRowHeight);

    m_listLabel = new QLabel(design.listLabel, this);
    m_listLabel->setObjectName(QStringLiteral("lblList"));
    place(m_listLabel, kMargin, kSecondRowTop + 30, design.labelWidthTwips, 255);
    m_list = new QComboBox(this);
    m_list->setObjectName(design.listName);
    m_list->setEditable(true);
    m_list->setInsertPolicy(QComboBox::NoInsert);
    m_list->setMaxVisibleItems(16);
    place(m_list, boxLeft, kSecondRowTop, boxWidth, kRowHeight);

    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    place(m_cmdOK, buttonLeft, kMargin, kButtonWidth, kButtonHeight);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(m_cmdCancel, buttonLeft, kSecondRowTop, kButtonWidth, kButtonHeight);
    // Enter confirms through its release in the name box or the list, never by a default button.
    for (QPushButton* button : {m_cmdOK, m_cmdCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    setFixedSize(twips::toPixels(this, clientWidth), twips::toPixels(this, clientHeight));

    // The combo box hands its key events to its line edit directly, past any filter there: its own
    // events are watched.
    m_txtName->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_cmdOK, &QPushButton::clicked, this, &modalEditDialog::tryOk);
    connect(m_cmdCancel, &QPushButton::clicked, this, &modalEditDialog::cancel);
    connect(this, &QDialog::rejected, this, [this] { bOK = false; });
}

bool modalEditDialog::showModally() {
    bOK = false;
    fillList();
    // Long names of Sub-systems, Modules and Organisations are read whole in the open list.
    look::widenOpenList(m_list);
    membersToControls();
    QLineEdit* focused = m_design.nameEditable ? m_txtName : m_list->lineEdit();
    for (QLineEdit* box : {m_txtName, m_list->lineEdit()})
        showFromStart(box, box == focused);
    if (m_design.nameEditable)
        m_txtName->setFocus();
    else
        m_list->setFocus();
    exec();
    return bOK;
}

void modalEditDialog::membersToControls() {
    m_txtName->setText(nome);
    m_list->setEditText(secondMember());
}

bool modalEditDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (keyEvent && (watched == m_txtName || watched == m_list)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter confirms on its release, and only after its press here: the Enter that closed a
            // refusal's message box must not confirm, and be refused, once more.
            if (event->type() == QEvent::KeyPress)
                m_enter.pressed(key);
            else if (m_enter.released(key))
                tryOk();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void modalEditDialog::tryOk() {
    const QString name = m_txtName->text();
    const QString second = m_list->currentText();
    if (name.isEmpty() || (m_design.listRequired && second.isEmpty()))
        return;
    Refusal why = check ? check(name, second) : Refusal{};
    if (why.text.isEmpty())
        why = refusal(name, second);
    if (!why.text.isEmpty()) {
        refuse(why);
        return;
    }
    nome = name;
    setSecondMember(second);
    bOK = true;
    confirmed();
    accept();
}

void modalEditDialog::refuse(const Refusal& why) {
    ports::message(why.text, ports::Buttons::Ok, why.icon);
    // Back to the box to mend, its text selected, so that typing goes where it is wanted.
    const bool inList = why.inList || !m_txtName->isEnabled();
    if (inList) {
        m_list->setFocus();
        if (QLineEdit* edit = m_list->lineEdit())
            edit->selectAll();
    } else {
        m_txtName->setFocus();
        m_txtName->selectAll();
    }
}

void modalEditDialog::cancel() {
    bOK = false;
    reject();
}
