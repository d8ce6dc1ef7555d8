#pragma once

#include <QString>

// Writes architecture databases of the sample's schema and stored-query catalogue at a chosen size,
// with the sample's shapes kept: dotted identifiers of every depth, Functions without flows, Data
// Stores reached only through flows of other Data Stores, a Data Store, a Terminator and an Actor
// at the end of no flow, Terminators and Actors told apart by the ".", flows whose end names a
// missing element, and User Needs that no Function serves.
namespace architectureGenerator {

struct Sizes {
    int userNeeds;
    int functions;
    int datastores;
    int dataflows;
    int terminators;
    int actors;
};

// About the sample's size.
Sizes scaleOne();
// A full national architecture.
Sizes large();

// The Viewpoints that every generated architecture holds, made by the selection steps' own logic
// (functional::viewpointGenerator): each chooses every fifth User Need and, at every later step,
// four in five of what that step offers, so that both sides of every step have entries.
extern const char* const kViewpointId;         // status 6: User Needs to additional Data Flows chosen
extern const char* const kViewpointWithErrors; // status 7, with errors of every class of the check

// Builds the database at outputPath from the schema and queries in sampleFolder.
void generate(const QString& sampleFolder, const QString& outputPath, const Sizes& sizes);

} // namespace architectureGenerator
