#include "functional/check/consistencyCheck.h"

#include "data/Database.h"
#include "data/sharedVars.h"
#include "data/sqlText.h"
#include "platform/ports.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringBuilder>

#include <algorithm>
#include <cstring>
#include <exception>

namespace consistencyCheck {
namespace {

const QString subsetParameter = QStringLiteral("Architecture Subset ID");

// E1 to E4: the chosen elements' table and identifier column, the report's label and the type
// letters that an end at such an element carries. Actor ends may be typed 'A' or, as the sample's
// are, 'T'.
struct ElementClass {
    FindingClass findingClass;
    QString relationTable;
    QString idColumn;
    QString elementTable;
    QString label;
    const char* endLetters; // the folded type letters of ends at such an element
};

const ElementClass elementClasses[] = {
    {FindingClass::FunctionsWithoutDataflows, QStringLiteral("RelationArchitectureFunction"),
     QStringLiteral("functionID"), QStringLiteral("Function"), QStringLiteral("Function  "), "f"},
    {FindingClass::DatastoresWithoutDataflows, QStringLiteral("RelationArchitectureDatastore"),
     QStringLiteral("datastoreID"), QStringLiteral("Datastore"), QStringLiteral("Data Store  "), "d"},
    {FindingClass::TerminatorsWithoutDataflows, QStringLiteral("RelationArchitectureTerminator"),
     QStringLiteral("terminatorID"), QStringLiteral("Terminator"), QStringLiteral("Terminator  "), "t"},
    {FindingClass::ActorsWithoutDataflows, QStringLiteral("RelationArchitectureActor"),
     QStringLiteral("actorID"), QStringLiteral("Actor"), QStringLiteral("Actor  "), "at"},
};

const FindingClass missingClasses[] = {FindingClass::MissingFunctions, FindingClass::MissingDatastores,
                                       FindingClass::MissingTerminators, FindingClass::MissingActors};
const FindingClass warningClasses[] = {FindingClass::FunctionsWithOneDataflow,
                                       FindingClass::DatastoresWithOneDataflow};

// The check compares and orders identifiers, names and type letters as the engine's NOCASE does
// (sqlText::nocaseKey), so that it finds what the stored queries of its classes find, in their
// order.
using sqlText::nocaseFolded;
using sqlText::nocaseKey;

// The key of a text read from a row, kept in a buffer of its own and valid until the next call:
// looking an end up costs no allocation. A copy of the key shares the buffer: a key that is kept
// must be copied deeply.
class KeyBuffer {
public:
    const QByteArray& key(QByteArrayView utf8) {
        m_bytes.resize(utf8.size());
        for (qsizetype i = 0; i < utf8.size(); ++i)
            m_bytes[i] = nocaseFolded(utf8[i]);
        m_key = QByteArray::fromRawData(m_bytes.constData(), m_bytes.size());
        return m_key;
    }

private:
    QByteArray m_bytes;
    QByteArray m_key;
};

// Identifiers are short: a key of up to fifteen bytes is held in two numbers beside its entry and
// found again without reaching its text; a longer one by its text.
struct PackedKey {
    quint64 high = 0;
    quint64 low = 0;
    bool operator==(const PackedKey&) const = default;
};

size_t qHash(const PackedKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.high, key.low);
}

bool pack(QByteArrayView bytes, PackedKey& key) {
    if (bytes.size() > 15)
        return false;
    unsigned char buffer[16] = {};
    if (!bytes.isEmpty())
        std::memcpy(buffer, bytes.data(), std::size_t(bytes.size()));
    buffer[15] = static_cast<unsigned char>(bytes.size());
    std::memcpy(&key.high, buffer, 8);
    std::memcpy(&key.low, buffer + 8, 8);
    return true;
}

template <class T> class KeyMap {
public:
    const T* find(QByteArrayView bytes) const {
        PackedKey packed;
        if (pack(bytes, packed)) {
            const auto found = m_short.constFind(packed);
            return found == m_short.cend() ? nullptr : &*found;
        }
        const auto found = m_long.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
        return found == m_long.cend() ? nullptr : &*found;
    }
    void insert(QByteArrayView bytes, const T& value) {
        PackedKey packed;
        if (pack(bytes, packed))
            m_short.insert(packed, value);
        else
            m_long.insert(QByteArray(bytes.data(), bytes.size()), value);
    }
    // The value of a key, made empty when the key is new.
    T& slot(QByteArrayView bytes) {
        PackedKey packed;
        if (pack(bytes, packed))
            return m_short[packed];
        return m_long[QByteArray(bytes.data(), bytes.size())];
    }

private:
    QHash<PackedKey, T> m_short;
    QHash<QByteArray, T> m_long;
};

// The kinds of element that a Viewpoint chooses, in the order of the element classes.
enum Kind { Functions, Datastores, Terminators, Actors, kindCount };

// What the Viewpoint has chosen of one kind of element, in the order of its identifiers (which is
// the order of their keys), and found again by key.
struct ChosenElements {
    QList<UnconnectedElement> elements; // identifier and name; no reference flows
    QList<QByteArray> keys;
    KeyMap<int> byKey; // -> index into elements

