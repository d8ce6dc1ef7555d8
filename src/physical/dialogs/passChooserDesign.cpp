/*
 * Builds what the Open and Delete dialogs of Physical Viewpoints have in common, leaving the
 * window name, caption, button text and empty-list message to the caller. Descriptions and base
 * names are fetched through callbacks by identifier, so they are read when asked for and not when
 * the design is built.
 */
#include "physical/dialogs/passChooserDesign.h"

#include "data/sharedVars.h"
#include "physical/dialogs/passManagement.h"

namespace passChooserDesign {

viewpointChooserDesign design(const QString& windowName, const QString& caption, const QString& okCaption,
                              const QString& nothingToListMessage) {
    viewpointChooserDesign d;
    d.windowName = windowName;
    d.caption = caption;
    d.okCaption = okCaption;
    d.nothingToListMessage = nothingToListMessage;
    d.listed = QStringLiteral("Physical Viewpoints");
    d.description = [](qint64 id) { return passManagement::physicalViewpointDescription(id); };
    d.basedOn = [](qint64 id) { return passManagement::basedOnText(id); };
    d.showCurrentViewpoint = [] { sharedVars::showCurrentPass(); };
    return d;
}

QList<viewpointDialog::Entry> entries(bool onlyOpenable) {
    return viewpointDialog::entriesOf(passManagement::physicalViewpoints(onlyOpenable));
}

} // namespace passChooserDesign
