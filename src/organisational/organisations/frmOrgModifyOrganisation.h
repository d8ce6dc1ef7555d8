#pragma once

#include "viewpointWizard/grid/modalEditDialog.h"

#include <QStringList>

// The modal dialog in which one Organisation is typed (New) or changed (Modify): its name and its
// additional comments, picked from the comments in use or typed; only the name is needed.
class frmOrgModifyOrganisation : public modalEditDialog {
    Q_OBJECT
public:
    // The comments that CaricaCmb lists: an empty entry and the Viewpoint's others.
    frmOrgModifyOrganisation(QStringList comments, QWidget* owner);

    QString additionalComments;

    // Fills cmbAdditionalComments.
    void CaricaCmb();

protected:
    void fillList() override { CaricaCmb(); }
    QString secondMember() const override { return additionalComments; }
    void setSecondMember(const QString& text) override { additionalComments = text; }

private:
    QStringList m_comments;
};
