// Builds the sample architecture database from its SQL text: tavik-make-sample <folder> <output>.
#include "data/dbError.h"
#include "data/sampleBuilder.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name is itself an argument, so two user arguments make three. Wrong usage exits
    // with 2, a failed build with 1.
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: tavik-make-sample <sql folder> <output database>\n");
        return 2;
    }
    try {
        // Without a fill function, the rows come from the folder's own scripts.
        sampleBuilder::build(args.at(1), args.at(2));
    } catch (const db::Error& e) {
        std::fprintf(stderr, "tavik-make-sample: %s\n", qPrintable(e.numberAndDescription()));
        return 1;
    }
    return 0;
}
