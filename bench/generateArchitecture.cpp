// Writes a generated architecture database: tavik-generate-architecture <one|large> <output>.
#include "architectureGenerator.h"
#include "secondHalfGenerator.h"

#include "data/dbError.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Turns the two arguments into a finished database: the size name picks a set of sizes, generate()
// writes the file, and addSecondHalf() then works on that same path. Bad arguments give 2 before
// anything is written, a db::Error gives 1, and success gives 0.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 || (args.at(1) != QStringLiteral("one") && args.at(1) != QStringLiteral("large"))) {
        std::fprintf(stderr, "usage: tavik-generate-architecture <one|large> <output database>\n");
        return 2;
    }
    const auto sizes = args.at(1) == QStringLiteral("one") ? architectureGenerator::scaleOne()
                                                           : architectureGenerator::large();
    try {
        architectureGenerator::generate(QStringLiteral(TAVIK_SAMPLE_SOURCE_DIR), args.at(2), sizes);
        // Has to follow generate(), since it receives nothing but the path.
        secondHalfGenerator::addSecondHalf(args.at(2));
    } catch (const db::Error& e) {
        std::fprintf(stderr, "tavik-generate-architecture: %s\n", qPrintable(e.numberAndDescription()));
        return 1;
    }
    return 0;
}
