#pragma once

#include "data/dbError.h"

#include <QString>

// A write that found, inside its own transaction, that what it writes under or changes is no longer
// in the database (another instance of the program deleted it meanwhile): nothing has been written.
// Its description is the text for the user.
class rowGone : public db::Error {
public:
    // The Viewpoint itself, or one row of it (a Sub-system, a Module, an Organisation).
    enum class What { Viewpoint, Row };

    rowGone(What what, const QString& message) : db::Error(db::errRecordDeleted, message), m_what(what) {}

    What kind() const { return m_what; }

private:
    What m_what;
};