    int find(const QByteArray& key) const {
        const int* index = byKey.find(key);
        return index ? *index : -1;
    }
};

ChosenElements readChosen(db::Database& database, const ElementClass& c,
                          const QString& architectureSubsetID) {
    const QString sql =
        QStringLiteral("SELECT r.%2, e.name FROM %1 AS r LEFT JOIN %3 AS e ON e.%2 = r.%2 "
                       "WHERE r.architectureSubsetID = {Architecture Subset ID} ORDER BY r.%2")
            .arg(c.relationTable, c.idColumn, c.elementTable);
    ChosenElements chosen;
    database.forEachRow(sql, db::NamedParams{{subsetParameter, architectureSubsetID}},
                        [&](const db::RowReader& row) {
                            const QByteArray key = nocaseKey(row.utf8(0));
                            chosen.byKey.insert(key, int(chosen.elements.size()));
                            chosen.keys.append(key);
                            chosen.elements.append({row.text(0), row.text(1), {}});
                        });
    return chosen;
}

char typeLetter(QByteArrayView type) {
    return type.size() == 1 ? nocaseFolded(type.at(0)) : 0;
}

// An end of a chosen flow as the classes see it, while its row is read.
struct FlowEnd {
    QByteArrayView id; // UTF-8, valid while the row is read; empty when missing
    const QByteArray* key = nullptr;
    bool null = true;
    char type = 0;          // folded letter
    bool actorLike = false; // an identifier of an Actor's: its first "." at the second place or later
    int element = -1;       // among the chosen Functions, Data Stores or Terminators, by its type
    int actor = -1;         // among the chosen Actors ('A' and 'T' ends)
};

// The rules of the classes for one end: whether it is an end of the kind (E1 to E4, W1, W2), which
// chosen element it is, and whether a missing-element class takes it (E5 to E8).
bool ofKind(const FlowEnd& end, Kind kind) {
    switch (kind) {
    case Functions:
        return end.type == 'f';
    case Datastores:
        return end.type == 'd';
    case Terminators:
        return end.type == 't';
    default:
        return end.type == 'a' || end.type == 't';
    }
}

int chosenIndex(const FlowEnd& end, Kind kind) {
    return kind == Actors ? end.actor : (ofKind(end, kind) ? end.element : -1);
}

bool missingTakes(const FlowEnd& end, Kind kind) {
    switch (kind) {
    case Terminators:
        // An Actor's end among the outside ends is an Actor's finding, not a Terminator's.
        return end.type == 't' && !end.actorLike;
    case Actors:
        return end.type == 'a' || (end.type == 't' && end.actorLike);
    default:
        return ofKind(end, kind);
    }
}

// E5 to E8: a chosen flow and an end of it that the class takes and the chosen elements exclude.
// Each flow and each spelling of an end is kept once, however many rows name it.
struct MissingRow {
    qint64 dataflowID = 0;
    int flow = 0; // into MissingFlows
    int end = 0;  // into MissingEnds of the class
};

struct MissingFlows {
    QList<QString> names;
    // The flows' keys one after another in one buffer, each found by where it starts.
    QByteArray keyBytes;
    QList<qsizetype> keyStarts{0}; // one more than the flows: the last is where the buffer ends

