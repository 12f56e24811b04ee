// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/SaverWindow.h"

#include "base/Design.h"
#include "base/MinuteTick.h"
#include "base/NumberText.h"
#include "base/Twips.h"
#include "compliments/ComplimentSession.h"
#include "platform/CompositorRules.h"
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "saver/motion/LabelFrame.h"
#include "saver/ui/OutputCovers.h"
#include "widgets/ColorValue.h"
#include "widgets/StoredFontTexts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QWindow>

namespace kudora {

SaverWindow::SaverWindow(SaverServices &context, SaverCore &session, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint),
      m_context(context), m_session(session), m_layout(this),
      m_motion(context.random, context.colors,
               [this](double size) { return m_layout.Measure(size) * m_twipsPerPixel; }) {
    setObjectName(QStringLiteral("frmSaver"));
    // Not translated: a second saver recognises a running one by this caption. Screen readers
    // name the window (the preview above all) by a name a person can read.
    setWindowTitle(QString::fromLatin1(kCaption));
    setAccessibleName(tr("Kudora Saver"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_motionTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_motionTimer, &QTimer::timeout, this, &SaverWindow::MotionTick);
    connect(&m_minuteTimer, &QTimer::timeout, this, &SaverWindow::MinuteTick);
}

SaverWindow::~SaverWindow() = default;

QString SaverWindow::databaseError() const {
    return m_session.compliments().errorText();
}

QRect SaverWindow::labelRect() const {
    const auto &label = m_motion.label();
    return QRect(m_primaryOffset.x() + TwipsToPixels(label.left, m_twipsPerPixel),
                 m_primaryOffset.y() + TwipsToPixels(label.top, m_twipsPerPixel),
                 TwipsToPixels(label.width, m_twipsPerPixel) + 2,
                 TwipsToPixels(label.height, m_twipsPerPixel) + 1);
}

QRect SaverWindow::drawnRect() {
    m_layout.Prepare(m_motion.label().pointSize);
    const QRect box = labelRect();
    return box.united(m_layout.ink().translated(box.topLeft())) & primaryRect();
}

LabelFrame SaverWindow::labelFrame() const {
    const auto &label = m_motion.label();
    return LabelFrame{labelRect().topLeft(), label.pointSize, label.color, label.visible,
                      primaryRect()};
}

QPixmap SaverWindow::grabDesktop() const {
    // Taken before the window shows: the compliment moves over the desktop as it was.
    const QRect area = geometry();
    QPixmap picture(area.size());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (QScreen *screen : QGuiApplication::screens())
        painter.drawPixmap(screen->geometry().topLeft() - area.topLeft(), screen->grabWindow(0));
    return picture;
}

void SaverWindow::load(const QRect &area, const QRect &main) {
    const SaverSettings &s = m_session.settings();

    QFont base(QString::fromLatin1(kDesignFontFamily));
    base.setPointSizeF(18);
    const QFont font =
        StoredFontTexts{s.FontName, s.FontSize, s.FontBold, s.FontItalic, {}, {}}.Over(base);
    m_layout.SetFont(font);
    // The motion scales the size from here.
    const double pointSize = font.pointSizeF();
    QColor color(kDefaultComplimentRgb);
    if (!s.ForeColor.isEmpty())
        color = QColorFromColorText(s.ForeColor).value_or(color);

    // Hidden at every load: the setup dialog shows the same window again for each Preview.
    if (m_host == 0)
        setCursor(Qt::BlankCursor);

    m_minuteCount = 0;
    if (s.TimerOn)
        m_minuteTimer.start(kMinuteTickMs);
    else
        m_minuteTimer.stop();

    QScreen *primary = QGuiApplication::primaryScreen();
    setGeometry(area);
    m_primaryOffset = main.topLeft() - area.topLeft();
    m_primarySize = main.size();
    m_twipsPerPixel = TwipsPerPixel(primary ? primary->logicalDotsPerInchX() : 96.0);
    const double refresh = primary ? primary->refreshRate() : 60.0;
    m_frameInterval = int(qBound(8.0, 1000.0 / (refresh > 1 ? refresh : 60.0), 40.0));

    // Made again for the new background once the window shows.
    m_canvas.Reset();
    if (s.overDesktop())
        m_widgetRenderer.SetBackground(m_widgetRenderer.color(), grabDesktop());
    else
        m_widgetRenderer.SetBackground(QColorFromColorText(s.BackColor).value_or(QColor(Qt::black)),
                                       QPixmap());

    if (const ComplimentSession &compliments = m_session.compliments(); !compliments.isOpen())
        m_layout.SetText(compliments.errorText());
    const int formWidth = int(RoundHalfEven(main.width() * m_twipsPerPixel));
    const int formHeight = int(RoundHalfEven(main.height() * m_twipsPerPixel));
    m_motion.Start(formWidth, formHeight, s.SaverType, s.Speed, s.RandomColors, pointSize, color);
    // Drawn at the display's frame rate, moved by the time that passed; a style that keeps its
    // own pace sets it from its first step.
    m_motionClock.start();
    m_motionTimer.start(m_motion.keepsOwnPace() ? 1 : m_frameInterval);
}

void SaverWindow::Start() {
    m_closing = false;
    // Every screen is covered; the compliment moves on the primary one.
    QScreen *primary = QGuiApplication::primaryScreen();
    const QRect desktop = primary ? primary->virtualGeometry() : QRect(0, 0, 800, 600);
    if (!CompositorOwnsWindows()) {
        load(desktop, primary ? primary->geometry() : desktop);
        m_context.windows->KeepOutOfSwitchers(winId());
        // Shown at the geometry of the whole desktop, every screen; no window manager moves it.
        show();
        raise();
        activateWindow();
        grabKeyboard();
        grabMouse();
    } else {
        // A Wayland compositor places every window itself and lets no program grab the input
        // or span screens: the saver asks for the primary screen, full screen, and a cover
        // for each other screen; the pointer's moves and the keys reach it on any of them.
        // Nothing there looks for the caption: the window switcher shows a readable name.
        setWindowTitle(tr("Kudora Saver"));
        const QRect main = primary ? primary->geometry() : desktop;
        load(main, main);
        QList<QScreen *> others = QGuiApplication::screens();
        others.removeAll(primary);
        m_covers.Cover(others, m_widgetRenderer.color(), this);
        ShowFullScreenOn(*this, primary);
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
    m_layout.SetText(text);
    m_motion.Remeasure();
    if (m_canvas.isActive()) {
        m_canvas.MarkStale(before);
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
    const int interval = m_motion.Tick(m_motion.keepsOwnPace() ? 1 : ticks);
    if (interval > 0)
        m_motionTimer.setInterval(interval);
    updateLabelArea(before);
}

bool SaverWindow::drawWithCanvas(const QRect &before, const QRect &after) {
    if (!m_canvas.isActive()) {
        // Once the window shows with the widget's first picture of it, and where the window
        // system's pixels are the widget's.
        if (m_canvas.wasAsked() || !isVisible() || !testAttribute(Qt::WA_Mapped) ||
            devicePixelRatioF() != 1.0)
            return false;
        if (!m_canvas.Make(
                *m_context.windows, winId(), [this] { update(); }, m_widgetRenderer.color(),
                m_widgetRenderer.picture(), primaryRect()))
            return false;
        // The widget's last picture may show the text at an older place than the one known
        // here: painted once more, with the canvas told, that place is cleared too.
        update();
    }
    m_canvas.Frame(before, after, m_layout, labelFrame());
    return true;
}

void SaverWindow::MinuteTick() {
    ++m_minuteCount;
    if (m_session.settings().Minutes > m_minuteCount)
        return;
    pickAndSpeak();
    m_minuteCount = 0;
}

void SaverWindow::paintEvent(QPaintEvent *event) {
    m_canvas.WidgetPainted();
    QPainter painter(this);
    LabelFrame frame = labelFrame();
    if (m_canvas.laysTextAbove())
        frame.visible = false;
    if (m_widgetRenderer.Paint(painter, event->rect(), m_layout, frame) && m_canvas.isActive())
        m_canvas.MarkStale(drawnRect());
}

void SaverWindow::keyPressEvent(QKeyEvent *event) {
    event->accept();
    if (m_host == 0 && m_context.input.KeyDown())
        Terminate();
}

void SaverWindow::mousePressEvent(QMouseEvent *event) {
    event->accept();
    if (m_host == 0 && m_context.input.MouseDown())
        Terminate();
}

void SaverWindow::mouseMoveEvent(QMouseEvent *event) {
    event->accept();
    if (m_host != 0)
        return;
    if (m_context.input.MouseMove(QTime::currentTime().msecsSinceStartOfDay() / 1000.0))
        Terminate();
}

void SaverWindow::closeEvent(QCloseEvent *event) {
    // A close from outside ends the run as input does.
    Terminate();
    event->accept();
}

void SaverWindow::Terminate() {
    if (!m_closing)
        unload();
}

void SaverWindow::unload() {
    m_closing = true;
    m_session.SaveMemory();
    unsetCursor();
    m_motionTimer.stop();
    m_minuteTimer.stop();
    m_canvas.Reset();
    if (m_host == 0) {
        releaseKeyboard();
        releaseMouse();
        m_covers.Clear();
        hide();
    }
    emit ended();
}

} // namespace kudora
