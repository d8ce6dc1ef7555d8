#include "viewpointWizard/duplicates/duplicateCopy.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/tools.h"
#include "data/viewpointRow.h"
#include "viewpointWizard/grid/storedText.h"

#include <QPair>

namespace duplicateCopy {

namespace {

using sharedVars::database;

struct ElementSource {
    QString table;          // Function
    QString idField;        // functionID
    QString selectionTable; // RelationArchitectureFunction
    tools::DottedVariant order;
};

ElementSource sourceOf(ElementKind kind) {
    if (kind == ElementKind::Function)
        return {QStringLiteral("Function"), QStringLiteral("functionID"),
                QStringLiteral("RelationArchitectureFunction"), tools::DottedVariant::Functions};
    return {QStringLiteral("Datastore"), QStringLiteral("datastoreID"),
            QStringLiteral("RelationArchitectureDatastore"), tools::DottedVariant::DatastoresWithLetter};
}

// The columns besides the element's own that hold an element's identifier once it is copied: its
// selection, the User Needs a Function serves, both ends of a Data Flow, and the allocations of
// both kinds of Viewpoint.
QList<QPair<QString, QString>> identifierColumns(ElementKind kind) {
    const ElementSource source = sourceOf(kind);
    QList<QPair<QString, QString>> columns{{source.table, source.idField},
                                           {source.selectionTable, source.idField}};
    if (kind == ElementKind::Function)
        columns.append({QStringLiteral("RelationUserNeedFunction"), QStringLiteral("functionID")});
    columns.append({{QStringLiteral("Dataflow"), QStringLiteral("parentID")},
                    {QStringLiteral("Dataflow"), QStringLiteral("targetID")},
                    {QStringLiteral("RelationSubsystemElement"), QStringLiteral("elementID")},
                    {QStringLiteral("RelationModuleElement"), QStringLiteral("elementID")},
                    {QStringLiteral("RelationOrganisationElement"), QStringLiteral("elementID")}});
    return columns;
}

// Characters as the engine counts them in its length limits, and the defined size of a text column
// (0 for no limit), as every stored text is measured.
using storedText::characters;
int fieldSize(const QString& table, const QString& field) {
    return storedText::columnSize(table, field);
}

// The smallest of the sizes of the columns that must hold a copy's identifier; 0 when none limits it.
int identifierSize(ElementKind kind) {
    int smallest = 0;
    for (const auto& [table, field] : identifierColumns(kind)) {
        const int size = fieldSize(table, field);
        if (size > 0 && (smallest == 0 || size < smallest))
            smallest = size;
    }
    return smallest;
}

// Whether name + "/" + suffix is longer than a column of that size (0: no limit).
bool tooLong(const QString& name, const QString& suffix, int size) {
    return size > 0 && characters(name) + 1 + characters(suffix) > size;
}

int roomFor(const QString& name, int size) {
    return size - characters(name) - 1;
}

ElementCopy notCopied(ElementCopy::Outcome outcome, int room = 0) {
    ElementCopy copy;
    copy.outcome = outcome;
    copy.room = room;
    return copy;
}

// An end's identifier with "/" and the suffix; no end stays no end.
QVariant suffixed(const QVariant& end, const QString& suffix) {
    return end.isNull() ? QVariant() : QVariant(copyIdOf(end.toString(), suffix));
}

bool exists(const QString& sql, const QVariantList& params) {
    return database().scalar(sql, params).isValid();
}

// The test that finds a related Data Flow and the one that re-points its ends are the same: an end
// of the element's kind whose identifier the database takes for the element's.
const QString kParentIsElement = QStringLiteral("(parentType = ? AND parentID = ?)");
const QString kTargetIsElement = QStringLiteral("(targetType = ? AND targetID = ?)");

// Inserts a selection row of the base Viewpoint, unless that pair is there already.
void addToBaseViewpoint(const QString& table, const QString& field, const QString& baseViewpointId,
                        const QVariant& element) {
    const QString sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (architectureSubsetID, ") +
                        field + QStringLiteral(") SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM ") + table +
                        QStringLiteral(" WHERE architectureSubsetID = ? AND ") + field +
                        QStringLiteral(" = ?)");
    database().execute(sql, {baseViewpointId, element, baseViewpointId, element});
}

// Inside the copy's transaction: rowGone unless the Viewpoint that the copy is made for, and its
// base, are still in the database.
void requireViewpoints(const QString& baseViewpointId, const Owner& owner) {
    const QString gone = viewpointGoneMessage.arg(owner.kind(), owner.name);
    if (!viewpointRow::exists(viewpointRow::Kind::Functional, baseViewpointId))
        throw rowGone(rowGone::What::Viewpoint, gone);
    viewpointWrite::require(owner, gone);
}

} // namespace

QString elementTypeOf(ElementKind kind) {
    return kind == ElementKind::Function ? QStringLiteral("F") : QStringLiteral("D");
}

QList<ListedElement> elements(ElementKind kind, const QString& baseViewpointId) {
    const ElementSource source = sourceOf(kind);
    QList<tools::DottedEntry> entries;
    db::Recordset rs = database().openRecordset(QStringLiteral("SELECT ") + source.idField +
                                                    QStringLiteral(" AS id FROM ") + source.selectionTable +
                                                    QStringLiteral(" WHERE architectureSubsetID = ?"),
                                                db::RecordsetType::ForwardOnly, {baseViewpointId});
    for (; !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("id"));
        // The identifier rides along as the carried text, so that each entry keeps it as stored.
        entries.append({id, id});
    }
    rs.close();
    QList<ListedElement> listed;
    for (const tools::DottedEntry& entry : tools::sortEntriesByDottedID(entries, source.order))
        listed.append({entry.carried, entry.id});
    return listed;
}

QList<ListedDataflow> relatedDataflows(ElementKind kind, const QString& elementId,
                                       const QString& baseViewpointId) {
    const QString type = elementTypeOf(kind);
    QList<ListedDataflow> flows;
    db::Recordset rs = database().openRecordset(
        QStringLiteral("SELECT dataflowID, name FROM Dataflow WHERE dataflowID IN (SELECT dataflowID FROM "
                       "RelationArchitectureDataflow WHERE architectureSubsetID = ?) AND (") +
            kParentIsElement + QStringLiteral(" OR ") + kTargetIsElement +
            QStringLiteral(") ORDER BY dataflowID"),
        db::RecordsetType::ForwardOnly, {baseViewpointId, type, elementId, type, elementId});
    for (; !rs.eof(); rs.moveNext())
        flows.append({rs.value(QStringLiteral("dataflowID")).toLongLong(), rs.text(QStringLiteral("name"))});
    rs.close();
    return flows;
}

QString description(ElementKind kind, const QString& elementId) {
    const ElementSource source = sourceOf(kind);
    db::Recordset rs =
        database().openRecordset(QStringLiteral("SELECT name, description FROM ") + source.table +
                                     QStringLiteral(" WHERE ") + source.idField + QStringLiteral(" = ?"),
                                 db::RecordsetType::ForwardOnly, {elementId});
    QString text;
    if (!rs.eof())
        text =
            rs.text(QStringLiteral("name")) + QStringLiteral(" - ") + rs.text(QStringLiteral("description"));
    rs.close();
    return text;
}

QString copyIdOf(const QString& elementId, const QString& suffix) {
    return elementId + u'/' + suffix;
}

ElementCopy copyElement(ElementKind kind, const QString& baseViewpointId, const QString& elementId,
                        const QString& suffix, const Owner& owner) {
    using Outcome = ElementCopy::Outcome;
    if (suffix.isEmpty())
        return notCopied(Outcome::NoSuffix);
    if (elementId.contains(u'/'))
        return notCopied(Outcome::NotAnOriginal);
    const ElementSource source = sourceOf(kind);
    const QString copyId = copyIdOf(elementId, suffix);
    const QString byId = QStringLiteral(" WHERE ") + source.idField + QStringLiteral(" = ?");
    db::Database& db = database();
    // The tests and the writes are one transaction: what was tested still holds when it is written.
    db::Transaction transaction(db);
    requireViewpoints(baseViewpointId, owner);
    if (exists(QStringLiteral("SELECT 1 FROM ") + source.table + byId, {copyId}))
        return notCopied(Outcome::SuffixExists);

    // Every test is made before anything is written.
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT name FROM ") + source.table + byId,
                                        db::RecordsetType::ForwardOnly, {elementId});
    if (rs.eof())
        return notCopied(Outcome::Missing);
    const QString name = rs.text(QStringLiteral("name"));
    rs.close();
    const int nameSize = fieldSize(source.table, QStringLiteral("name"));
    if (tooLong(name, suffix, nameSize))
        return notCopied(Outcome::NameTooLong, roomFor(name, nameSize));
    const int idSize = identifierSize(kind);
    if (tooLong(elementId, suffix, idSize))
        return notCopied(Outcome::IdentifierTooLong, roomFor(elementId, idSize));
    const int dataflowNameSize = fieldSize(QStringLiteral("Dataflow"), QStringLiteral("name"));
    for (const ListedDataflow& flow : relatedDataflows(kind, elementId, baseViewpointId)) {
        if (tooLong(flow.name, suffix, dataflowNameSize))
            return notCopied(Outcome::NameTooLong, roomFor(flow.name, dataflowNameSize));
    }

