#pragma once

#include "functional/steps/dataflowListStep.h"

// The Additional Data Flows step: the Data Flows with an end at one of the Viewpoint's chosen Data
// Stores, split into those that the Viewpoint does not hold (offered) and those that it holds
// (chosen). Its save touches only the Data Flows of its two lists: it adds the chosen ones that the
// Viewpoint lacks and takes out the offered ones; the Viewpoint's other Data Flows stay as they are.
namespace functional {

class AdditionalDataflowsStep : public DataflowListStep {
public:
    AdditionalDataflowsStep();

    // The four select buttons are never disabled.
    ButtonStates buttonStates() const override;

    // The SQL text that fills both sides: the step's Data Flows, each once, with the column held
    // true for those that the Viewpoint holds (chosen) and false for the others (offered).
    static QString fillSql();

protected:
    void fill() override;
    void writeSelection(db::Database& database, const QString& architectureSubsetID) override;
};

} // namespace functional
