#pragma once

#include "viewpointWizard/dialogs/viewpointChooserDialog.h"

// The Open and Delete dialogs of Physical Viewpoints: what they list and show.
namespace passChooserDesign {

viewpointChooserDesign design(const QString& windowName, const QString& caption, const QString& okCaption,
                              const QString& nothingToListMessage);
QList<viewpointDialog::Entry> entries(bool onlyOpenable);

} // namespace passChooserDesign
