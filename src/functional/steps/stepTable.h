#pragma once

#include <QList>
#include <QString>

// The six selection steps of the Functional Viewpoint wizard share one window design; what tells
// them apart is this table: identity and layout values (part A) and the flow between the steps
// (part B). A step's window and logic read their values from here and nowhere else.
namespace functional {

enum class StepId { UserNeeds, Functions, DataFlows, DataStores, AdditionalDataFlows, TerminatorsActors };

// The offered side is a tree with a check box on every node, or a check-box list.
enum class OfferedKind { Tree, List };

// The box under the description box, in the steps that have one.
enum class SecondBox { None, Direction, UserNeeds };

// When the status that decides the raise in OK is read.
enum class StatusReading { AtOk, AtOpening };

// A step's own check in OK, made before the unmoved-ticks warning.
enum class OkCheck {
    None,
    RefuseEmptyChosen, // an empty chosen side: the message (OK button), and OK ends there
    AskOnEmptyChosen,  // an empty chosen side: the question (Yes/No); No ends OK there
};

struct StepDefinition {
    StepId id;
    QString windowName;
    OfferedKind offered;
    // The subtitle; steps whose subtitle changes once the Viewpoint has passed the last step give
    // the later one too (empty otherwise).
    QString subtitle;
    QString subtitleFromStatus7;
    QString helpTopic;
    int minimumWidth;  // twips
    int minimumHeight; // twips; also the height threshold of the resize rule

    // Flow.
    int statusValue;
    StatusReading statusReading;
    OkCheck okCheck;
    QString okCheckText;
    bool hasBackButton;
    QString okOpens;   // window name
    QString backOpens; // window name; empty without a Back button

    // Captions over the two sides (a step may change the offered one as it opens).
    QString offeredCaption; // Label1
    QString chosenCaption;  // Label2

    // Window details shared by the layout.
    SecondBox secondBox;
    QString secondBoxCaption; // Label4
    int descriptionHeight;    // txtDescr, twips
    int secondBoxHeight;      // twips; 0 without a second box
    int subtitleHeight;       // lblSubTitle, twips
    bool selectButtonsHaveAccelerators;
    bool hasOfferedSelectButtons; // btnSelOrig and btnClrOrig
    bool hidesWhileFilling;       // the Data Stores step fills its window while it is shown
};

const StepDefinition& stepDefinition(StepId id);
const QList<StepDefinition>& stepDefinitions();

// The subtitle that the step shows for a Viewpoint with this status.
QString subtitleFor(const StepDefinition& step, int status);

// Captions shared by every step.
namespace captions {
inline const QString windowTitle = QStringLiteral("Sub-set Functional Viewpoint");
inline const QString add = QStringLiteral("&Add   >>");
inline const QString remove = QStringLiteral("<<  &Remove");
inline const QString ok = QStringLiteral("&OK");
inline const QString back = QStringLiteral("Back");
inline const QString quit = QStringLiteral("&Quit");
inline const QString help = QStringLiteral("?");
inline const QString description = QStringLiteral("Description:");
QString selectAll(const StepDefinition& step);
QString clearSelection(const StepDefinition& step);
} // namespace captions

// The names of the windows that the flow names but that are not selection steps.
inline const QString checkWindowName = QStringLiteral("frmFassOverviewErrors");

} // namespace functional
