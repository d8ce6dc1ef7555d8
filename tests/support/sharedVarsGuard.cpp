/*
 * Swaps the program's global current state for a test's own and back again. The constructor saves
 * the old values in its initializer list, which runs before the body overwrites them; the
 * destructor writes them back. Guards may nest, provided the inner one goes first.
 */
#include "sharedVarsGuard.h"

#include "data/Database.h"
#include "data/sharedVars.h"

namespace testsupport {

SharedVarsGuard::SharedVarsGuard(std::shared_ptr<db::Database> database)
    : m_database(std::move(sharedVars::currentDatabase)),
      m_mdbFullPathName(sharedVars::currentMdbFullPathName), m_mdbFolder(sharedVars::currentMdbFolder),
      m_fassOid(sharedVars::currentFassOid), m_fassName(sharedVars::currentFassName),
      m_passOid(sharedVars::currentPassOid), m_passName(sharedVars::currentPassName),
      m_orgOid(sharedVars::currentOrgOid), m_orgName(sharedVars::currentOrgName) {
    sharedVars::currentDatabase = std::move(database);
    sharedVars::clearCurrentFass();
    sharedVars::clearCurrentPass();
    sharedVars::clearCurrentOrg();
}

SharedVarsGuard::~SharedVarsGuard() {
    // This assignment also drops the global reference to the test's database, which closes only
    // when no other owner is left.
    sharedVars::currentDatabase = std::move(m_database);
    sharedVars::currentMdbFullPathName = m_mdbFullPathName;
    sharedVars::currentMdbFolder = m_mdbFolder;
    sharedVars::currentFassOid = m_fassOid;
    sharedVars::currentFassName = m_fassName;
    sharedVars::currentPassOid = m_passOid;
    sharedVars::currentPassName = m_passName;
    sharedVars::currentOrgOid = m_orgOid;
    sharedVars::currentOrgName = m_orgName;
}

} // namespace testsupport
