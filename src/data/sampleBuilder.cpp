/*
 * Turns a folder of SQL text into a finished database file. Both public entry points go through
 * one routine, which differs only in who supplies the rows and whether the sample's viewpoints are
 * loaded. The order is fixed: schema, rows, stored queries, relations, all in one transaction,
 * then compaction and closing. The work happens in a ".part" file beside the target, which takes
 * the target's name only once everything has succeeded.
 */
#include "data/sampleBuilder.h"

#include "data/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sampleBuilder {
namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw db::Error(db::errItemNotFound,
                        QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

// A row script may carry its own BEGIN/COMMIT; the build runs it inside its own transaction.
void runRowScript(db::Database& database, const QString& path) {
    QString rows = readText(path);
    // Only these exact spellings are removed. They must go because a COMMIT inside the script
    // would end the transaction that buildWith opened around the whole build.
    rows.replace(QStringLiteral("BEGIN TRANSACTION;"), QString());
    rows.replace(QStringLiteral("BEGIN;"), QString());
    rows.replace(QStringLiteral("COMMIT;"), QString());
    database.executeScript(rows);
}

enum class SampleViewpoints { Included, LeftOut };

void buildWith(const QString& sourceFolder, const QString& outputPath,
               const std::function<void(db::Database&)>& fill, SampleViewpoints viewpoints) {
    const QDir source(sourceFolder);
    const QString temporary = outputPath + QStringLiteral(".part");
    // A ".part" file left by an interrupted run must not be built upon.
    QFile::remove(temporary);
    try {
        auto database = db::Database::create(temporary);
        database->beginTrans();
        database->executeScript(readText(source.filePath(QStringLiteral("schema.sql"))));
        if (fill) {
            // The callback runs after the schema exists and inside the open transaction, so an
            // exception from it discards the whole build.
            fill(*database);
        } else {
            if (source.exists(QStringLiteral("data.sql")))
                runRowScript(*database, source.filePath(QStringLiteral("data.sql")));
            if (viewpoints == SampleViewpoints::Included && source.exists(viewpointsFileName))
                runRowScript(*database, source.filePath(viewpointsFileName));
        }
        const QDir queries(source.filePath(QStringLiteral("queries")));
        // Files are taken in name order. Only the last suffix is dropped, so "a.b.sql" defines the
        // query "a.b".
        for (const QFileInfo& file :
             queries.entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            database->createQueryDef(file.completeBaseName(), readText(file.filePath()).trimmed());
        if (source.exists(QStringLiteral("relations.tsv"))) {
            const QStringList lines = readText(source.filePath(QStringLiteral("relations.tsv"))).split(u'\n');
            for (const QString& line : lines) {
                if (line.trimmed().isEmpty() || line.startsWith(u'#'))
                    continue;
                const QStringList parts = line.split(u'\t');
                // Columns past the fifth are ignored; a shorter line abandons the build.
                if (parts.size() < 5)
                    throw db::Error(db::errInvalidOperation,
                                    QStringLiteral("Bad relation line: %1").arg(line));
                db::Relation relation;
                relation.name = parts.at(0).trimmed();
                relation.table = parts.at(1).trimmed();
                relation.foreignTable = parts.at(2).trimmed();
                // The number is a sum of RelationAttribute flags: 4352 is 256 + 4096, cascading
                // both updates and deletes. Text that is not a number becomes 0, no cascade.
                relation.attributes = parts.at(3).trimmed().toInt();
                for (const QString& field : parts.at(4).trimmed().split(u',')) {
                    const QStringList names = field.split(u':');
                    // "id:parentID" pairs two different column names; a plain "id" stands for the
                    // same name on both sides.
                    relation.fields.append({names.at(0), names.value(1, names.at(0))});
                }
                database->appendRelation(relation);
            }
        }
        database->commitTrans();
        // VACUUM cannot run inside a transaction, so it has to follow the commit.
        database->execute(QStringLiteral("VACUUM"));
        database->close();
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the old output has to go first.
    QFile::remove(outputPath);
    if (!QFile::rename(temporary, outputPath))
        throw db::Error(db::errInvalidOperation, QStringLiteral("Cannot write %1").arg(outputPath));
}

} // namespace

void build(const QString& sourceFolder, const QString& outputPath,
           const std::function<void(db::Database&)>& fill) {
    buildWith(sourceFolder, outputPath, fill, SampleViewpoints::Included);
}

void buildReference(const QString& sourceFolder, const QString& outputPath) {
    buildWith(sourceFolder, outputPath, {}, SampleViewpoints::LeftOut);
}

} // namespace sampleBuilder
