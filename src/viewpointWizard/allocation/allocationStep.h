#pragma once

#include "viewpointWizard/wizard/viewpointWrite.h"

#include <QHash>
#include <QList>
#include <QString>
#include <Qt>

#include <optional>

// The allocation of the Functions and Data Stores of a base Functional Viewpoint to the locations of
// a Physical or Organisational Viewpoint (Sub-systems, Organisations), without a window: the rows of
// the two allocation grids, the list of locations, the one write of a change, and the copy buffer's
// keys. Every row and every list entry carries the identifiers it stands for, so that two locations
// of one name are told apart and a location named "not allocated" is never taken for no allocation.
namespace allocation {

// No allocation, in grid cells, in the dialog's list and in the copy buffer; never stored.
inline const QString notAllocated = QStringLiteral("not allocated");

enum class ElementKind { Function, Datastore };

// Where the allocations of one kind of Viewpoint live.
struct Target {
    QString relationTable; // RelationSubsystemElement
    QString locationKey;   // subsystemID, the key of a location in both tables
    QString locationTable; // SubSystem
    QString viewpointKey;  // physicalSystemID, the location's Viewpoint
    QString detailField;   // location: shown beside a name that two locations share
    QString detailCaption; // "location": what "(no ...)" names when that detail is empty
    // The Viewpoint's row, of its number and name (viewpointWrite::physical).
    viewpointWrite::Viewpoint (*viewpointOf)(qint64 id, const QString& name) = nullptr;
    QString locationNoun; // "subsystem": a location in the messages
};
// The Sub-systems of a Physical Viewpoint.
Target subSystems();

// The messages of a write that did not store (rowGone). "%1" is the Viewpoint's kind, "%2" its name.
inline const QString viewpointGoneMessage = QStringLiteral(
    "The %1 Viewpoint \"%2\" is no longer in the database (it may have been deleted in another "
    "window of the program), so the allocation has not been saved.");
// "%1" the kind of location ("subsystem"), "%2" its name.
inline const QString locationGoneMessage =
    QStringLiteral("The %1 \"%2\" is no longer in the database (it may have been deleted in another window "
                   "of the program), so the allocation has not been saved.");
// Followed by a line break and the engine's number and description.
inline const QString storeFailedMessage = QStringLiteral(
    "The allocation could not be saved; the grid and the database keep the allocation they had.");

struct Location {
    QString id;
    QString name;
    QString detail;
    // The text shown for it: the name, with the detail beside it when another location of the
    // Viewpoint bears the same name or the name is the literal "not allocated".
    QString label;
};

// A grid cell: the location it shows, or none.
struct Cell {
    QString locationId;
    QString label = notAllocated;

    bool allocated() const { return !locationId.isEmpty(); }
    bool operator==(const Cell&) const = default;
};

struct ElementRow {
    QString elementId; // as stored
    QString shownId;   // as the grid shows it
    Cell cell;
    // Where a step's locations come in groups (the Modules of a Sub-system), the group's identifier,
    // in which the row's location must be; empty otherwise.
    QString group;
};

// Rows in the order of their sort texts (compared by character code); rows of one text keep the order
// in which they were read.
struct KeyedRow {
    QString key;
    ElementRow row;
};
QList<ElementRow> inKeyOrder(QList<KeyedRow> keyed);

// What a text typed in the allocation dialog names.
struct Resolution {
    enum class Kind { Location, NotAllocated, Unknown, Ambiguous };
    Kind kind = Kind::Unknown;
    Cell cell;
};

class AllocationStep {
public:
    // The step of a Viewpoint (its number) on its base Functional Viewpoint; the locations are read.
    AllocationStep(Target target, qint64 viewpointId, QString baseViewpointId);
    virtual ~AllocationStep() = default;

    const Target& target() const { return m_target; }
    qint64 viewpointId() const { return m_viewpointId; }
    const QString& baseViewpointId() const { return m_baseViewpointId; }
    // The Viewpoint's row, with the name it had when the step was made.
    viewpointWrite::Viewpoint viewpoint() const;

    // Reads the Viewpoint's locations again, by name.
    void readLocations();
    const QList<Location>& locations() const { return m_locations; }
    // Whether the Viewpoint has a location, as the database holds it now.
    bool hasLocations() const;
    // Whether every Function and Data Store of the base Viewpoint is allocated to a location of the
    // Viewpoint, as the database holds it now.
    bool allElementsAllocated() const;
    // The cell of a location of the Viewpoint; no allocation for an empty or unknown identifier.
    Cell cellOf(const QString& locationId) const;

