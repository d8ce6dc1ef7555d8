#pragma once

#include "platform/childWindow.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

// The frame of the New, Open, Clone and Delete dialogs of every kind of Viewpoint: a fixed child
// window in the dialogs' look, with the controls that they share built in their tab order. A dialog
// closes either after its own work (unload) or by Quit and the close box, which run its quitActions
// first.
class viewpointDialog : public childWindow {
    Q_OBJECT
public:
    // An entry of the Viewpoint chooser: the identifier it carries and the name it shows.
    struct Entry {
        QVariant id;
        QString name;
    };

    // The chooser's entries of any list of Viewpoints that carry an id and a name.
    template <class Viewpoints> static QList<Entry> entriesOf(const Viewpoints& viewpoints) {
        QList<Entry> entries;
        entries.reserve(viewpoints.size());
        for (const auto& viewpoint : viewpoints)
            entries.append({viewpoint.id, viewpoint.name});
        return entries;
    }

protected:
    viewpointDialog(const QString& windowName, const QString& title);

    // What Quit and the close box do besides closing the dialog.
    virtual void quitActions() = 0;

    // The "Name:" label (Label2) and beside it the list of Viewpoints (cmbSource), widthTwips wide.
    QComboBox* addViewpointChooser(int widthTwips);
    // The "Description:" label (Label1) at topTwips and under it the read-only description box (txtDescr).
    QPlainTextEdit* addDescriptionBox(int topTwips, int widthTwips, int heightTwips);
    // A button of the dialog, 972 x 372 twips unless told otherwise.
    QPushButton* addButton(const QString& name, const QString& caption, int left, int top, int width = 972,
                           int height = 372);
    // The "&Quit" button (btnExit) at (left, top) twips; it closes the dialog.
    QPushButton* addQuitButton(int left, int top);

    // Empties the chooser and lists the entries in it, each carrying its own identifier, so that the
    // Viewpoint acted on is the one chosen even when another one's name differs from it only in letter
    // case. The first entry becomes current and showEntry(0) shows it; a failure there is passed over
    // (the details show what was read). False when there is nothing to list.
    static bool fillViewpointChooser(QComboBox* chooser, const QList<Entry>& entries,
                                     const std::function<void(int)>& showEntry);

    // fillViewpointChooser with the entries that list reads, for a dialog that is of no use without
    // them. When they cannot be read, the dialog says which (listed: "Physical Viewpoints") could not
    // be listed and why; when there are none it shows nothingToList. Either way it switches the
    // Viewpoint and database menus back on and closes, and false is returned.
    bool fillChooserOrClose(QComboBox* chooser, const std::function<QList<Entry>()>& list,
                            const std::function<void(int)>& showEntry, const QString& listed,
                            const QString& nothingToList);

    // What the dialogs say when their list cannot be read: "%1" is what they list.
    static const QString notListedMessage;
    // Why, in words: a table missing from the database is named; any other failure is given by its
    // number and description.
    static QString failureReason(const std::exception_ptr& failure);

private:
    bool queryUnload() final;
};