    void append(const QString& name, QByteArrayView utf8) {
        names.append(name);
        const qsizetype from = keyBytes.size();
        keyBytes.append(utf8.data(), utf8.size());
        char* bytes = keyBytes.data();
        for (qsizetype k = from; k < keyBytes.size(); ++k)
            bytes[k] = nocaseFolded(bytes[k]);
        keyStarts.append(keyBytes.size());
    }
    QByteArrayView key(int flow) const {
        return {keyBytes.constData() + keyStarts.at(flow), keyStarts.at(flow + 1) - keyStarts.at(flow)};
    }
    int size() const { return int(names.size()); }
};

struct MissingEnds {
    QList<QString> ids; // as the flows write them
    QList<QByteArray> keys;
    KeyMap<int> bySpelling;

    int add(const FlowEnd& end) {
        if (const int* found = bySpelling.find(end.id))
            return *found;
        const int index = int(ids.size());
        bySpelling.insert(end.id, index);
        ids.append(QString::fromUtf8(end.id));
        keys.append(end.key ? QByteArray(end.key->constData(), end.key->size()) : QByteArray(""));
        return index;
    }
};

// W1 and W2: how many chosen flows have a chosen element as an end, and the first of them.
struct FlowCount {
    int flows = 0;
    QString flowName;
    QString elementId; // as the flow writes it
};

// Everything the classes need of the chosen flows, gathered in one read of them: which chosen
// elements some flow reaches, the rows of the missing ends, and the flow counts of the chosen
// Functions and Data Stores. A flow without a finding leaves nothing behind.
class ChosenFlowReading {
public:
    explicit ChosenFlowReading(const ChosenElements (&chosen)[kindCount]) : m_chosen(chosen) {
        for (int kind = 0; kind < kindCount; ++kind)
            connected[kind] = QList<bool>(chosen[kind].elements.size(), false);
        for (int kind : {Functions, Datastores})
            counts[kind] = QList<FlowCount>(chosen[kind].elements.size());
    }

    void read(const db::RowReader& row) {
        const FlowEnd parent = end(row, 2, m_parentKey);
        const FlowEnd target = end(row, 4, m_targetKey);
        const bool sameElement = !parent.null && !target.null && *parent.key == *target.key;
        QString name;
        const auto flowName = [&]() -> const QString& {
            if (name.isNull())
                name = row.text(1);
            return name;
        };
        int missingFlow = -1;
        for (int k = 0; k < kindCount; ++k) {
            const Kind kind = Kind(k);
            for (const FlowEnd* e : {&parent, &target}) {
                const int index = chosenIndex(*e, kind);
                if (index >= 0)
                    connected[kind][index] = true;
            }
            const bool parentMissing = isMissing(parent, kind);
            const bool targetMissing =
                isMissing(target, kind) && !(parentMissing && sameOrNull(parent, target));
            for (const FlowEnd* e : {parentMissing ? &parent : nullptr, targetMissing ? &target : nullptr}) {
                if (!e)
                    continue;
                if (missingFlow < 0) {
                    missingFlow = missingFlows.size();
                    missingFlows.append(flowName(), row.utf8(1));
                }
                missing[kind].append({row.integer(0), missingFlow, missingEnds[kind].add(*e)});
            }
            if (kind == Functions || kind == Datastores) {
                if (chosenIndex(parent, kind) >= 0)
                    count(kind, parent, flowName);
                const bool toItself = ofKind(parent, kind) && sameElement;
                if (!toItself && chosenIndex(target, kind) >= 0)
                    count(kind, target, flowName);
            }
        }
    }

