// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "saver/motion/LabelLayout.h"
#include "saver/motion/SaverMotion.h"
#include "saver/ui/CanvasLabelRenderer.h"
#include "saver/ui/OutputCovers.h"
#include "saver/ui/WidgetLabelRenderer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace kudora {

class SaverCore;
struct LabelFrame;
struct SaverServices;

// "KDSaver Main Form": covers every screen, moves the compliment over a colour or a still
// picture of the desktop, and ends on input. It holds the screens, the input and the timers;
// the text's layout and the two ways of drawing it are classes of their own.
class SaverWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr auto kCaption = "KDSaver Main Form";

    SaverWindow(SaverServices &context, SaverCore &session, QWidget *parent = nullptr);
    ~SaverWindow() override;

    // The load step and showing, from the session's settings and database: background, first
    // place; then the first compliment.
    void Start();
    // Draws into another program's window (an XScreenSaver module): that program owns input
    // and ending; the run ends when its window goes away.
    bool StartEmbedded(quint64 host);
    // Ends the run at once, the memory saved: input, a close from outside, or the process
    // being stopped. The desktop's locker, not the saver, asks for a password.
    void Terminate();

    // Timer ticks, also for tests. A motion tick moves by the time since the one before.
    void MotionTick();
    // Moves as `elapsedMs` of time would; a style that keeps its own pace takes one step
    // whatever the time.
    void Advance(double elapsedMs);
    void MinuteTick();

    const SaverMotion &motion() const { return m_motion; }
    QString shownText() const { return m_layout.text(); }
    QTimer &motionTimer() { return m_motionTimer; }
    QTimer &minuteTimer() { return m_minuteTimer; }
    int minuteCount() const { return m_minuteCount; }
    bool overDesktop() const { return !m_widgetRenderer.picture().isNull(); }
    QColor backgroundColor() const { return m_widgetRenderer.color(); }
    QString databaseError() const;
    // Where the compliment is, in window pixels: the box its text advances through.
    QRect labelRect() const;
    // Every pixel its drawing may touch: the box and the ink beyond it (italic slants, large
    // sizes, letters that overhang), within the primary screen, where the compliment moves.
    QRect drawnRect();
    QRect primaryRect() const { return QRect(m_primaryOffset, m_primarySize); }
    const OutputCovers &covers() const { return m_covers; }

signals:
    // The saver stopped: closed by input or from outside, or its host window went away.
    void ended();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void load(const QRect &area, const QRect &main);
    void watchHost();
    void pickAndSpeak();
    // The text the pick ended on, redrawn with the next frame.
    void showCompliment(const QString &text);
    void unload();
    QPixmap grabDesktop() const;
    LabelFrame labelFrame() const;
    void updateLabelArea(const QRect &before);
    // Draws the frame through the window system where it can; false leaves it to the widget's
    // painting.
    bool drawWithCanvas(const QRect &before, const QRect &after);

    SaverServices &m_context;
    SaverCore &m_session;
    LabelLayout m_layout;
    SaverMotion m_motion;
    WidgetLabelRenderer m_widgetRenderer;
    CanvasLabelRenderer m_canvas;
    QTimer m_motionTimer;
    QTimer m_minuteTimer;
    int m_minuteCount = 0;
    double m_twipsPerPixel = 15;
    QPoint m_primaryOffset; // the primary screen's top-left inside this window
    QSize m_primarySize;
    QElapsedTimer m_motionClock;
    int m_frameInterval = 16;
    bool m_closing = false;
    OutputCovers m_covers; // the other screens, where the window cannot span them
    quint64 m_host = 0;    // 0: full screen of our own
    QTimer m_hostWatch;
};

} // namespace kudora
