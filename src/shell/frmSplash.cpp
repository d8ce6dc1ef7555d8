/*
 * Builds, fills and shows the one splash window, which doubles as the About box. The constructor
 * fixes the size and makes the controls; the first showForm() runs load(), which fills in the
 * texts that depend on Splash. instance(), existing(), closeEvent() and the destructor share a
 * single pointer to the open window, and closing clears it so that the next instance() call starts
 * afresh. Controls find their places in the splash layout table by object name, and the pictures
 * are painted in code.
 */
#include "shell/frmSplash.h"
#include "platform/twips.h"

#include "data/help.h"
#include "platform/guard.h"
#include "platform/ports.h"
#include "settings/registryAccess.h"
#include "shell/mainWindowLayout.h"
#include "shell/splashLayout.h"
#include "shell/startup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>

namespace {

// Hands out the pointer by reference, so that callers can both read it and reset it.
frmSplash*& openSplash() {
    static frmSplash* window = nullptr;
    return window;
}

const QColor background(192, 255, 255);

QFont arial(int pointSize, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// The product picture: linked elements of an architecture over a road.
QPixmap productPicture(const QSize& size, qreal devicePixelRatio) {
    // The pixmap is allocated in device pixels but painted in logical ones: a 300 by 100 picture
    // at ratio 2 holds 600 by 200 pixels. The ratio must be set before the painter starts, or the
    // drawing would cover only part of the pixmap.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shapes and pen widths below are fractions of these two, so the picture follows whatever size
    // the label has.
    const qreal w = size.width();
    const qreal h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(22, 58, 110));
    sky.setColorAt(1, QColor(64, 140, 170));
    painter.fillRect(QRectF(0, 0, w, h), sky);

    // The road, narrowing towards the horizon.
    QPainterPath road;
    road.moveTo(w * 0.30, h);
    road.lineTo(w * 0.47, h * 0.55);
    road.lineTo(w * 0.53, h * 0.55);
    road.lineTo(w * 0.70, h);
    road.closeSubpath();
    painter.fillPath(road, QColor(70, 74, 82));
    painter.setPen(QPen(QColor(250, 220, 90), h * 0.02, Qt::DashLine));
    painter.drawLine(QPointF(w * 0.5, h), QPointF(w * 0.5, h * 0.56));

    // The elements of the architecture and their data flows.
    const QPointF nodes[] = {{w * 0.12, h * 0.30}, {w * 0.30, h * 0.16}, {w * 0.50, h * 0.28},
                             {w * 0.70, h * 0.14}, {w * 0.88, h * 0.32}, {w * 0.20, h * 0.62},
                             {w * 0.82, h * 0.66}};
    // Each pair holds two indexes into nodes, so the values must stay within 0 to 6 unless nodes
    // grows.
    const int links[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {0, 5}, {4, 6}, {2, 5}, {2, 6}};
    painter.setPen(QPen(QColor(160, 230, 240), h * 0.015));
    for (const auto& link : links)
        painter.drawLine(nodes[link[0]], nodes[link[1]]);
    painter.setPen(QPen(Qt::white, h * 0.012));
    painter.setBrush(QColor(192, 255, 255));
    // Drawn after the links, so that the filled circles cover the line ends that meet at their
    // centres.
    for (const QPointF& node : nodes)
        painter.drawEllipse(node, h * 0.055, h * 0.055);
    return picture;
}

// The link cursor: an arrow with a small globe at its foot; the hot spot is the arrow's tip.
QPixmap linkCursorPicture() {
    QPixmap picture(32, 32);
    // A new pixmap has undefined content, so it is cleared before anything is painted on it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    // The tip of the arrow; load() passes the same point, 1, 1, as the cursor's hot spot, and the
    // two must change together.
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 20);
    arrow.lineTo(6, 15);
    arrow.lineTo(10, 24);
    arrow.lineTo(13, 22);
    arrow.lineTo(9, 14);
    arrow.lineTo(16, 14);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::black);
    painter.drawPath(arrow);
    painter.setPen(QPen(QColor(0, 0, 160), 1.5));
    painter.setBrush(QColor(120, 180, 255));
    painter.drawEllipse(QPointF(23, 23), 7, 7);
    painter.drawLine(QPointF(16, 23), QPointF(30, 23));
    painter.drawEllipse(QPointF(23, 23), 3, 7);
    return picture;
}

} // namespace

