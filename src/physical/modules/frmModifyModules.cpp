/*
 * Checks the typed Module and turns the Sub-system's text into an identifier. On OK, accepts tests
 * the name's length and then resolves the text through modulesStep, explaining each refusal in a
 * message. A found identifier waits in m_chosenId until confirmed hands it to the caller in
 * allocationId.
 */
#include "physical/modules/frmModifyModules.h"

#include "physical/modules/modulesStep.h"
#include "platform/ports.h"

// The base is initialised before the members, so it receives the list while it is still whole; the
// move into m_subSystems comes after.
frmModifyModules::frmModifyModules(QList<allocation::Location> subSystems, int nameSize, QWidget* owner)
    : allocationEditDialog(Design{QStringLiteral("frmModifyModules"), QStringLiteral("Definition of Modules"),
                                  QStringLiteral("Label1"), QStringLiteral("Module"),
                                  QStringLiteral("cmbSubSystem"), QStringLiteral("SubSystem"), true, true,
                                  4710, 1470},
                           subSystems, owner),
      m_subSystems(std::move(subSystems)), m_nameSize(nameSize) {
    lbl = QStringLiteral("Module");
}

bool frmModifyModules::accepts(const QString& name, const QString& listText) {
    // The bound itself is allowed: with a size of 50, a name of 50 characters passes and one of 51
    // is refused.
    if (m_nameSize > 0 && name.size() > m_nameSize) {
        ports::message(QStringLiteral("The name of a Module holds at most %1 characters").arg(m_nameSize),
                       ports::Buttons::Ok, ports::Icon::Exclamation);
        return false;
    }
    const allocation::Resolution resolution = modulesStep::resolveSubSystem(m_subSystems, listText);
    switch (resolution.kind) {
    case allocation::Resolution::Kind::Location:
        // Kept aside because accepts runs before the dialog's members are written.
        m_chosenId = resolution.cell.locationId;
        return true;
    case allocation::Resolution::Kind::NotAllocated:
        ports::message(QStringLiteral("A Module must belong to a Sub-system: choose one from the list"),
                       ports::Buttons::Ok, ports::Icon::Exclamation);
        return false;
    case allocation::Resolution::Kind::Ambiguous:
        ports::message(QStringLiteral("More than one subsystem is named ") + listText +
                           QStringLiteral(": choose the one you mean from the list"),
                       ports::Buttons::Ok, ports::Icon::Exclamation);
        return false;
    case allocation::Resolution::Kind::Unknown:
        break;
    }
    ports::message(QStringLiteral("The subsystem ") + listText + QStringLiteral(" does not exist"),
                   ports::Buttons::Ok, ports::Icon::Exclamation);
    return false;
}

void frmModifyModules::confirmed() {
    // The base goes first, so that the identifier resolved in accepts is what remains, whatever
    // the base has set. Both calls belong to the same OK, so m_chosenId matches the copied texts.
    allocationEditDialog::confirmed();
    allocationListed = true;
    allocationId = m_chosenId;
}
