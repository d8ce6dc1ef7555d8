#include "organisational/organisations/frmOrgModifyOrganisation.h"

#include <QComboBox>

frmOrgModifyOrganisation::frmOrgModifyOrganisation(QStringList comments, QWidget* owner)
    // Wider than the Sub-system's twin, so that the label "Additional Comments" and the comments fit.
    : modalEditDialog(Design{QStringLiteral("frmOrgModifyOrganisation"),
                             QStringLiteral("Modify Organisation"), QStringLiteral("Label1"),
                             QStringLiteral("Name"), QStringLiteral("cmbAdditionalComments"),
                             QStringLiteral("Additional Comments"), true, false, 5760, 1470, 1575},
                      owner),
      m_comments(std::move(comments)) {}

void frmOrgModifyOrganisation::CaricaCmb() {
    listBox()->clear();
    listBox()->addItems(m_comments);
}