// The window deletes itself after closing, so callers must neither delete it nor keep the pointer
// beyond that; existing() tells whether one is still open.
frmSplash* frmSplash::instance() {
    if (!openSplash())
        openSplash() = new frmSplash();
    return openSplash();
}

frmSplash* frmSplash::existing() {
    return openSplash();
}

QString frmSplash::makerAddress() {
    // The result is a file: URL as text, and the same text serves as the label's caption and as
    // the address that a click opens.
    return QUrl::fromLocalFile(help::helpPagePath(QStringLiteral("index"))).toString();
}

frmSplash::frmSplash() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ports::applicationTitle);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // The layout is in twips, 1440 to the inch, so at 96 dpi the window of 5850 by 7410 twips
    // becomes 390 by 494 pixels.
    const double dpi = logicalDpiX();
    setFixedSize(twips::toPixels(splashLayout::windowWidth, dpi),
                 twips::toPixels(splashLayout::windowHeight, dpi));
    // Runs after the size is fixed, because the border label takes its geometry from rect().
    buildControls();
}

frmSplash::~frmSplash() {
    // By the time the closed window is deleted, instance() may already have made another one; the
    // comparison keeps this destructor from clearing the pointer to that newer window.
    if (openSplash() == this)
        openSplash() = nullptr;
}

// Looks the rectangle up by object name, so setObjectName() must come first; a name that the table
// lacks gives an empty rectangle. The position is relative to the control's parent.
void frmSplash::placeControl(QWidget* control) {
    control->setGeometry(twips::toPixels(splashLayout::control(control->objectName()), logicalDpiX()));
}

void frmSplash::buildControls() {
    // A thin dark edge, as a dialog border.
    auto* frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("border"));
    frame->setGeometry(rect());
    // The selector names this one label, so the border does not spread to other labels.
    frame->setStyleSheet(QStringLiteral("QLabel#border { border: 1px solid #406080; }"));

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    placeControl(m_picture);
    // Painted to the label's own size, which is why the label is placed first.
    m_picture->setPixmap(productPicture(m_picture->size(), devicePixelRatio()));

    // A child of the picture, so its rectangle in the table counts from the picture's corner and
    // not from the window's.
    m_image = new QLabel(m_picture);
    m_image->setObjectName(QStringLiteral("Image1"));
    placeControl(m_image);
    m_image->setPixmap(linkCursorPicture());
    m_image->hide(); // holds the link cursor's picture only

    m_productName = new QLabel(this);
    m_productName->setObjectName(QStringLiteral("lblProductName"));
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_productName->setFont(arial(18, true));
    m_version->setFont(arial(12, true));
    for (QLabel* label : {m_productName, m_version}) {
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
        label->setAlignment(Qt::AlignCenter);
        placeControl(label);
    }

    m_funded = new QLabel(this);
    m_funded->setObjectName(QStringLiteral("FundedLab"));
    m_funded->setText(
        QStringLiteral("The TAVIK Selection Tool was created, and is maintained, with public support "
                       "for research and development on intelligent transport systems."));
    m_funded->setWordWrap(true);
    m_funded->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_funded->setFont(arial(9));
    placeControl(m_funded);

    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("InfoLab"));
    m_info->setText(QStringLiteral("Further information about the TAVIK Architecture can be found at:"));
    m_info->setAlignment(Qt::AlignCenter);
    m_info->setFont(arial(9));
    placeControl(m_info);

    m_url = new QLabel(this);
    m_url->setObjectName(QStringLiteral("URL"));
    m_url->setText(makerAddress());
    m_url->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_url->setWordWrap(true);
    QFont linkFont = arial(9);
    linkFont.setUnderline(true);
    m_url->setFont(linkFont);
    QPalette blue = m_url->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    m_url->setPalette(blue);
    // Clicks on the label reach eventFilter() through this; without it the address would be plain
    // text.
    m_url->installEventFilter(this);
    placeControl(m_url);

    m_disclaimer = new QTextEdit(this);
    m_disclaimer->setObjectName(QStringLiteral("Disclaimer"));
    m_disclaimer->setReadOnly(true);
    m_disclaimer->setFrameShape(QFrame::NoFrame);
    m_disclaimer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_disclaimer->setFont(arial(8));
    // An unfilled viewport lets the window's background colour show behind the text.
    m_disclaimer->viewport()->setAutoFillBackground(false);
    placeControl(m_disclaimer);

    m_dontShow = new QCheckBox(this);
    m_dontShow->setObjectName(QStringLiteral("DontShow"));
    m_dontShow->setText(
        QStringLiteral("Do not show this message again (it is available from \"Help/About\")"));
    m_dontShow->setFont(arial(8));
    placeControl(m_dontShow);

    m_startButton = new QPushButton(this);
    m_startButton->setObjectName(QStringLiteral("StartButton"));
    m_startButton->setFont(arial(9));
    m_startButton->setDefault(true);
    placeControl(m_startButton);
    // The button goes through close(), so closeEvent() saves the check box here as for any other
    // way of closing.
    connect(m_startButton, &QPushButton::clicked, this, &QWidget::close);
}

