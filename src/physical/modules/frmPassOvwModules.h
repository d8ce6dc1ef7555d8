#pragma once

#include "viewpointWizard/grid/listStepWindow.h"

// The Modules step of the Physical Viewpoint wizard: the Modules of the current Viewpoint, each a name
// in one of its Sub-systems, defined one by one in frmModifyModules, beside the tree of the elements
// that the allocation step placed in each Sub-system. OK records the first pass in the Viewpoint's
// status and moves on to the allocation to Modules, or, with no Module, straight to the Physical
// Data Flows; Back returns to the allocation to Sub-systems.
class frmPassOvwModules : public listStepWindow {
    Q_OBJECT
public:
    // The open window, or a fresh one (loaded and sized) after the last one closed.
    static frmPassOvwModules* instance();
    static QString windowName() { return QStringLiteral("frmPassOvwModules"); }

    // Whether a grid row other than exceptRow (-1 for none) shows exactly that name (case-sensitive,
    // untrimmed).
    bool ModuleAlreadyExists(const QString& name, int exceptRow) const;

private:
    frmPassOvwModules();

    QList<QStringList> readRows() override;
    void newEntry() override;
    void modifyEntry(int row) override;
    void deleteEntry(int row) override;
    void beforeFill() override;
    void submit() override;

    // Why the dialog may not take the name: a control character, or another listed Module bears it
    // (exceptRow: the row being modified, -1 for New); the empty text when it may.
    QString nameRefusal(const QString& name, int exceptRow) const;

    int m_rememberedStatus = -1;
};
