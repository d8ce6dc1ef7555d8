/*
 * Shows a small fixed dialog in which the user types a file name, and passes that text to
 * exportCopy::exportDatabase when OK is clicked. The constructor builds and places the controls
 * once, and initForm brings the window to the front. The window decides nothing about the export
 * itself: the returned message and icon are what it shows, and the exported flag tells it whether
 * to unload.
 */
#include "reports/export/frmExport.h"

#include "platform/busyCursor.h"
#include "platform/guard.h"
#include "platform/ports.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

frmExport* frmExport::instance() {
    return singleInstance<frmExport>([] { return new frmExport(); });
}

frmExport::frmExport() : childWindow(exportCopy::windowName) {
    setWindowTitle(exportCopy::windowTitle);
    buildControls();
}

void frmExport::buildControls() {
    QWidget* const area = client();
    // Transparent, so that the label stands on the window's own colour.
    m_label1 = new QLabel(QStringLiteral("Filename:"), area);
    m_label1->setObjectName(QStringLiteral("Label1"));

    m_txtNomeFile = new QLineEdit(area);
    m_txtNomeFile->setObjectName(QStringLiteral("txtNomeFile"));

    m_okButton = new QPushButton(QStringLiteral("&OK"), area);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setAutoDefault(false);
    m_cancelButton = new QPushButton(QStringLiteral("&Cancel"), area);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_cancelButton->setAutoDefault(false);

    connect(m_okButton, &QPushButton::clicked, this, &frmExport::OKButton_Click);
    connect(m_cancelButton, &QPushButton::clicked, this, &frmExport::CancelButton_Click);

    // The object names set above are the same strings as the keys in designRects(), so a control
    // renamed here must be renamed there too.
    setControlRects(exportCopy::designRects());
    makeFixedDialog(exportCopy::clientWidth, exportCopy::clientHeight);
}

void frmExport::initForm() {
    guard::guarded(this, [this] {
        placeAt(0, 0);
        show();
        if (mdiArea())
            mdiArea()->setActiveSubWindow(this);
        raise();
    });
}

void frmExport::OKButton_Click() {
    guard::guarded(this, [this] {
        // exportDatabase turns its failures into a Result instead of throwing, so restore() is
        // reached on failure too. It comes before the message box, so that the user does not
        // answer it under a busy cursor.
        busyCursor::show();
        const exportCopy::Result result = exportCopy::exportDatabase(m_txtNomeFile->text());
        busyCursor::restore();
        if (!result.message.isEmpty())
            ports::message(result.message, ports::Buttons::Ok, result.icon);
        // A refused or failed export leaves the window open with its name, to be mended and tried again.
        if (result.exported)
            unload();
    });
}

void frmExport::CancelButton_Click() {
    close();
}
