#include "functional/check/frmFassOverviewErrors.h"

#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/steps/functionalWizard.h"
#include "functional/steps/selectionStepWindow.h"
#include "functional/richText/textRunRenderer.h"
#include "platform/guard.h"
#include "shell/help.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTextEdit>

#include <optional>

QPointer<frmFassOverviewErrors> frmFassOverviewErrors::s_instance;

namespace {

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The system's active-border colour has no palette role; the selection steps use the same grey.
const QColor activeBorderGrey(212, 208, 200);
const QColor navy(0, 0, 128);

int px(const QWidget* widget, int twips) {
    return functionalWizard::twipsToPixels(widget, twips);
}

int twips(const QWidget* widget, int pixels) {
    return functionalWizard::pixelsToTwips(widget, pixels);
}

} // namespace

frmFassOverviewErrors* frmFassOverviewErrors::instance() {
    if (!s_instance || s_instance->m_unloaded) {
        s_instance = new frmFassOverviewErrors();
        s_instance->load();
    }
    return s_instance;
}

frmFassOverviewErrors* frmFassOverviewErrors::openInstance() {
    return s_instance && !s_instance->m_unloaded ? s_instance.data() : nullptr;
}

frmFassOverviewErrors::frmFassOverviewErrors() {
    setObjectName(overviewErrors::windowName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(overviewErrors::windowTitle);
    // A child window without a minimise button, like the selection steps.
    setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    buildControls();
}

void frmFassOverviewErrors::buildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setAutoFillBackground(true);
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    m_client->setPalette(palette);
    m_client->setFont(arial(8.25));
    setWidget(m_client);
    m_client->installEventFilter(this);

    auto button = [](QWidget* parent, const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        b->setFont(arial(8.25));
        b->setAutoDefault(false);
        return b;
    };

    m_lblSubTitle = new QLabel(overviewErrors::subtitle, m_client);
    m_lblSubTitle->setObjectName(QStringLiteral("lblSubTitle"));
    m_lblSubTitle->setFont(arial(9.75, true));
    m_lblSubTitle->setAutoFillBackground(true);
    QPalette subtitlePalette = m_lblSubTitle->palette();
    subtitlePalette.setColor(QPalette::Window, activeBorderGrey);
    subtitlePalette.setColor(QPalette::WindowText, navy);
    m_lblSubTitle->setPalette(subtitlePalette);

    m_cmdHelp = button(m_client, QStringLiteral("cmdHelp"), QStringLiteral("?"));

    m_rtxtErrors = new QTextEdit(m_client);
    m_rtxtErrors->setObjectName(QStringLiteral("rtxtErrors"));
    m_rtxtErrors->setReadOnly(true);

    m_group = new QGroupBox(overviewErrors::groupCaption, m_client);
    m_group->setObjectName(overviewErrors::groupName);
    m_group->setFont(arial(9.75));
    for (const overviewErrors::BackButton& back : overviewErrors::backButtons()) {
        QPushButton* b = button(m_group, back.name, back.caption);
        const QString step = back.stepWindow;
        connect(b, &QPushButton::clicked, this, [this, step] { backTo(step); });
    }

    m_btnSaveAndExit = button(m_client, QStringLiteral("btnSaveAndExit"), overviewErrors::closeCaption);
    m_btnEnd = button(m_client, QStringLiteral("btnEnd"), overviewErrors::quitCaption);
    // Kept for its Quit path, never shown.
    m_btnEnd->setVisible(false);

    connect(m_btnSaveAndExit, &QPushButton::clicked, this,
            [this] { closeWithMode(sharedVars::exitNavigate); });
    connect(m_btnEnd, &QPushButton::clicked, this, [this] { closeWithMode(sharedVars::exitQuit); });
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmFassOverviewErrors::onHelp);

    m_rects = overviewErrors::designRects();
    applyRects();
}

void frmFassOverviewErrors::load() {
    functionalWizard::addToMainWindow(this);
    move(0, 0);
    sizeToMainForm();
}

void frmFassOverviewErrors::sizeToMainForm() {
    std::optional<tools::FormSize> main;
    int width = 0;
    int height = 0;
    if (functionalWizard::mainWindowSizeTwips(width, height))
        main = tools::FormSize{width, height};
    const tools::WizardGeometry geometry =
        tools::sizeToMainForm(main, tools::minimumSizeFor(overviewErrors::windowName), isMaximized());
    move(px(this, geometry.left), px(this, geometry.top));
    if (!geometry.keepSize)
        resize(px(this, geometry.width), px(this, geometry.height));
    layOut();
}

void frmFassOverviewErrors::prepareWin() {
    if (!isMinimized() && !isMaximized())
        move(0, 0);
    show();
    if (mdiArea())
        mdiArea()->setActiveSubWindow(this);
    raise();
}

void frmFassOverviewErrors::initForm() {
    sharedVars::exitMode = sharedVars::exitClosed;
    prepareWin();
    // The check shows its own message when it fails; the box then shows what it had examined.
    m_outcome = consistencyCheck::checkFassConsistency();
    textRunRenderer::render(*m_rtxtErrors, m_outcome.report);
    functionalWizard::restoreCursor();
}

void frmFassOverviewErrors::backTo(const QString& stepWindow) {
    guard::guarded(this, [&] {
        functionalWizard::showBusyCursor();
        // The step opens in front of this window, which stays open behind it.
        if (!functionalWizard::openWindow(stepWindow))
            functionalWizard::restoreCursor();
    });
}

void frmFassOverviewErrors::closeWithMode(int exitMode) {
    sharedVars::exitMode = exitMode;
    close();
}

void frmFassOverviewErrors::onHelp() {
    guard::guarded(this, [] { help::showHelpTopic(overviewErrors::helpTopic); });
}

void frmFassOverviewErrors::closeEvent(QCloseEvent* event) {
    // Nothing is asked and the closing is never refused.
    m_unloaded = true;
    guard::guarded(this, [] {
        const bool stepsOpen = !selectionStepWindow::openStepWindows().isEmpty();
        switch (overviewErrors::closeActionFor(sharedVars::exitMode, stepsOpen)) {
        case overviewErrors::CloseAction::Nothing:
            break;
        case overviewErrors::CloseAction::KeepWizard:
            // The open step goes on with the Viewpoint; its close box asks its own quit question.
            sharedVars::exitMode = sharedVars::exitClosed;
            break;
        case overviewErrors::CloseAction::EndWizard:
            functionalWizard::endOfWizard();
            break;
        }
    });
    event->accept();
    QMdiSubWindow::closeEvent(event);
}

bool frmFassOverviewErrors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    return QMdiSubWindow::eventFilter(watched, event);
}

void frmFassOverviewErrors::layOut() {
    if (!m_client)
        return;
    m_rects = overviewErrors::layOut(m_rects, twips(this, width()), twips(this, height()),
                                     twips(m_client, m_client->width()), twips(m_client, m_client->height()));
    applyRects();
}

void frmFassOverviewErrors::applyRects() {
    for (auto it = m_rects.cbegin(); it != m_rects.cend(); ++it) {
        if (auto* control = m_client->findChild<QWidget*>(it.key())) {
            const QRect& r = it.value();
            control->setGeometry(px(control, r.x()), px(control, r.y()), px(control, r.width()),
                                 px(control, r.height()));
        }
    }
}
