/*
 * Gives the Open and Delete choosers one design, so that they differ only in window name, caption,
 * OK text and empty-list message.
 */
#include "organisational/dialogs/orgChooserDesign.h"

#include "data/sharedVars.h"
#include "organisational/dialogs/orgManagement.h"

namespace orgChooserDesign {

viewpointChooserDesign design(const QString& windowName, const QString& caption, const QString& okCaption,
                              const QString& nothingToListMessage) {
    viewpointChooserDesign d;
    d.windowName = windowName;
    d.caption = caption;
    d.okCaption = okCaption;
    d.nothingToListMessage = nothingToListMessage;
    d.listed = QStringLiteral("Organisational Viewpoints");
    // The three callbacks capture nothing, so they stay valid after design returns, and they do
    // their reading only when the dialog calls them.
    d.description = [](qint64 id) { return orgManagement::organisationalViewpointDescription(id); };
    d.basedOn = [](qint64 id) { return orgManagement::basedOnText(id); };
    d.showCurrentViewpoint = [] { sharedVars::showCurrentOrg(); };
    return d;
}

QList<viewpointDialog::Entry> entries() {
    return viewpointDialog::entriesOf(orgManagement::organisationalViewpoints());
}

} // namespace orgChooserDesign