    // One row per (element, location) pair of the Viewpoint and one per element without any, for the
    // base Viewpoint's Functions or Data Stores, in the grids' order: the identifier's dot-separated
    // parts filled with "0" to three characters (a Data Store's "D" counted in its first part), the
    // copy's "/" tail after them, then a TAB and the location's label, in character-code order.
    QList<ElementRow> rows(ElementKind kind) const;

    // What a text typed in the dialog names: the label of one location (exactly as listed), the
    // literal, or else the name of one location of the Viewpoint as the database compares names.
    Resolution resolve(const QString& typed) const;

    // Writes one change of an element's allocation, in one transaction: the pair (element, old) moves
    // to (element, new); a first allocation (old empty) adds the pair; an empty new removes the old
    // pair; the element's other pairs stay. Storing a pair that is there already changes nothing
    // (when a move meets it, the old pair goes, so that the element keeps one pair with the new
    // location). Inside the transaction the Viewpoint, and a new location as one of the Viewpoint's,
    // must still be in the database; when either has gone nothing is written and rowGone says which
    // (viewpointGoneMessage, What::Viewpoint; locationGoneMessage, What::Row). A refusal of the engine
    // (a lock held past the busy timeout, a full disk) comes out as db::Error with nothing written.
    void store(const QString& elementId, const QString& newLocationId, const QString& oldLocationId) const;

    // The description box's text for an element: "id: name - description" (a Data Store's identifier
    // with a capital "D"); the empty text when there is no such element.
    static QString description(ElementKind kind, const QString& elementId);

    // What a step whose locations come in groups (the Modules of a Sub-system) makes different; by
    // default there are no groups.

    // Every row of a step that shows all its rows in one grid, in that grid's order; by default the
    // Functions' rows, then the Data Stores'.
    virtual QList<ElementRow> allRows() const;
    // The locations that the dialog offers for a row.
    virtual QList<Location> locationsFor(const ElementRow& row) const;
    // What a text typed in the dialog names for a row.
    virtual Resolution resolveFor(const ElementRow& row, const QString& typed) const;
    // Whether the row's element may be stored with that location (an empty one removes the pair);
    // refused stores are shown by the window and write nothing.
    virtual bool canStore(const ElementRow& row, const QString& newLocationId) const;
    // Whether Cut on a row without a location fills the copy buffer with no allocation.
    virtual bool cutsUnallocatedRows() const { return true; }

private:
    Target m_target;
    qint64 m_viewpointId;
    QString m_baseViewpointId;
    QString m_viewpointName;
    QList<Location> m_locations;
    // The index in m_locations of each location's identifier (the first, should two share one).
    QHash<QString, qsizetype> m_locationIndex;
    // The label that each location showed when it was last read, kept once it has gone, so that a
    // message about it names it as the user saw it rather than by its identifier.
    QHash<QString, QString> m_shownLabels;
};

// Whether every row of a grid is allocated (the OK test of the allocation to Modules, which reads its
// grid).
bool allAllocated(const QList<Cell>& cells);

// The keys of an allocation grid, on their release: Ctrl means Ctrl alone; Enter and Delete are
// taken whatever the modifiers.
enum class Key { None, Copy, Cut, Paste, Delete, Modify };
Key keyFor(int qtKey, Qt::KeyboardModifiers modifiers);

// One buffer for both grids of a window; empty whenever the window loads.
struct CopyBuffer {
    std::optional<Cell> cell;
};

// What a key did to the row: its new cell, if it changed, and whether Modify is to run.
struct KeyOutcome {
    std::optional<Cell> cell;
    bool modify = false;
    // A paste that the step refused (canStore): nothing was written, the cell keeps its text.
    bool refused = false;
};

// The key's effect on an element row: Copy fills the buffer; Paste stores the buffer's location
// (nothing while the buffer is empty); Cut fills the buffer and removes the pair; Delete removes the
// pair; Enter asks for Modify. The write comes first: when it fails (db::Error, rowGone among them),
// neither the buffer nor the cell changes.
KeyOutcome applyKey(const AllocationStep& step, Key key, const QString& elementId, const Cell& cell,
                    CopyBuffer& buffer);
// The same on a row of its group: a paste of the location that the row has already writes nothing;
// a paste that canStore refuses writes nothing and is reported; Cut on a row without a location does
// nothing where the step does not cut such rows.
KeyOutcome applyKey(const AllocationStep& step, Key key, const ElementRow& row, CopyBuffer& buffer);

} // namespace allocation
