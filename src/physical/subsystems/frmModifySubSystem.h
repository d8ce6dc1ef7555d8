#pragma once

#include "viewpointWizard/grid/modalEditDialog.h"

#include <QStringList>

// The modal dialog in which one Sub-system is typed (New) or changed (Modify): its name and its
// location, picked from the locations in use or typed.
class frmModifySubSystem : public modalEditDialog {
    Q_OBJECT
public:
    // The locations that CaricaCmb lists: "undefined" and the Viewpoint's others.
    frmModifySubSystem(QStringList locations, QWidget* owner);

    QString location;

    // Fills cmbLocation.
    void CaricaCmb();

protected:
    void fillList() override { CaricaCmb(); }
    QString secondMember() const override { return location; }
    void setSecondMember(const QString& text) override { location = text; }

private:
    QStringList m_locations;
};
