/*
 * Holds the fixed differences between the six selection steps as one table row per step, so that
 * shared window and layout code can be driven by data. okOpens and backOpens link the rows by
 * window name into a chain that runs from frmFassSelUN to frmFassSelTerminsActors and then on to
 * checkWindowName. stepDefinitions builds the table once, stepDefinition finds a row in it by id,
 * and subtitleFor and the two captions functions turn a row's fields into text to show.
 */
#include "functional/steps/stepTable.h"

#include <stdexcept>

namespace functional {

namespace {

// Designated initializers must follow the order in which the struct declares its fields, and a
// field left out silently takes its default. Up to the last row, each okOpens repeats the
// windowName of the next row, and each filled backOpens that of the row before, so renaming a
// window can mean changing three rows.
QList<StepDefinition> buildTable() {
    const QString direction = QStringLiteral("Data Flow direction:");
    QList<StepDefinition> table;
    // The chain starts here, so there is no back button and backOpens is empty; it is also the
    // only row with StatusReading::AtOk. At the minimum size layOutStep gives the sides 6690 - 350
    // - 1575 - 280 - 600 = 3885 twips, less the heights of Label1 and Label3.
    table.append({
        .id = StepId::UserNeeds,
        .windowName = QStringLiteral("frmFassSelUN"),
        .offered = OfferedKind::Tree,
        .subtitle = QStringLiteral(" Selection of User Needs"),
        .subtitleFromStatus7 = QString(),
        .helpTopic = QStringLiteral("f_un"),
        .minimumWidth = 11925,
        .minimumHeight = 7200,
        .statusValue = 2,
        .statusReading = StatusReading::AtOk,
        .okCheck = OkCheck::None,
        .okCheckText = QString(),
        .hasBackButton = false,
        .okOpens = QStringLiteral("frmFassSelectionFunctions"),
        .backOpens = QString(),
        .offeredCaption = QStringLiteral("User Needs:"),
        .chosenCaption = QStringLiteral("...selected User Needs"),
        .secondBox = SecondBox::None,
        .secondBoxCaption = QString(),
        .descriptionHeight = 1575,
        .secondBoxHeight = 0,
        .subtitleHeight = 280,
        .selectButtonsHaveAccelerators = true,
        .hasOfferedSelectButtons = false,
        .hidesWhileFilling = true,
    });
    // Two boxes of 1192 share the lower part. At the minimum size they leave the sides 6690 - 350
    // - 1192 - 280 - 1192 - 800 = 2876 twips, less three labels, which is less than in the other
    // rows; higher boxes here come straight off the lists.
    table.append({
        .id = StepId::Functions,
        .windowName = QStringLiteral("frmFassSelectionFunctions"),
        .offered = OfferedKind::Tree,
        .subtitle = QStringLiteral(" Selection of low level Functions"),
        .subtitleFromStatus7 = QString(),
        .helpTopic = QStringLiteral("f_f"),
        .minimumWidth = 11925,
        .minimumHeight = 7200,
        .statusValue = 3,
        .statusReading = StatusReading::AtOpening,
        .okCheck = OkCheck::None,
        .okCheckText = QString(),
        .hasBackButton = true,
        .okOpens = QStringLiteral("frmFassSelDataFlows"),
        .backOpens = QStringLiteral("frmFassSelUN"),
        // The step chooses between this caption and the one for chosen User Needs as it opens.
        .offeredCaption = QStringLiteral("Low Level Functions"),
        .chosenCaption = QStringLiteral("...selected Functions"),
        .secondBox = SecondBox::UserNeeds,
        .secondBoxCaption = QStringLiteral("User Need Satisfied (previously selected are highlighted):"),
        .descriptionHeight = 1192,
        .secondBoxHeight = 1192,
        .subtitleHeight = 280,
        .selectButtonsHaveAccelerators = true,
        .hasOfferedSelectButtons = false,
        .hidesWhileFilling = true,
    });
    // The second box is the single-line txtDirection, so 375 twips are enough for it. okCheckText
    // is filled only in this row and the last, the two whose okCheck is not None.
    table.append({
        .id = StepId::DataFlows,
        .windowName = QStringLiteral("frmFassSelDataFlows"),
        .offered = OfferedKind::List,
        .subtitle = QStringLiteral(" Selection of Data Flows related to selected Functions"),
        .subtitleFromStatus7 = QString(),
        .helpTopic = QStringLiteral("f_df"),
        .minimumWidth = 11925,
        .minimumHeight = 7200,
        .statusValue = 4,
        .statusReading = StatusReading::AtOpening,
        .okCheck = OkCheck::RefuseEmptyChosen,
        .okCheckText = QStringLiteral("No Data Flows selected"),
        .hasBackButton = true,
        .okOpens = QStringLiteral("frmFassSelDataStores"),
        .backOpens = QStringLiteral("frmFassSelectionFunctions"),
        .offeredCaption = QStringLiteral("Available Data Flows:"),
        .chosenCaption = QStringLiteral("...selected Data Flows:"),
        .secondBox = SecondBox::Direction,
        .secondBoxCaption = direction,
        .descriptionHeight = 1455,
        .secondBoxHeight = 375,
        .subtitleHeight = 280,
        .selectButtonsHaveAccelerators = false,
        .hasOfferedSelectButtons = true,
        .hidesWhileFilling = true,
    });
    // This row and the last have a subtitleFromStatus7, which drops the mention of Data Flows, and
    // a lower minimumHeight. At 6500 the sides get 5990 - 350 - 1455 - 280 - 600 = 3305 twips,
    // less two labels. It is the only row with hidesWhileFilling false.
    table.append({
        .id = StepId::DataStores,
        .windowName = QStringLiteral("frmFassSelDataStores"),
        .offered = OfferedKind::List,
        .subtitle = QStringLiteral(" Selection of Data Stores related to selected Data Flows"),
        .subtitleFromStatus7 = QStringLiteral(" Selection of Data Stores"),
        .helpTopic = QStringLiteral("f_ds"),
        .minimumWidth = 11925,
        .minimumHeight = 6500,
        .statusValue = 5,
        .statusReading = StatusReading::AtOpening,
        .okCheck = OkCheck::None,
        .okCheckText = QString(),
        .hasBackButton = true,
        .okOpens = QStringLiteral("frmFassAdditionDF"),
        .backOpens = QStringLiteral("frmFassSelDataFlows"),
        .offeredCaption = QStringLiteral("Available Data Stores:"),
        .chosenCaption = QStringLiteral("...selected Data Stores:"),
        .secondBox = SecondBox::None,
        .secondBoxCaption = QString(),
        .descriptionHeight = 1455,
        .secondBoxHeight = 0,
        .subtitleHeight = 280,
        .selectButtonsHaveAccelerators = false,
        .hasOfferedSelectButtons = true,
        .hidesWhileFilling = false,
    });
    // Data Flows are offered a second time here, after the Data Stores, so windowName, helpTopic
    // and statusValue differ from the DataFlows row while the box heights and the direction
    // caption are the same.
    table.append({
        .id = StepId::AdditionalDataFlows,
        .windowName = QStringLiteral("frmFassAdditionDF"),
        .offered = OfferedKind::List,
        .subtitle = QStringLiteral(" Selection of Data Flows related to selected Data Stores"),
        .subtitleFromStatus7 = QString(),
        .helpTopic = QStringLiteral("f_df4ds"),
        .minimumWidth = 11925,
        .minimumHeight = 7200,
        .statusValue = 6,
        .statusReading = StatusReading::AtOpening,
        .okCheck = OkCheck::None,
        .okCheckText = QString(),
        .hasBackButton = true,
        .okOpens = QStringLiteral("frmFassSelTerminsActors"),
        .backOpens = QStringLiteral("frmFassSelDataStores"),
        .offeredCaption = QStringLiteral("Available Data Flows:"),
        .chosenCaption = QStringLiteral("...extra Data Flows Added:"),
        .secondBox = SecondBox::Direction,
        .secondBoxCaption = direction,
        .descriptionHeight = 1455,
        .secondBoxHeight = 375,
        .subtitleHeight = 280,
        .selectButtonsHaveAccelerators = true,
        .hasOfferedSelectButtons = true,
        .hidesWhileFilling = true,
    });
    // The chain ends here: okOpens is the constant checkWindowName, not the windowName of a row.
    // The subtitle height of 255 puts Label1 at 375 instead of 400, and what lies below it moves
    // up as well.
    table.append({
        .id = StepId::TerminatorsActors,
        .windowName = QStringLiteral("frmFassSelTerminsActors"),
        .offered = OfferedKind::Tree,
        .subtitle = QStringLiteral(" Selection of Terminators/Actors related to selected Data Flows"),
        .subtitleFromStatus7 = QStringLiteral(" Selection of Terminators/Actors"),
        .helpTopic = QStringLiteral("f_ta"),
        .minimumWidth = 11925,
        .minimumHeight = 6500,
        .statusValue = 7,
        .statusReading = StatusReading::AtOpening,
        .okCheck = OkCheck::AskOnEmptyChosen,
        .okCheckText =
            QStringLiteral("You do not have any Terminators or Actors in your Functional Viewpoint\n"
                           "OK to continue?"),
        .hasBackButton = true,
        .okOpens = checkWindowName,
        .backOpens = QStringLiteral("frmFassAdditionDF"),
        .offeredCaption = QStringLiteral("Available Terminators/Actors..."),
        .chosenCaption = QStringLiteral("...selected Terminators/Actors"),
        .secondBox = SecondBox::None,
        .secondBoxCaption = QString(),
        .descriptionHeight = 1575,
        .secondBoxHeight = 0,
        .subtitleHeight = 255,
        .selectButtonsHaveAccelerators = true,
        .hasOfferedSelectButtons = true,
        .hidesWhileFilling = true,
    });
    return table;
}

} // namespace

// Built on the first call and kept until the program ends, so references to its rows stay valid
// and may be held by callers.
const QList<StepDefinition>& stepDefinitions() {
    static const QList<StepDefinition> table = buildTable();
    return table;
}

// Returns a reference into the shared table, not a copy. An id without a row throws, so a new
// StepId needs its row in buildTable before anything looks it up.
const StepDefinition& stepDefinition(StepId id) {
    for (const StepDefinition& step : stepDefinitions()) {
        if (step.id == id)
            return step;
    }
    throw std::out_of_range("unknown selection step");
}

// The second subtitle counts only where the row has one: the DataStores row gives its long
// subtitle at status 6 and " Selection of Data Stores" from 7 on, while the Functions row gives
// the same text at any status.
QString subtitleFor(const StepDefinition& step, int status) {
    if (!step.subtitleFromStatus7.isEmpty() && status >= 7)
        return step.subtitleFromStatus7;
    return step.subtitle;
}

namespace captions {

// In a Qt button text the ampersand makes the next letter the shortcut, here Alt+S. One flag
// governs this caption and clearSelection, so a step has both shortcuts or neither.
QString selectAll(const StepDefinition& step) {
    return step.selectButtonsHaveAccelerators ? QStringLiteral("&Select all") : QStringLiteral("Select all");
}

QString clearSelection(const StepDefinition& step) {
    return step.selectButtonsHaveAccelerators ? QStringLiteral("&Clear selection")
                                              : QStringLiteral("Clear selection");
}

} // namespace captions

} // namespace functional
