/*
 * Sets up the two-field dialog for a Sub-system's name and location and fills its list with the
 * locations given at construction.
 */
#include "physical/subsystems/frmModifySubSystem.h"

#include <QComboBox>

frmModifySubSystem::frmModifySubSystem(QStringList locations, QWidget* owner)
    : modalEditDialog(Design{QStringLiteral("frmModifySubSystem"),
                             QStringLiteral("Modify Physical Sub System"), QStringLiteral("Label1"),
                             QStringLiteral("Name"), QStringLiteral("cmbLocation"),
                             QStringLiteral("Location"), true, true, 4710, 1470},
                      owner),
      m_locations(std::move(locations)) {}

void frmModifySubSystem::CaricaCmb() {
    // Cleared first, so that filling the list again does not show each location twice.
    listBox()->clear();
    listBox()->addItems(m_locations);
}