    QList<bool> connected[kindCount];
    QList<MissingRow> missing[kindCount];
    MissingFlows missingFlows;
    MissingEnds missingEnds[kindCount];
    QList<FlowCount> counts[kindCount];

private:
    FlowEnd end(const db::RowReader& row, int idColumn, KeyBuffer& buffer) const {
        FlowEnd end;
        end.type = typeLetter(row.utf8(idColumn + 1));
        const QByteArrayView id = row.utf8(idColumn);
        end.null = id.data() == nullptr; // how the reader gives a Null
        if (end.null)
            return end;
        end.id = id;
        end.key = &buffer.key(end.id);
        end.actorLike = end.id.indexOf('.') >= 1;
        switch (end.type) {
        case 'f':
            end.element = m_chosen[Functions].find(*end.key);
            break;
        case 'd':
            end.element = m_chosen[Datastores].find(*end.key);
            break;
        case 't':
            end.element = m_chosen[Terminators].find(*end.key);
            end.actor = m_chosen[Actors].find(*end.key);
            break;
        case 'a':
            end.actor = m_chosen[Actors].find(*end.key);
            break;
        default:
            break;
        }
        return end;
    }

    // Outside the chosen elements as the engine's NOT IN decides it: a missing identifier is
    // outside only when nothing is chosen.
    bool isMissing(const FlowEnd& end, Kind kind) const {
        return missingTakes(end, kind) &&
               (end.null ? m_chosen[kind].elements.isEmpty() : chosenIndex(end, kind) < 0);
    }

    // The two ends of one flow that name one element give one row.
    static bool sameOrNull(const FlowEnd& a, const FlowEnd& b) {
        return a.null == b.null && (a.null || *a.key == *b.key);
    }

    template <class Name> void count(Kind kind, const FlowEnd& end, Name& flowName) {
        FlowCount& c = counts[kind][chosenIndex(end, kind)];
        if (++c.flows == 1) {
            c.flowName = flowName();
            c.elementId = QString::fromUtf8(end.id);
        }
    }

    const ChosenElements (&m_chosen)[kindCount];
    KeyBuffer m_parentKey;
    KeyBuffer m_targetKey;
};

// The one read of the chosen flows with their ends: everything else the check derives from it.
const QString chosenFlowsSql = QStringLiteral(
    "SELECT Dataflow.dataflowID, Dataflow.name, Dataflow.parentID, Dataflow.parentType, Dataflow.targetID, "
    "Dataflow.targetType FROM RelationArchitectureDataflow "
    "JOIN Dataflow ON Dataflow.dataflowID = RelationArchitectureDataflow.dataflowID "
    "WHERE RelationArchitectureDataflow.architectureSubsetID = {Architecture Subset ID}");

// The names of the elements whose keys are asked for, in their order (empty for a key that names
// no element). The table is read whole: the missing ends of a large selection name thousands of
// elements, which a look-up per identifier would read more slowly than the whole table.
QList<QString> readNames(db::Database& database, const ElementClass& c, const QList<QByteArray>& keys) {
    QList<QString> names(keys.size());
    if (keys.isEmpty())
        return names;
    KeyMap<QList<int>> wanted; // key -> the entries of keys that hold it
    for (qsizetype k = 0; k < keys.size(); ++k)
        wanted.slot(keys.at(k)).append(int(k));
    KeyBuffer buffer;
    database.forEachRow(QStringLiteral("SELECT %2, name FROM %1").arg(c.elementTable, c.idColumn), {},
                        [&](const db::RowReader& row) {
                            if (const QList<int>* entries = wanted.find(buffer.key(row.utf8(0)))) {
                                const QString name = row.text(1);
                                for (int k : *entries)
                                    names[k] = name;
                            }
                        });
    return names;
}

QString jsonArray(const QStringList& texts) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
}

// Every flow of the reference architecture, chosen or not, with an end at one of the unconnected
// elements, whose identifiers are bound as one JSON array: one read however many there are.
const QString referenceFlowsSql = QStringLiteral(
    "SELECT Dataflow.name AS DFname, Dataflow.parentID, Dataflow.parentType, Dataflow.targetID, "
    "Dataflow.targetType FROM Dataflow "
    "WHERE Dataflow.parentID IN (SELECT value FROM json_each({Element IDs})) "
    "OR Dataflow.targetID IN (SELECT value FROM json_each({Element IDs})) "
    "ORDER BY Dataflow.dataflowID");

