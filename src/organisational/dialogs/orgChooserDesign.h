#pragma once

#include "viewpointWizard/dialogs/viewpointChooserDialog.h"

// The Open and Delete dialogs of Organisational Viewpoints: what they list and show.
namespace orgChooserDesign {

viewpointChooserDesign design(const QString& windowName, const QString& caption, const QString& okCaption,
                              const QString& nothingToListMessage);
// Every Organisational Viewpoint, by name.
QList<viewpointDialog::Entry> entries();

} // namespace orgChooserDesign
