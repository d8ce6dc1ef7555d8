#include "shell/menuWiring.h"

#include "functional/management/frmFassDelete.h"
#include "functional/management/frmFassOpen.h"
#include "functional/management/frmNewFASS.h"
#include "shell/frmMain.h"

// Each Viewpoint item calls only its window's initForm (the window switches the menus itself); each
// report item hands its report type to the report dispatch. The Physical and Organisational windows
// and the report dispatch join here as they are added, for example:
//   main.setMenuHandler(QStringLiteral("menuOpenPA_complete"),
//                       [] { frmPassOpen::instance()->initForm(QStringLiteral("complete")); });
//   main.setReportHandler([](const QString& reportType) { frmRep::SaveTheReport(reportType); });
void wireMenus(frmMain& main) {
    main.setMenuHandler(QStringLiteral("menuNewFA"), [] { frmNewFASS::instance()->initForm(); });
    main.setMenuHandler(QStringLiteral("menuOpenFA"),
                        [] { frmFassOpen::instance()->initForm(QStringLiteral("complete")); });
    main.setMenuHandler(QStringLiteral("menuDelFA"), [] { frmFassDelete::instance()->initForm(); });
}
