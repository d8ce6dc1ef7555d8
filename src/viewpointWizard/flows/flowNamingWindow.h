#pragma once

#include "viewpointWizard/flows/flowNaming.h"
#include "viewpointWizard/wizard/viewpointWizardWindow.h"

#include <functional>

class QPlainTextEdit;
class listGrid;

// What a flow-naming window is: its names and texts, its kind's flows, the visit that rebuilds and
// names them, and where Back leads. The kind (ViewpointKind) also says which current Viewpoint the
// end of the wizard clears.
struct flowNamingDesign {
    QString windowName;
    QString caption; // with its trailing blank
    QString subtitle;
    QString helpTopic;
    ViewpointKind kind = ViewpointKind::Physical;
    flowNaming::FlowKind flows;
    // The current Viewpoint of the kind.
    std::function<qint64()> currentViewpoint;
    // The visit: rebuild and name the Viewpoint's flows as one change (db::Error keeps the old ones;
    // rowGone: the Viewpoint is no longer in the database).
    std::function<void(qint64 viewpoint)> refresh;
    // Shown, with the engine's number and description, when the visit fails.
    QString rebuildFailedMessage;
    QString backWindow;
};

// The last window of the Physical and Organisational wizards: every opening rebuilds and renames the
// current Viewpoint's flows and shows those whose two location names differ, by name; choosing one
// lists the Data Flows that it carries. Nothing is typed here, so the window asks nothing when it
// closes: Close and the close box end the wizard, Back moves to the step before.
class flowNamingWindow : public viewpointWizardWindow {
    Q_OBJECT
public:
    // The visit, then the window shown with the grid in focus. When the visit fails, the failure is
    // shown and the window shows the flows that are still stored, so that the wizard goes on; when
    // even those cannot be shown, or the Viewpoint is no longer in the database, the wizard ends.
    void initForm();

protected:
    explicit flowNamingWindow(flowNamingDesign design);

    void buildControls() override;
    void layOut() override;
    // Modes 0 (the close box) and 1 (Close) end the wizard without a question; 2 and 3 change nothing.
    bool queryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDataflowGrid(qint64 viewpoint);
    // The columns share the grid's viewport, what its frame and its scroll bar leave of it.
    void setColumnWidths();
    void showCarriedDataflows(int row);

    flowNamingDesign m_design;
    listGrid* m_grid = nullptr;
    QPlainTextEdit* m_txtDescr = nullptr;
    // Set while the window moves the grid's current cell itself.
    bool m_filling = false;
};
