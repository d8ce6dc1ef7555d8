// Makes the sample architecture's Functional Viewpoints afresh with the program's selection steps and
// check, and writes their rows to viewpoints.sql: tavik-write-sample-viewpoints <sql folder>.
#include "data/dbError.h"
#include "functional/generator/sampleViewpoints.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: tavik-write-sample-viewpoints <sample sql folder>\n");
        return 2;
    }
    try {
        const QString path = functional::sampleViewpoints::writeViewpointsFile(args.at(1));
        std::fprintf(stderr, "wrote %s\n", qPrintable(path));
    } catch (const db::Error& e) {
        std::fprintf(stderr, "tavik-write-sample-viewpoints: %s\n", qPrintable(e.numberAndDescription()));
        return 1;
    }
    return 0;
}
