#pragma once

#include "viewpointWizard/grid/listGridTable.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"
#include "platform/ports.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QLabel;
class QPushButton;
class elementTreeView;
class listGrid;

// What a list step window is: its names and texts, its grid's column table, and where OK leads.
struct listStepDesign {
    QString windowName;
    QString caption;
    QString subtitle;
    QString helpTopic;
    ViewpointKind kind = ViewpointKind::Physical;
    QString gridName;
    listGridTable::Table grid;
    // OK's refusal while the grid holds no row ("No Subsystems created").
    QString nothingCreatedMessage;
    QString nextWindow;
    // The Modules step's shape, where treeQuery is set: a Back button to backWindow, and beside the
    // grid the tree of the elements under the current Physical Viewpoint's Sub-systems (the stored
    // query's rows, under the label treeLabel), the description box under both; the tree has the
    // focus when the window opens.
    QString backWindow;
    QString treeQuery;
    QString treeLabel;
};

// The window of a list step of the Physical and Organisational wizards (Sub-systems, Organisations):
// the list grid with Modify, New and Delete beside it, OK and Quit. Every change is written at once
// and the grid is filled again from the database after it. A step gives its design and its rows and
// writes; the grid rules, the keys, the sizing, the layout, the hand-over and the quit rule are here.
class listStepWindow : public viewpointWizardWindow {
    Q_OBJECT
public:
    // Fills the grid afresh from the database and shows the window, the focus on the grid.
    void initForm();

protected:
    explicit listStepWindow(listStepDesign design);

    // The rows of the grid, the cells in the column table's order.
    virtual QList<QStringList> readRows() = 0;
    // New (the button or Insert), Modify and Delete (after the grid's checks) on a grid row.
    virtual void newEntry() = 0;
    virtual void modifyEntry(int row) = 0;
    virtual void deleteEntry(int row) = 0;

    listGrid* grid() const { return m_grid; }
    // The grid filled again from the database.
    void refreshGrid();
    // One write of an entry (writeStep), then the grid filled again, unless the write ended the wizard.
    void writeEntry(const std::function<void()>& write);
    // The write of a changed row: once it has succeeded, the row's cells (column, text) show the new
    // texts; then the grid is filled again, unless the write ended the wizard.
    void writeRow(int row, const QList<std::pair<int, QString>>& cells, const std::function<void()>& write);
    // Delete: the question, with that icon; on Yes the removal (writeStep: the logic makes sure of the
    // Viewpoint), then the grid filled again.
    void deleteAsked(const QString& question, ports::Icon icon, const std::function<void()>& remove);

    // At the opening, once exitMode is 0 and before tree and grid are filled.
    virtual void beforeFill() {}
    // OK: by default, the refusal while the grid holds no row, else the move to nextWindow.
    virtual void submit();

    void buildControls() override;
    void layOut() override;

private:
    bool hasTree() const { return !m_design.treeQuery.isEmpty(); }
    void afterChange(bool written);
    void onModify();
    void onNew();
    void onDelete();
    void onOk();
    void onHelp();

    listStepDesign m_design;
    QLabel* m_lblSubTitle = nullptr;
    listGrid* m_grid = nullptr;
    elementTreeView* m_tree = nullptr;
};
