// The missing-elements overview lists the outside ends that the check reports, an end that another
// tool left without an identifier among them.
#include "functional/check/missingElements.h"
#include "functionalTestSupport.h"

#include <QSet>

using missingElements::Tree;

namespace {

class MissingElementsFaultsTest : public FunctionalDatabaseTest {
protected:
    // The Terminator and Actor ends that the check reports (E7 passes over Actors' identifiers, E8
    // takes them), each as "flow|end".
    QSet<QString> endsTheCheckReports(const QString& id) {
        QSet<QString> ends;
        for (const char* query : {"qryMissTerminatorsUnderDF", "qryMissActorsUnderDF"}) {
            const bool terminators = QByteArrayView(query) == "qryMissTerminatorsUnderDF";
            db::Recordset rs = database->openQuery(QString::fromLatin1(query),
                                                   {{QStringLiteral("Architecture Subset ID"), id}},
                                                   db::RecordsetType::Snapshot);
            for (; !rs.eof(); rs.moveNext()) {
                const QString end = rs.text(QStringLiteral("entityID"));
                if (terminators && end.indexOf(u'.') >= 1)
                    continue;
                ends.insert(rs.text(QStringLiteral("dataflowid")) + u'|' + end);
            }
        }
        return ends;
    }
    static QSet<QString> endsInTheTree(const QList<missingElements::Node>& roots) {
        QSet<QString> ends;
        for (const missingElements::Node& root : roots) {
            for (const missingElements::Node& child : root.children)
                ends.insert(root.key.mid(3) + u'|' + child.text);
        }
        return ends;
    }
};

} // namespace

TEST_F(MissingElementsFaultsTest, AnOutsideEndWithoutAnIdentifierIsListedAsTheCheckReportsIt) {
    const QString id = makeViewpoint(QStringLiteral("ArchNullEnd"), 7);
    // A flow from a Terminator whose identifier is missing, and one from T4 for comparison.
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('from nobody', '', NULL, 'T', '1.1.1', 'F')"));
    const int nullEnd = int(database->lastInsertRowId());
    database->execute(
        QStringLiteral("INSERT INTO Dataflow (name, description, parentID, parentType, targetID, "
                       "targetType) VALUES ('from T4', '', 'T4', 'T', '1.1.1', 'F')"));
    const int t4End = int(database->lastInsertRowId());
    for (int flow : {nullEnd, t4End})
        database->execute(QStringLiteral("INSERT INTO RelationArchitectureDataflow VALUES (?, ?)"),
                          {id, flow});

    const QSet<QString> reported = endsTheCheckReports(id);
    ASSERT_TRUE(reported.contains(QString::number(nullEnd) + u'|')) << "the check reports the end";
    const QList<missingElements::Node> tree = missingElements::readTree(Tree::TerminatorsActors, id);
    EXPECT_EQ(endsInTheTree(tree), reported);
}