struct FlowEnds {
    QString name;
    QByteArray parentKey;
    char parentType;
    QByteArray targetKey;
    char targetType;
};

// The flows read once, found again by an end's key.
class ReferenceFlows {
public:
    void read(db::Database& database, const QStringList& elementIds) {
        database.forEachRow(referenceFlowsSql,
                            db::NamedParams{{QStringLiteral("Element IDs"), jsonArray(elementIds)}},
                            [&](const db::RowReader& row) {
                                const int index = int(m_flows.size());
                                m_flows.append({row.text(0), nocaseKey(row.utf8(1)), typeLetter(row.utf8(2)),
                                                nocaseKey(row.utf8(3)), typeLetter(row.utf8(4))});
                                const FlowEnds& flow = m_flows.last();
                                m_byEnd[flow.parentKey].append(index);
                                if (flow.targetKey != flow.parentKey)
                                    m_byEnd[flow.targetKey].append(index);
                            });
    }

    // `endTypes`: the folded type letters of the element's ends.
    QStringList of(const QString& id, const char* endTypes) const {
        QStringList names;
        const QByteArray key = nocaseKey(QByteArrayView(id.toUtf8()));
        const auto atEnd = [&](const QByteArray& endKey, char type) {
            return type != 0 && std::strchr(endTypes, type) && endKey == key;
        };
        for (int index : m_byEnd.value(key)) {
            const FlowEnds& flow = m_flows.at(index);
            if (atEnd(flow.parentKey, flow.parentType) || atEnd(flow.targetKey, flow.targetType))
                names.append(flow.name);
        }
        return names;
    }

private:
    QList<FlowEnds> m_flows;
    QHash<QByteArray, QList<int>> m_byEnd;
};

// E1 to E4: the chosen elements that no chosen flow has at an end of the kind.
QList<UnconnectedElement> unconnected(const ChosenElements& chosen, const QList<bool>& connected) {
    QList<UnconnectedElement> result;
    for (qsizetype k = 0; k < chosen.elements.size(); ++k) {
        if (!connected.at(k))
            result.append(chosen.elements.at(k));
    }
    return result;
}

// E5 to E8 in their order: by the flow's name, then the element, then the flow. The rows stay where
// they are; their order is returned. The names are compared first by sixteen bytes after the part
// that all of them share, held as two numbers beside the row: most comparisons end there.
QList<int> missingOrder(const QList<MissingRow>& rows, const MissingFlows& flows, const MissingEnds& ends) {
    const auto compare = [](QByteArrayView a, QByteArrayView b) {
        const qsizetype shorter = std::min(a.size(), b.size());
        const int common = shorter == 0 ? 0 : std::memcmp(a.data(), b.data(), std::size_t(shorter));
        return common != 0 ? common : (a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1));
    };
    qsizetype shared = flows.size() == 0 ? 0 : flows.key(0).size();
    for (int flow = 1; flow < flows.size(); ++flow) {
        const QByteArrayView key = flows.key(flow);
        const QByteArrayView first = flows.key(0);
        qsizetype k = 0;
        while (k < shared && k < key.size() && key.at(k) == first.at(k))
            ++k;
        shared = k;
    }
    struct Entry {
        quint64 high;
        quint64 low;
        int row;
    };
    const auto bytesAt = [&](QByteArrayView key, qsizetype from) {
        quint64 value = 0;
        for (qsizetype k = from; k < from + 8; ++k)
            value = (value << 8) | (k < key.size() ? quint8(key.at(k)) : 0);
        return value;
    };
    QList<Entry> entries;
    entries.reserve(rows.size());
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QByteArrayView key = flows.key(rows.at(k).flow);
        entries.append({bytesAt(key, shared), bytesAt(key, shared + 8), int(k)});
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& x, const Entry& y) {
        if (x.high != y.high)
            return x.high < y.high;
        if (x.low != y.low)
            return x.low < y.low;
        const MissingRow& a = rows.at(x.row);
        const MissingRow& b = rows.at(y.row);
        if (a.flow != b.flow) {
            if (const int byName = compare(flows.key(a.flow), flows.key(b.flow)))
                return byName < 0;
        }
        if (a.end != b.end) {
            if (const int byElement = compare(ends.keys.at(a.end), ends.keys.at(b.end)))
                return byElement < 0;
        }
        return a.dataflowID < b.dataflowID;
    });
    QList<int> order;
    order.reserve(entries.size());
    for (const Entry& entry : entries)
        order.append(entry.row);
    return order;
}

