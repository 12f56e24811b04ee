// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaverWindow.h"

#include "ColorValue.h"
#include "ComplimentSession.h"
#include "CompositorRules.h"
#include "LabelCanvas.h"
#include "NumberText.h"
#include "SaverContext.h"
#include "SaverSession.h"
#include "StoredFontTexts.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QWindow>
#include <utility>

namespace kudora {

SaverWindow::SaverWindow(SaverContext &context, SaverSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint),
      m_context(context), m_session(session),
      m_motion(context.random, context.colors, [this](double size) { return measure(size); }) {
    setObjectName(QStringLiteral("frmSaver"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_motionTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_motionTimer, &QTimer::timeout, this, &SaverWindow::MotionTick);
    connect(&m_minuteTimer, &QTimer::timeout, this, &SaverWindow::MinuteTick);
}

SaverWindow::~SaverWindow() = default;

QFont SaverWindow::labelFont(double pointSize) const {
    QFont font = m_font;
    font.setPointSizeF(pointSize);
    return font;
}

QSizeF SaverWindow::measure(double pointSize) const {
    const QFontMetricsF metrics(labelFont(pointSize), const_cast<SaverWindow *>(this));
    return QSizeF(metrics.horizontalAdvance(m_text), metrics.height()) * m_twipsPerPixel;
}

QRect SaverWindow::labelRect() const {
    const auto &label = m_motion.label();
    return QRect(m_primaryOffset.x() + TwipsToPixels(label.left, m_twipsPerPixel),
                 m_primaryOffset.y() + TwipsToPixels(label.top, m_twipsPerPixel),
                 TwipsToPixels(label.width, m_twipsPerPixel) + 2,
                 TwipsToPixels(label.height, m_twipsPerPixel) + 1);
}

QFont SaverWindow::prepareText() const {
    const QFont font = labelFont(m_motion.label().pointSize);
    if (m_staticText.text() != m_text || m_staticFont != font) {
        m_staticText.setText(m_text);
        m_staticText.setTextFormat(Qt::PlainText);
        m_staticText.prepare(QTransform(), font);
        m_staticFont = font;
        const QFontMetricsF metrics(font, const_cast<SaverWindow *>(this));
        // Both are relative to the baseline; the text is drawn from its box's top-left.
        QRectF ink = metrics.boundingRect(m_text).united(metrics.tightBoundingRect(m_text));
        ink.translate(0, metrics.ascent());
        // Antialiasing reaches a pixel beyond the outline.
        m_ink = ink.toAlignedRect().adjusted(-2, -2, 2, 2);
        ++m_layouts;
    }
    return font;
}

QRect SaverWindow::drawnRect() const {
    prepareText();
    const QRect box = labelRect();
    return box.united(m_ink.translated(box.topLeft())) & primaryRect();
}

QString SaverWindow::databaseError() const {
    return m_session.compliments().errorText();
}

void SaverWindow::grabDesktop() {
    // Taken before the window shows: the compliment moves over the desktop as it was.
    const QRect area = geometry();
    QPixmap picture(area.size());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (QScreen *screen : QGuiApplication::screens())
        painter.drawPixmap(screen->geometry().topLeft() - area.topLeft(), screen->grabWindow(0));
    m_snapshot = picture;
}

void SaverWindow::load(const QRect &area, const QRect &main) {
    const SaverSettings &s = m_session.settings();

    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(18);
    m_font = StoredFontTexts{s.FontName, s.FontSize, s.FontBold, s.FontItalic, {}, {}}.Over(base);
    // The motion scales the size from here.
    const double pointSize = m_font.pointSizeF();
    QColor color(255, 0, 0);
    if (!s.ForeColor.isEmpty())
        color = QColorFromColorText(s.ForeColor).value_or(color);

    // Hidden at every load: the setup dialog shows the same window again for each Preview.
    if (m_host == 0)
        setCursor(Qt::BlankCursor);

    m_minuteCount = 0;
    if (s.TimerOn)
        m_minuteTimer.start(60000);
    else
        m_minuteTimer.stop();

    QScreen *primary = QGuiApplication::primaryScreen();
    setGeometry(area);
    m_primaryOffset = main.topLeft() - area.topLeft();
    m_primarySize = main.size();
    m_twipsPerPixel = TwipsPerPixel(primary ? primary->logicalDotsPerInchX() : 96.0);
    const double refresh = primary ? primary->refreshRate() : 60.0;
    m_frameInterval = int(qBound(8.0, 1000.0 / (refresh > 1 ? refresh : 60.0), 40.0));

    m_usePassword = m_context.platform->AsksPasswordOnClose();
    if (m_usePassword)
        m_context.platform->SetScreenSaverRunning(true);

    m_snapshot = QPixmap();
    // Made again for the new background once the window shows.
    m_canvas.reset();
    m_canvasAsked = false;
    if (s.overDesktop())
        grabDesktop();
    else
        m_background = QColorFromColorText(s.BackColor).value_or(QColor(Qt::black));

    if (const ComplimentSession &compliments = m_session.compliments(); !compliments.isOpen())
        m_text = compliments.errorText();
    const int formWidth = int(RoundHalfEven(main.width() * m_twipsPerPixel));
    const int formHeight = int(RoundHalfEven(main.height() * m_twipsPerPixel));
    m_motion.Start(formWidth, formHeight, s.SaverType, s.Speed, s.RandomColors, pointSize, color);
    // Drawn at the display's frame rate, moved by the time that passed; "Appear" sets its own
    // pace from its first step.
    m_motionClock.start();
    m_motionTimer.start(m_motion.style() == SaverStyle::Appear ? 1 : m_frameInterval);
}

void SaverWindow::Start() {
    m_closing = false;
    // Every screen is covered; the compliment moves on the primary one.
    QScreen *primary = QGuiApplication::primaryScreen();
    const QRect desktop = primary ? primary->virtualGeometry() : QRect(0, 0, 800, 600);
    if (!CompositorOwnsWindows()) {
        load(desktop, primary ? primary->geometry() : desktop);
        // Shown at the geometry of the whole desktop, every screen; no window manager moves it.
        show();
        raise();
        activateWindow();
        grabKeyboard();
        grabMouse();
    } else {
        // A Wayland compositor places every window itself and lets no program grab the input:
        // the saver asks for the primary screen, full screen, where the pointer's moves and the
        // keys reach it.
        const QRect main = primary ? primary->geometry() : desktop;
        load(main, main);
        if (primary && windowHandle())
            windowHandle()->setScreen(primary);
        showFullScreen();
        activateWindow();
    }
    pickAndSpeak();
}

bool SaverWindow::StartEmbedded(quint64 host) {
    const auto size = m_context.windows->ClientSize(host);
    if (!size)
        return false;
    m_host = host;
    m_closing = false;
    setWindowFlags(Qt::Widget);
    unsetCursor();
    winId();
    windowHandle()->setParent(QWindow::fromWinId(WId(host)));
    const QRect area(QPoint(0, 0), *size);
    load(area, area);
    show();
    connect(&m_hostWatch, &QTimer::timeout, this, &SaverWindow::watchHost, Qt::UniqueConnection);
    m_hostWatch.start(250);
    pickAndSpeak();
    return true;
}

void SaverWindow::watchHost() {
    const auto size = m_context.windows->ClientSize(m_host);
    if (!size) {
        // The host's window is gone, and ours with it.
        m_hostWatch.stop();
        unload();
    }
}

void SaverWindow::pickAndSpeak() {
    if (const auto text = m_session.PickAndSpeak())
        showCompliment(*text);
}

void SaverWindow::showCompliment(const QString &text) {
    const QRect before = drawnRect();
    m_text = text;
    m_motion.Remeasure();
    if (m_canvas) {
        m_canvasStale = m_canvasStale.united(before);
        return;
    }
    updateLabelArea(before);
}

void SaverWindow::updateLabelArea(const QRect &before) {
    // Only the label's old and new places are drawn again, never the whole screen.
    const QRect after = drawnRect();
    if (drawWithCanvas(before, after))
        return;
    if (before.intersects(after))
        update(before.united(after));
    else {
        update(before);
        update(after);
    }
}

void SaverWindow::MotionTick() {
    Advance(double(m_motionClock.restart()));
}

void SaverWindow::Advance(double elapsedMs) {
    // A stall (a busy machine, a suspended session) is not made up for in one leap.
    const double ticks = std::min(elapsedMs / SaverMotion::kTickMs, 4.0);
    const QRect before = drawnRect();
    const int interval = m_motion.Tick(m_motion.style() == SaverStyle::Appear ? 1 : ticks);
    if (interval > 0)
        m_motionTimer.setInterval(interval);
    updateLabelArea(before);
}

bool SaverWindow::drawWithCanvas(const QRect &before, const QRect &after) {
    if (!m_canvas) {
        // Once the window shows with the widget's first picture of it, and where the window
        // system's pixels are the widget's. Asked once a load: a window system that offers
        // none is not asked again each frame.
        if (m_canvasAsked || !isVisible() || !testAttribute(Qt::WA_Mapped) ||
            devicePixelRatioF() != 1.0)
            return false;
        m_canvasAsked = true;
        m_canvas = m_context.windows->CanvasFor(winId(), [this] { update(); });
        if (!m_canvas)
            return false;
        m_canvas->SetBackground(m_background,
                                m_snapshot.isNull() ? QImage() : m_snapshot.toImage());
        m_canvas->SetClip(primaryRect());
        m_canvasLayout = -1;
        m_canvasStale = QRect();
        // The widget's last picture may show the text at an older place than the one known
        // here: painted once more, with the canvas told, that place is cleared too.
        update();
    }
    const QFont font = prepareText();
    if (m_canvasLayout != m_layouts) {
        m_canvas->SetText(textCoverage(font));
        m_canvasLayout = m_layouts;
    }
    const auto &label = m_motion.label();
    const bool visible = label.visible && !m_text.isEmpty();
    const QPoint at = labelRect().topLeft() + m_ink.topLeft();
    const QRect leaving = before.united(std::exchange(m_canvasStale, QRect()));
    if (leaving.intersects(after)) {
        m_canvas->Frame(leaving.united(after), at, label.color, visible);
    } else {
        m_canvas->Frame(leaving, at, label.color, visible);
        m_canvas->Frame(after, at, label.color, visible);
    }
    return true;
}

QImage SaverWindow::textCoverage(const QFont &font) const {
    QImage coverage(m_ink.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    QPainter painter(&coverage);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawStaticText(-m_ink.topLeft(), m_staticText);
    return coverage;
}

void SaverWindow::MinuteTick() {
    ++m_minuteCount;
    if (m_session.settings().Minutes > m_minuteCount)
        return;
    pickAndSpeak();
    m_minuteCount = 0;
}

void SaverWindow::paintEvent(QPaintEvent *event) {
    if (m_canvas)
        m_canvas->WidgetPainted();
    QPainter painter(this);
    if (!m_snapshot.isNull())
        painter.drawPixmap(event->rect(), m_snapshot, event->rect());
    else
        painter.fillRect(event->rect(), m_background);
    const auto &label = m_motion.label();
    if (!label.visible || m_text.isEmpty())
        return;
    // The text is laid out once per text and size; each frame only places it.
    painter.setFont(prepareText());
    painter.setPen(label.color);
    // The compliment moves on the primary screen and never shows on a neighbouring one.
    painter.setClipRect(primaryRect());
    painter.drawStaticText(labelRect().topLeft(), m_staticText);
    if (m_canvas)
        m_canvasStale = m_canvasStale.united(drawnRect());
}

void SaverWindow::keyPressEvent(QKeyEvent *event) {
    event->accept();
    if (m_host == 0 && m_context.input.KeyDown())
        RequestClose();
}

void SaverWindow::mousePressEvent(QMouseEvent *event) {
    event->accept();
    if (m_host == 0 && m_context.input.MouseDown())
        RequestClose();
}

void SaverWindow::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    if (m_host != 0)
        return;
    if (m_context.input.MouseMove(QTime::currentTime().msecsSinceStartOfDay() / 1000.0))
        RequestClose();
}

void SaverWindow::closeEvent(QCloseEvent *event) {
    // A close from outside is a close request like any other.
    if (m_closing || RequestClose())
        event->accept();
    else
        event->ignore();
}

bool SaverWindow::RequestClose() {
    if (m_closing)
        return true;
    if (m_usePassword) {
        unsetCursor();
        if (!m_context.platform->VerifyPassword(this)) {
            setCursor(Qt::BlankCursor);
            return false;
        }
    }
    unload();
    return true;
}

void SaverWindow::Terminate() {
    if (!m_closing)
        unload();
}

void SaverWindow::unload() {
    m_closing = true;
    m_session.SaveMemory();
    unsetCursor();
    if (m_usePassword)
        m_context.platform->SetScreenSaverRunning(false);
    m_motionTimer.stop();
    m_minuteTimer.stop();
    m_canvas.reset();
    if (m_host == 0) {
        releaseKeyboard();
        releaseMouse();
        hide();
    }
    emit ended();
}

} // namespace kudora