    const QString copyName = name + u'/' + suffix;
    if (kind == ElementKind::Function) {
        db.execute(QStringLiteral("INSERT INTO Function (functionID, name, description, subAreaId, "
                                  "requirements) SELECT ?, ?, description, subAreaId, requirements FROM "
                                  "Function WHERE functionID = ?"),
                   {copyId, copyName, elementId});
        // Every User Need that the element serves, whether or not a Viewpoint has chosen it.
        db.execute(QStringLiteral("INSERT INTO RelationUserNeedFunction (userNeedID, functionID) SELECT "
                                  "userNeedID, ? FROM RelationUserNeedFunction WHERE functionID = ?"),
                   {copyId, elementId});
    } else {
        db.execute(QStringLiteral("INSERT INTO Datastore (datastoreID, name, description) SELECT ?, ?, "
                                  "description FROM Datastore WHERE datastoreID = ?"),
                   {copyId, copyName, elementId});
    }
    addToBaseViewpoint(source.selectionTable, source.idField, baseViewpointId, copyId);
    transaction.commit();
    ElementCopy copy = notCopied(Outcome::Copied);
    copy.copyId = copyId;
    return copy;
}

DataflowCopies copyDataflows(ElementKind kind, const QString& baseViewpointId, const QString& elementId,
                             const QString& suffix, const QList<qint64>& selectedDataflowIds,
                             const Owner& owner) {
    DataflowCopies result;
    if (suffix.isEmpty() || selectedDataflowIds.isEmpty())
        return result;
    const ElementSource source = sourceOf(kind);
    const QString copyId = copyIdOf(elementId, suffix);
    db::Database& db = database();
    db::Transaction transaction(db);
    requireViewpoints(baseViewpointId, owner);
    // Flows are attached to a copy that exists, never to one still to be made.
    if (!exists(QStringLiteral("SELECT 1 FROM ") + source.table + QStringLiteral(" WHERE ") + source.idField +
                    QStringLiteral(" = ?"),
                {copyId}))
        return result;

    const QString type = elementTypeOf(kind);
    const QString copied =
        QStringLiteral("SELECT name, parentID, targetID, CASE WHEN ") + kParentIsElement +
        QStringLiteral(" THEN ? ELSE parentID END AS newParentID, parentType, CASE WHEN ") +
        kTargetIsElement + QStringLiteral(" THEN ? ELSE targetID END AS newTargetID, targetType, (") +
        kParentIsElement + QStringLiteral(" OR ") + kTargetIsElement +
        QStringLiteral(") AS touches FROM Dataflow WHERE dataflowID = ?");
    for (const qint64 dataflowID : selectedDataflowIds) {
        db::Recordset rs = db.openRecordset(
            copied, db::RecordsetType::Snapshot,
            {type, elementId, copyId, type, elementId, copyId, type, elementId, type, elementId, dataflowID});
        if (rs.eof())
            continue;
        const QString name = rs.text(QStringLiteral("name"));
        const QVariant sourceParentID = rs.value(QStringLiteral("parentID"));
        const QVariant sourceTargetID = rs.value(QStringLiteral("targetID"));
        const QVariant parentID = rs.value(QStringLiteral("newParentID"));
        const QVariant parentType = rs.value(QStringLiteral("parentType"));
        const QVariant targetID = rs.value(QStringLiteral("newTargetID"));
        const QVariant targetType = rs.value(QStringLiteral("targetType"));
        const bool touches = rs.value(QStringLiteral("touches")).toInt() != 0;
        rs.close();
        if (name.contains(u'/') || !touches)
            continue;
        const QString copyName = name + u'/' + suffix;
        // A copy of this very flow under the suffix: its name, and each end either the source's or
        // the source's with the suffix (re-pointed here, or at the other end's copy by that element's
        // Add). Another flow of the same name is no copy of this one.
        if (exists(QStringLiteral(
                       "SELECT 1 FROM Dataflow WHERE name = ? AND parentType IS ? AND targetType IS ? "
                       "AND (parentID IS ? OR parentID IS ?) AND (targetID IS ? OR targetID IS ?)"),
                   {copyName, parentType, targetType, sourceParentID, suffixed(sourceParentID, suffix),
                    sourceTargetID, suffixed(sourceTargetID, suffix)})) {
            result.alreadyCopied.append(dataflowID);
            continue;
        }
        db.execute(QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                                  "targetType) SELECT ?, description, ?, parentType, ?, targetType FROM "
                                  "Dataflow WHERE dataflowID = ?"),
                   {copyName, parentID, targetID, dataflowID});
        const qint64 newID = db.lastInsertRowId();
        addToBaseViewpoint(QStringLiteral("RelationArchitectureDataflow"), QStringLiteral("dataflowID"),
                           baseViewpointId, newID);
        result.copies.append({newID, copyName});
    }
    transaction.commit();
    return result;
}