// W1 and W2: the chosen elements that exactly one chosen flow has as an end (a flow with both ends
// at the element counts once), with that flow, in the order of the chosen elements' identifiers.
QList<SingleFlowElement> singleFlowElements(const ChosenElements& chosen, const QList<FlowCount>& counts) {
    QList<SingleFlowElement> result;
    for (qsizetype k = 0; k < counts.size(); ++k) {
        if (counts.at(k).flows == 1)
            result.append({counts.at(k).elementId, chosen.elements.at(k).name, counts.at(k).flowName});
    }
    return result;
}

void writeReport(const FassFindings& findings, textRuns::TextRunWriter& box) {
    using textRuns::lineEnd;
    const QChar quote = u'"';

    // Preparation: bullets indent their text by 150 twips; the box's own size is kept for the body.
    box.setBulletIndent(150);
    box.setBold(false);
    box.setEmphasised(false);
    const double ownSize = box.fontSize();
    const auto heading = [&](const QString& text) {
        box.setFontSize(10);
        box.setBold(true);
        box.appendLine(text);
        box.setBold(false);
        box.setFontSize(ownSize);
    };
    const auto summary = [&](int total, const QString& word) {
        box.setBold(true);
        box.setEmphasised(true);
        box.append(lineEnd);
        box.appendLine(total > 0 ? QStringLiteral("Found ") + QString::number(total) + word
                                 : QStringLiteral("None found"));
    };

    heading(QStringLiteral("Looking for errors:"));

    for (const ElementClass& c : elementClasses) {
        if (!findings.examined(c.findingClass))
            return;
        const QList<UnconnectedElement>& elements = findings.unconnected(c.findingClass);
        if (!elements.isEmpty())
            box.append(lineEnd);
        for (const UnconnectedElement& element : elements) {
            box.setBold(true);
            box.append(
                c.label + element.id + QStringLiteral(" - ") + quote + element.name + quote +
                QStringLiteral("  has no Data Flows associated with it. See the following possibilities:") +
                lineEnd);
            box.setBold(false);
            box.setBulleted(true);
            box.setLeftIndent(300);
            if (element.referenceFlows.isEmpty())
                box.appendLine(QStringLiteral("None available"));
            for (const QString& flow : element.referenceFlows)
                box.appendLine(flow);
            box.setLeftIndent(0);
            box.setBulleted(false);
        }
    }

    for (const FindingClass findingClass : missingClasses) {
        if (!findings.examined(findingClass))
            return;
        const QList<MissingEnd>& ends = findings.missing(findingClass);
        if (!ends.isEmpty())
            box.append(lineEnd);
        for (const MissingEnd& end : ends) {
            box.setBold(true);
            box.append(QStringView(u"Data Flow  ") % quote % end.dataflowName % quote % u' ');
            box.setBold(false);
            switch (findingClass) {
            case FindingClass::MissingFunctions:
            case FindingClass::MissingDatastores: {
                const QStringView needs = findingClass == FindingClass::MissingFunctions
                                              ? u"needs Function "
                                              : u"needs Data Store ";
                if (end.elementName.isEmpty())
                    box.append(needs % end.elementId % lineEnd);
                else
                    box.append(needs % end.elementId % u" - " % quote % end.elementName % quote % lineEnd);
                break;
            }
            case FindingClass::MissingTerminators:
                box.append(QStringView(u"needs Terminator ") % quote % end.elementId % quote % lineEnd);
                break;
            default:
                box.append(QStringView(u"needs Actor ") % end.elementId % lineEnd);
                break;
            }
        }
    }

    summary(findings.errorTotal(), QStringLiteral(" errors"));
    box.setEmphasised(false);
    box.setBold(false);
    box.append(lineEnd);
    heading(QStringLiteral("Looking for warnings:"));

    for (const FindingClass findingClass : warningClasses) {
        if (!findings.examined(findingClass))
            return;
        const QList<SingleFlowElement>& elements = findings.singleFlow(findingClass);
        // The label of the Functions' or the Data Stores' class.
        const QString& label =
            elementClasses[findingClass == FindingClass::FunctionsWithOneDataflow ? Functions : Datastores]
                .label;
        if (!elements.isEmpty())
            box.append(lineEnd);
        for (const SingleFlowElement& element : elements) {
            box.setBold(true);
            box.append(label + quote + element.id + quote + QStringLiteral(" - ") + quote + element.name +
                       quote);
            box.setBold(false);
            box.append(QStringLiteral("  has only one Data Flow associated with it -> "));
            box.setBold(true);
            box.append(element.dataflowName);
            box.setBold(false);
            box.append(lineEnd);
        }
    }

    summary(findings.warningTotal(), QStringLiteral(" warnings"));
}

} // namespace

