#pragma once

#include "functional/steps/dataflowListStep.h"

// The Data Flows step: the Data Flows of the Viewpoint's chosen Functions that it has not chosen yet
// on the offered side, its chosen Data Flows on the other. Its save replaces the Viewpoint's Data
// Flows by the chosen list.
namespace functional {

class DataflowsStep : public DataflowListStep {
public:
    DataflowsStep();

protected:
    void fill() override;
    void writeSelection(db::Database& database, const QString& architectureSubsetID) override;
};

} // namespace functional
