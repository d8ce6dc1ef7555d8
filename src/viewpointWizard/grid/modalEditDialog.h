#pragma once

#include "platform/ports.h"
#include "viewpointWizard/grid/releasedKey.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The protocol of the modal edit dialogs of the Physical and Organisational wizards, which differ in
// their second member, their labels and their list:
// 1. the caller sets the public members (nome and the dialog's second member) and calls showModally;
// 2. on loading the dialog fills its list, then puts the members into its controls;
// 3. OK (the button, or Enter released in the name box or the list) does nothing, without a message,
//    while the name or (where the list is required) the list's text is empty; a text that the step
//    cannot store is refused with a message, the dialog staying open as typed and the focus on the
//    box to mend; otherwise it copies the texts, as typed, into the members, sets bOK and closes;
// 4. Cancel, the close box and Escape set bOK to False and close;
// 5. the caller reads bOK and, when True, the members, then lets the dialog go (one dialog per showing).
class modalEditDialog : public QDialog {
    Q_OBJECT
public:
    // True only when the last showing ended with OK.
    bool bOK = false;
    // The name, or the element's identifier in an allocation dialog.
    QString nome;

    // What OK refuses of the texts typed: the message (none: taken) and the box to mend.
    struct Refusal {
        QString text;
        bool inList = false;
        // Critical where the check itself could not be made (the database refused to be read).
        ports::Icon icon = ports::Icon::Exclamation;
    };
    // Set by the caller: what the step's logic refuses (a control character, a text too long for its
    // column, a name in use). Asked before the dialog's own refusal.
    std::function<Refusal(const QString& name, const QString& listText)> check;

    // Loads the dialog (its list, then the members into its controls) and shows it modally; returns
    // bOK.
    bool showModally();

    QLineEdit* nameBox() const { return m_txtName; }
    QComboBox* listBox() const { return m_list; }

protected:
    struct Design {
        QString windowName;
        QString caption;
        QString nameLabelName; // objectName of the name's label
        QString nameLabel;
        QString listName; // objectName of the combo box
        QString listLabel;
        bool nameEditable = true;
        bool listRequired = true;
        // The window's size in twips, its border included.
        int widthTwips = 4710;
        int heightTwips = 1470;
        // The labels' width, where a label's text needs more room.
        int labelWidthTwips = 1100;
    };

    modalEditDialog(const Design& design, QWidget* owner);

    // Fills the list (CaricaCmb, fillAllocationCombo).
    virtual void fillList() = 0;
    virtual QString secondMember() const = 0;
    virtual void setSecondMember(const QString& text) = 0;
    // Puts the members into the controls; by default the name box takes nome and the list's text the
    // second member.
    virtual void membersToControls();
    // The dialog's own refusal of these texts, once neither is empty where it is required and `check`
    // has taken them; none by default.
    virtual Refusal refusal(const QString& name, const QString& listText) {
        Q_UNUSED(name);
        Q_UNUSED(listText);
        return {};
    }
    // After OK has copied the texts, before the dialog closes.
    virtual void confirmed() {}

    QLabel* nameLabel() const { return m_nameLabel; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tryOk();
    void refuse(const Refusal& why);
    void cancel();

    Design m_design;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_txtName = nullptr;
    QLabel* m_listLabel = nullptr;
    QComboBox* m_list = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    releasedKey m_enter;
};