QList<UnconnectedElement>& FassFindings::unconnected(FindingClass findingClass) {
    switch (findingClass) {
    case FindingClass::DatastoresWithoutDataflows:
        return datastoresWithoutDataflows;
    case FindingClass::TerminatorsWithoutDataflows:
        return terminatorsWithoutDataflows;
    case FindingClass::ActorsWithoutDataflows:
        return actorsWithoutDataflows;
    default:
        return functionsWithoutDataflows;
    }
}

const QList<UnconnectedElement>& FassFindings::unconnected(FindingClass findingClass) const {
    return const_cast<FassFindings*>(this)->unconnected(findingClass);
}

QList<MissingEnd>& FassFindings::missing(FindingClass findingClass) {
    switch (findingClass) {
    case FindingClass::MissingDatastores:
        return missingDatastores;
    case FindingClass::MissingTerminators:
        return missingTerminators;
    case FindingClass::MissingActors:
        return missingActors;
    default:
        return missingFunctions;
    }
}

const QList<MissingEnd>& FassFindings::missing(FindingClass findingClass) const {
    return const_cast<FassFindings*>(this)->missing(findingClass);
}

QList<SingleFlowElement>& FassFindings::singleFlow(FindingClass findingClass) {
    return findingClass == FindingClass::DatastoresWithOneDataflow ? datastoresWithOneDataflow
                                                                   : functionsWithOneDataflow;
}

const QList<SingleFlowElement>& FassFindings::singleFlow(FindingClass findingClass) const {
    return const_cast<FassFindings*>(this)->singleFlow(findingClass);
}

int FassFindings::count(FindingClass findingClass) const {
    switch (findingClass) {
    case FindingClass::FunctionsWithoutDataflows:
    case FindingClass::DatastoresWithoutDataflows:
    case FindingClass::TerminatorsWithoutDataflows:
    case FindingClass::ActorsWithoutDataflows:
        return int(unconnected(findingClass).size());
    case FindingClass::MissingFunctions:
    case FindingClass::MissingDatastores:
    case FindingClass::MissingTerminators:
    case FindingClass::MissingActors:
        return int(missing(findingClass).size());
    default:
        return int(singleFlow(findingClass).size());
    }
}

int FassFindings::errorTotal() const {
    int total = 0;
    for (int k = 0; k < errorClassCount; ++k)
        total += count(FindingClass(k));
    return total;
}

int FassFindings::warningTotal() const {
    return count(FindingClass::FunctionsWithOneDataflow) + count(FindingClass::DatastoresWithOneDataflow);
}

bool isActorIdentifier(const QString& id) {
    return id.indexOf(u'.') >= 1;
}