QString suffixRefusal(const QString& suffix) {
    const storedText::Column column{QString(), QString(), QStringLiteral("suffix")};
    return storedText::holdsControlCharacter(suffix, column.lines)
               ? storedText::controlCharacterMessage(column)
               : QString();
}

QString suffixExistsMessage(const QString& suffix) {
    return QStringLiteral("Suffix ") + suffix +
           QStringLiteral(" already exists for one of the selected elements!");
}

QString nameTooLongMessage(const QString& suffix, int room) {
    if (room <= 0)
        return QStringLiteral(
            "Unfortunately, this element, or one of its related dataflows, cannot have a suffix "
            "due to limitations within the database.\nConsequently this element cannot be "
            "duplicated!");
    return QStringLiteral("Unfortunately the suffix ") + suffix +
           QStringLiteral(
               " is too large for this element's name, (or one of its related dataflows' name).\nThe "
               "maximum length is ") +
           QString::number(room) + QStringLiteral(" characters");
}

QString identifierTooLongMessage(const QString& suffix, int room) {
    if (room <= 0)
        return QStringLiteral(
            "Unfortunately, this element's identifier cannot have a suffix due to limitations "
            "within the database.\nConsequently this element cannot be duplicated!");
    return QStringLiteral("Unfortunately the suffix ") + suffix +
           QStringLiteral(" is too large for this element's identifier.\nThe maximum length is ") +
           QString::number(room) + QStringLiteral(" characters");
}

} // namespace duplicateCopy
