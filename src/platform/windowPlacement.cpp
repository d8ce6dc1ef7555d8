/*
 * Works out where a dialog opens and how large a wizard window is, without touching any widget:
 * callers pass sizes in and apply the result. minimumSizeFor() supplies the lower bound that
 * sizeToMainForm() takes as its minimum. Only placeForm() depends on outside state, through the
 * random port.
 */
#include "platform/windowPlacement.h"

#include "platform/ports.h"

#include <algorithm>
#include <cmath>

namespace windowPlacement {

FormPosition placeForm(int left, int top, FormSize screen) {
    // One coordinate is enough: (0, 300) is returned unchanged, while (0, 0) or two negative
    // values ask for the default place.
    if (left >= 1 || top >= 1)
        return {left, top};
    const double width = screen.width;
    const double height = screen.height;
    // The random amounts are cut to whole twips, so that they stay below their bounds.
    const double right = std::floor(ports::random().next() * width * 0.12);
    const double down = std::floor(ports::random().next() * width * 0.10);
    return {int(std::nearbyint(width * 0.03) + right), int(std::nearbyint(height * 0.03) + down)};
}

WizardGeometry sizeToMainForm(std::optional<FormSize> mainWindow, FormSize minimum, bool maximised) {
    WizardGeometry geometry;
    // Tested first, so it holds with or without a main window. Width and height stay 0 here, so
    // the caller must look at keepSize before applying them.
    if (maximised) {
        geometry.keepSize = true;
        return geometry;
    }
    if (!mainWindow) {
        geometry.width = minimum.width;
        geometry.height = minimum.height;
        return geometry;
    }
    // Each side is bounded on its own: a main window of 16000 x 12000 with a minimum of 11925 x
    // 7200 gives 11200 raised to 11925, and 8400 kept.
    geometry.width = std::max(int(std::nearbyint(mainWindow->width * 0.7)), minimum.width);
    geometry.height = std::max(int(std::nearbyint(mainWindow->height * 0.7)), minimum.height);
    return geometry;
}

FormSize minimumSizeFor(const QString& windowName) {
    struct Entry {
        const char16_t* name;
        FormSize size;
    };
    static const Entry table[] = {
        {u"frmFassSelUN", {11925, 7200}},
        {u"frmFassSelectionFunctions", {11925, 7200}},
        {u"frmFassSelDataFlows", {11925, 7200}},
        {u"frmFassSelDataStores", {11925, 6500}},
        {u"frmFassAdditionDF", {11925, 7200}},
        {u"frmFassSelTerminsActors", {11925, 6500}},
        {u"frmFassOverviewErrors", {12525, 6315}},
        {u"frmPassOverviewSubSys", {11925, 7200}},
        {u"frmPassOvwAllocSubSys", {11925, 7200}},
        {u"frmPassOvwModules", {11925, 7200}},
        {u"frmOvwAllocModules", {11925, 7200}},
        {u"frmPassNamingPhysDF", {11925, 7200}},
        {u"frmPassAllocateDuplicates", {11550, 7485}},
        {u"frmOrgDefineOrganisations", {11925, 7200}},
        {u"frmOrgAllocToOrganisations", {11925, 7200}},
        {u"frmOrgNamingOrgDF", {11925, 7200}},
        {u"frmOrgAllocateDuplicates", {11550, 7485}},
    };
    // The comparison is exact and heeds letter case, so a name spelled with other capitals gets
    // the default size below.
    for (const Entry& entry : table) {
        if (windowName == QStringView(entry.name))
            return entry.size;
    }
    return {11925, 7200};
}

} // namespace windowPlacement