void findInconsistencies(db::Database& database, const QString& architectureSubsetID,
                         FassFindings& findings) {
    findings = FassFindings();
    // Every read comes first: the chosen elements of each kind, the chosen flows once, then the
    // names and reference flows that the findings need. The classes are derived from these by the
    // rules of the stored queries that the missing-elements window shows (qryFwithoutDF ...
    // qryDCountDFOne), without reading the chosen flows once per class.
    ChosenElements chosen[kindCount];
    for (int kind = 0; kind < kindCount; ++kind)
        chosen[kind] = readChosen(database, elementClasses[kind], architectureSubsetID);
    ChosenFlowReading flows(chosen);
    database.forEachRow(chosenFlowsSql, db::NamedParams{{subsetParameter, architectureSubsetID}},
                        [&](const db::RowReader& row) { flows.read(row); });

    FassFindings read;
    QStringList unconnectedIds;
    for (int kind = 0; kind < kindCount; ++kind) {
        QList<UnconnectedElement>& elements = read.unconnected(elementClasses[kind].findingClass);
        elements = unconnected(chosen[kind], flows.connected[kind]);
        for (const UnconnectedElement& element : elements)
            unconnectedIds.append(element.id);
    }
    if (!unconnectedIds.isEmpty()) {
        ReferenceFlows reference;
        reference.read(database, unconnectedIds);
        for (const ElementClass& c : elementClasses) {
            for (UnconnectedElement& element : read.unconnected(c.findingClass))
                element.referenceFlows = reference.of(element.id, c.endLetters);
        }
    }

    for (int kind = 0; kind < kindCount; ++kind) {
        const QList<MissingRow>& rows = flows.missing[kind];
        const MissingEnds& ends = flows.missingEnds[kind];
        // The names of missing Functions and Data Stores, from one read.
        QList<QString> names(ends.ids.size());
        if (kind == Functions || kind == Datastores)
            names = readNames(database, elementClasses[kind], ends.keys);
        QList<MissingEnd>& into = read.missing(missingClasses[kind]);
        into.reserve(rows.size());
        for (const int k : missingOrder(rows, flows.missingFlows, ends)) {
            const MissingRow& row = rows.at(k);
            into.append({flows.missingFlows.names.at(row.flow), ends.ids.at(row.end), names.at(row.end)});
        }
    }

    read.functionsWithOneDataflow = singleFlowElements(chosen[Functions], flows.counts[Functions]);
    read.datastoresWithOneDataflow = singleFlowElements(chosen[Datastores], flows.counts[Datastores]);

    // The classes count as examined together, once everything has been read.
    read.classesExamined = findingClassCount;
    findings = std::move(read);
}

textRuns::TextRuns report(const FassFindings& findings) {
    textRuns::TextRunWriter box;
    // About two runs a finding (its bold part and its plain part), and the headings: a report of
    // many thousand findings is not copied again each time its list grows.
    box.reserve(16 + 2 * qsizetype(findings.errorTotal() + findings.warningTotal()) +
                2 * qsizetype(findings.count(FindingClass::FunctionsWithOneDataflow) +
                              findings.count(FindingClass::DatastoresWithOneDataflow)));
    writeReport(findings, box);
    return box.takeRuns();
}

int statusFor(const FassFindings& findings) {
    return findings.errorTotal() > 0 ? sharedVars::fassTerminatorsActorsDone : sharedVars::fassComplete;
}

CheckOutcome checkFassConsistency() {
    CheckOutcome outcome;
    QString failure;
    try {
        findInconsistencies(sharedVars::database(), sharedVars::currentFassOid, outcome.findings);
        // The status is written only after every class has been read, so that a check that
        // stops half-way never marks the Viewpoint complete.
        const int status = statusFor(outcome.findings);
        sharedVars::setCurrentFassStatus(qint16(status));
        outcome.status = status;
        outcome.completed = true;
    } catch (const db::Error& e) {
        failure = e.numberAndDescription();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    outcome.report = report(outcome.findings);
    if (!outcome.completed)
        ports::message(checkFailedMessage + u'\n' + failure, ports::Buttons::Ok, ports::Icon::Critical);
    return outcome;
}

} // namespace consistencyCheck
