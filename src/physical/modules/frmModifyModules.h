#pragma once

#include "viewpointWizard/allocation/allocationEditDialog.h"

// The modal dialog in which one Module is typed (New) or changed (Modify): its name and the
// Sub-system of the current Physical Viewpoint that it belongs to, picked from the list or typed.
// OK refuses, with a message and the dialog left open, a name longer than Module.name holds and a
// Sub-system text that names no one Sub-system of the Viewpoint ("not allocated" among them).
class frmModifyModules : public allocationEditDialog {
    Q_OBJECT
public:
    // nameSize: the most characters of a name, 0 for no bound.
    frmModifyModules(QList<allocation::Location> subSystems, int nameSize, QWidget* owner);

    // The Sub-system's name (in: the row's, out: as chosen or typed); allocationId carries its
    // identifier both ways.
    QString& subsystem = allocation;

    // Fills cmbSubSystem: "not allocated" first, then the Viewpoint's Sub-systems by name.
    void CaricaCmb() { fillAllocationCombo(); }

protected:
    void fillList() override { CaricaCmb(); }
    Refusal refusal(const QString& name, const QString& listText) override;
    void confirmed() override;

private:
    QList<allocation::Location> m_subSystems;
    int m_nameSize;
    QString m_chosenId;
};
