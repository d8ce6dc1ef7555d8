/*
 * Keeps a location's text and its identifier in step: the identifiers travel as item data of the
 * list, membersToControls uses them to find the row's entry, and confirmed derives the identifier
 * again from the final text.
 */
#include "viewpointWizard/allocation/allocationEditDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

allocationEditDialog::allocationEditDialog(const Design& design, QList<allocation::Location> locations,
                                           QWidget* owner)
    : modalEditDialog(design, owner), m_locations(std::move(locations)) {}

void allocationEditDialog::fillAllocationCombo() {
    QComboBox* list = listBox();
    list->clear();
    list->addItem(allocation::notAllocated, QString());
    for (const allocation::Location& location : std::as_const(m_locations))
        list->addItem(location.label, location.id);
}

void allocationEditDialog::membersToControls() {
    nameLabel()->setText(lbl);
    nameBox()->setText(nome);
    QComboBox* list = listBox();
    // The row's own entry, found by its identifier, so that two entries of one text stay apart.
    int index = -1;
    for (int i = 0; i < list->count() && index < 0; ++i) {
        if (list->itemText(i) == allocation && list->itemData(i).toString() == allocationId)
            index = i;
    }
    if (index >= 0)
        list->setCurrentIndex(index);
    else
        list->setEditText(allocation);
}

int allocationEditDialog::listedIndex(const QString& text) const {
    const QComboBox* list = listBox();
    // Typing in an editable combo box can leave currentIndex on the old entry, so its text is
    // compared too. With "Depot" at 1 and 2 and the second one current, this returns 2, where
    // findText would return 1.
    const int index = list->currentIndex();
    if (index >= 0 && list->itemText(index) == text)
        return index;
    return list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void allocationEditDialog::confirmed() {
    const QComboBox* list = listBox();
    const int index = listedIndex(allocation);
    allocationListed = index >= 0;
    allocationId = allocationListed ? list->itemData(index).toString() : QString();
}
