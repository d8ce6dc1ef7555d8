#include "functional/management/fassDialogFrame.h"

#include "data/sharedVars.h"
#include "data/tools.h"
#include "functional/steps/functionalWizard.h"
#include "platform/guard.h"
#include "platform/wizard.h"
#include "platform/busyCursor.h"
#include "platform/mainWindowPort.h"
#include "platform/windowTwips.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace fassDialogFrame {
namespace {

int px(const QWidget* widget, int twips) {
    return twips::toPixels(widget, twips);
}

} // namespace

void useTooltipBackground(QWidget* content) {
    QPalette palette = content->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    content->setPalette(palette);
    content->setAutoFillBackground(true);
}

QWidget* newDialogClient() {
    auto* content = new QWidget;
    // The font of the New dialog, so that the four dialogs of a Viewpoint look alike.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    content->setFont(font);
    useTooltipBackground(content);
    return content;
}

void setUpFixedDialog(QMdiSubWindow* window, QWidget* content, int widthTwips, int heightTwips) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    content->setFixedSize(px(content, widthTwips), px(content, heightTwips));
    window->setWidget(content);
    mainWindowPort::addChildWindow(window);
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setOption(QMdiSubWindow::RubberBandResize, false);
    window->adjustSize();
    // A fixed dialog border: the user cannot resize the window.
    window->setFixedSize(window->size());
}

void place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(px(control, left), px(control, top), px(control, width), px(control, height));
}

QComboBox* addViewpointChooser(QWidget* content, int widthTwips) {
    auto* label2 = new QLabel(QStringLiteral("Name:"), content);
    label2->setObjectName(QStringLiteral("Label2"));
    place(label2, 120, 240, 525, 315);

    auto* cmbSource = new QComboBox(content);
    cmbSource->setObjectName(QStringLiteral("cmbSource"));
    cmbSource->setEditable(false);
    place(cmbSource, 715, 240, widthTwips, 315);
    return cmbSource;
}

QPlainTextEdit* addDescriptionBox(QWidget* content, int topTwips, int widthTwips, int heightTwips) {
    auto* label1 = new QLabel(QStringLiteral("Description:"), content);
    label1->setObjectName(QStringLiteral("Label1"));
    place(label1, 120, topTwips, 1575, 240);

    auto* txtDescr = new QPlainTextEdit(content);
    txtDescr->setObjectName(QStringLiteral("txtDescr"));
    txtDescr->setReadOnly(true);
    txtDescr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtDescr, 120, topTwips + 240, widthTwips, heightTwips);
    return txtDescr;
}

QPushButton* addQuitButton(QWidget* content, QMdiSubWindow* window, int left, int top) {
    auto* btnExit = new QPushButton(QStringLiteral("&Quit"), content);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    place(btnExit, left, top, 972, 372);
    QObject::connect(btnExit, &QPushButton::clicked, window, &QWidget::close);
    return btnExit;
}

bool fillViewpointChooser(QComboBox* chooser,
                          const std::function<QList<fassManagement::ViewpointEntry>()>& readEntries,
                          const std::function<void(int)>& showEntry) {
    chooser->clear();
    for (const fassManagement::ViewpointEntry& entry : readEntries())
        chooser->addItem(entry.name, entry.id);
    if (chooser->count() == 0)
        return false;
    chooser->setCurrentIndex(0);
    try {
        showEntry(0);
    } catch (const std::exception&) {
        // Filling the list goes on past a failure.
    }
    return true;
}

void placeWindow(QMdiSubWindow* window, int left, int top) {
    int screenWidth = 0;
    int screenHeight = 0;
    mainWindowPort::screenSizeTwips(screenWidth, screenHeight);
    const tools::FormPosition at = tools::placeForm(left, top, tools::FormSize{screenWidth, screenHeight});
    window->move(px(window, at.left), px(window, at.top));
}

void clearStatusPanel() {
    const QString name = sharedVars::currentFassName;
    sharedVars::currentFassName.clear();
    sharedVars::showCurrentFass();
    sharedVars::currentFassName = name;
}

bool openUserNeedsStep() {
    busyCursor::show();
    if (guard::guarded(nullptr, [] { wizard::openRequiredWindow(QStringLiteral("frmFassSelUN")); }))
        return true;
    functionalWizard::endOfWizard();
    return false;
}

} // namespace fassDialogFrame
