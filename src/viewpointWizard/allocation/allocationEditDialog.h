#pragma once

#include "viewpointWizard/allocation/allocationStep.h"
#include "viewpointWizard/grid/modalEditDialog.h"

// The modal dialog of an allocation step, by the edit-dialog protocol: the element (read-only) and
// the location that it is allocated to, chosen from "not allocated" and the Viewpoint's locations or
// typed. Every entry of the list carries its location's identifier.
class allocationEditDialog : public modalEditDialog {
    Q_OBJECT
public:
    // In: the caption of the element's label ("Function", "DataStore").
    QString lbl;
    // In: the row's location as shown and its identifier (empty for no allocation).
    // Out: the text chosen or typed, and, when it is an entry of the list (allocationListed), that
    // entry's identifier (empty for "not allocated").
    QString allocation;
    QString allocationId;
    bool allocationListed = false;

    // Fills the list: "not allocated" first, then the locations in their order.
    void fillAllocationCombo();
    // The list's entry that the text is (the current entry first, so that two entries of one text
    // stay apart), or -1 for a text typed.
    int listedIndex(const QString& text) const;

protected:
    allocationEditDialog(const Design& design, QList<allocation::Location> locations, QWidget* owner);

    void fillList() override { fillAllocationCombo(); }
    QString secondMember() const override { return allocation; }
    void setSecondMember(const QString& text) override { allocation = text; }
    void membersToControls() override;
    void confirmed() override;

private:
    QList<allocation::Location> m_locations;
};
