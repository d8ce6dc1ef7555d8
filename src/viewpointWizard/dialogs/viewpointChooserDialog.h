#pragma once

#include "platform/viewpointDialog.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// What an Open or Delete dialog of Physical or Organisational Viewpoints lists and shows.
struct viewpointChooserDesign {
    QString windowName;
    QString caption;
    QString okCaption; // "&OK", "&Delete"
    // The message, and the dialog closes, when there is nothing to list.
    QString nothingToListMessage;
    // What it lists, as the message names it when the list cannot be read ("Physical Viewpoints").
    QString listed;
    // The description and the "Based on ..." text of a listed Viewpoint, by its number.
    std::function<QString(qint64 id)> description;
    std::function<QString(qint64 id)> basedOn;
    // The status bar's current Viewpoint of the kind, shown again by Quit.
    std::function<void()> showCurrentViewpoint;
};

// The Open and Delete dialogs: the Viewpoints by name (cmbSource, each entry carrying its
// identifier), the base Functional Viewpoint of the chosen one (AssociatedFVP) and its description,
// the button that acts on it (btnOk) and Quit. Quit and the close box show the current Viewpoint and
// switch the Viewpoint and database menus back on.
class viewpointChooserDialog : public viewpointDialog {
    Q_OBJECT
protected:
    explicit viewpointChooserDialog(viewpointChooserDesign design);

    using Lister = std::function<QList<viewpointDialog::Entry>()>;
    // Places and shows the dialog with the menus off and lists the entries; with none it says so,
    // switches the menus back on and closes (false). The same lister lists them again when the chosen
    // Viewpoint turns out to have gone.
    bool showWith(const Lister& list);
    // What btnOk does with the chosen entry. A rowGone that escapes it is shown, and the list is filled
    // afresh (closing the dialog when nothing is left).
    virtual void okChosen(qint64 id, const QString& name) = 0;

    QPushButton* okButton() const { return m_btnOk; }
    // The menus back on, and the dialog closed after its own work.
    void closeWithMenusOn();
    // What Delete does with the chosen Viewpoint of that kind ("Physical"): the removal (asked and done,
    // or not, by it), a refusal of the engine shown with its number and description, and the dialog
    // closed either way. A Viewpoint gone meanwhile (rowGone) is left to btnOk, which lists the others.
    void deleteChosen(const QString& name, const QString& kind, const std::function<void()>& remove);

private:
    // The number that the chooser's entry carries (the entries are the kind's ViewpointEntry).
    qint64 idAt(int index) const;
    bool fillOrClose();
    void showEntry(int index);
    void onOk();
    void quitActions() override;

    viewpointChooserDesign m_design;
    QComboBox* m_cmbSource = nullptr;
    QLabel* m_associatedFvp = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
    QPushButton* m_btnOk = nullptr;
    Lister m_list;
};