// Runs once for each window, from its first showForm(). Splash must therefore be set before that
// call; a later change leaves the button text and the check box as they are.
void frmSplash::load() {
    m_productName->setText(ports::applicationTitle);
    // Each arg() replaces the lowest numbered marker still left, so the parts 2, 0 and 1 would
    // give "Version 2.0.1".
    m_version->setText(QStringLiteral("Version %1.%2.%3")
                           .arg(TAVIK_VERSION_MAJOR)
                           .arg(TAVIK_VERSION_MINOR)
                           .arg(TAVIK_VERSION_PATCH));

    m_disclaimer->clear();
    // Read-only stops the user's typing but not a cursor on the document. Each insertion brings
    // its own format, which keeps the bold weight to the first word.
    QTextCursor cursor(m_disclaimer->document());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Disclaimer: "), bold);
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    cursor.insertText(QStringLiteral("Users of the TAVIK Selection Tool are responsible for "
                                     "the use they make of the information provided by the tool."),
                      plain);

    m_url->setCursor(QCursor(m_image->pixmap(), 1, 1));
    m_dontShow->setVisible(Splash);
    m_startButton->setText(Splash ? QStringLiteral("Start") : QStringLiteral("Close"));
    // Subtracting the window's own centre turns the screen's centre into a top left corner: on a
    // 1920 by 1080 screen at the origin, a 390 by 494 window goes to 959 - 194 = 765 and 539 - 246
    // = 293. With no primary screen the position is left alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    m_loaded = true;
}

void frmSplash::showForm() {
    // A window that is already open keeps its content and is only brought forward again.
    if (!m_loaded)
        load();
    show();
    raise();
    activateWindow();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // A ticked box is stored as 0 and an unticked one as 1, the value that startup::splashWanted()
    // accepts for showing the window.
    registryAccess::saveRegistryDword(registryAccess::HKEY_CURRENT_USER, startup::optionsKey,
                                      startup::showSplashValue, m_dontShow->isChecked() ? 0 : 1);
    // Cleared here and not left to the destructor, because deletion follows later; an instance()
    // call in between must get a new window, not the one that is closing.
    if (openSplash() == this)
        openSplash() = nullptr;
    event->accept();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    // Only a left button release on the address label is handled and swallowed; other events go on
    // to the base class.
    if (watched == m_url && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QString address = m_url->text();
        guard::guarded(this, [&] { help::openInInternetExplorer(address); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
