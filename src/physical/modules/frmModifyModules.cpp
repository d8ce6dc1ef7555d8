/*
 * Adds the Module's own rules to the shared allocation dialog. refusal() checks the name's length,
 * resolves the Sub-system text and keeps the identifier found; confirmed() then hands that
 * identifier to the caller. The order matters: confirmed() relies on refusal() having accepted the
 * same input just before.
 */
#include "physical/modules/frmModifyModules.h"

#include "physical/modules/modulesStep.h"

// The base class is initialised before the members, so it receives the list before std::move takes
// it away.
frmModifyModules::frmModifyModules(QList<allocation::Location> subSystems, int nameSize, QWidget* owner)
    : allocationEditDialog(Design{QStringLiteral("frmModifyModules"), QStringLiteral("Definition of Modules"),
                                  QStringLiteral("Label1"), QStringLiteral("Module"),
                                  QStringLiteral("cmbSubSystem"), QStringLiteral("SubSystem"), true, true,
                                  4710, 1470},
                           subSystems, owner),
      m_subSystems(std::move(subSystems)), m_nameSize(nameSize) {
    lbl = QStringLiteral("Module");
}

modalEditDialog::Refusal frmModifyModules::refusal(const QString& name, const QString& listText) {
    if (m_nameSize > 0 && name.size() > m_nameSize)
        return {QStringLiteral("The name of a Module holds at most %1 characters").arg(m_nameSize)};
    const allocation::Resolution resolution = modulesStep::resolveSubSystem(m_subSystems, listText);
    switch (resolution.kind) {
    case allocation::Resolution::Kind::Location:
        // Kept in a member because confirmed() takes no arguments and would otherwise have to
        // resolve the text again.
        m_chosenId = resolution.cell.locationId;
        return {};
    case allocation::Resolution::Kind::NotAllocated:
        return {QStringLiteral("A Module must belong to a Sub-system: choose one from the list"), true};
    case allocation::Resolution::Kind::Ambiguous:
        return {QStringLiteral("More than one subsystem is named ") + listText +
                    QStringLiteral(": choose the one you mean from the list"),
                true};
    case allocation::Resolution::Kind::Unknown:
        break;
    }
    return {QStringLiteral("The subsystem ") + listText + QStringLiteral(" does not exist"), true};
}

void frmModifyModules::confirmed() {
    allocationEditDialog::confirmed();
    // Set after the base class's own handling, so the identifier that refusal() resolved is the
    // one that stands, even when the Sub-system was typed and not picked.
    allocationListed = true;
    allocationId = m_chosenId;
}
