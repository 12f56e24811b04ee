// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/OutputCovers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace kudora {

// Covers each given screen with a plain window that passes its key presses, mouse presses and
// moves to the saver. Cover replaces the earlier set, and each OutputCover shows itself from its
// constructor. The covers hold a bare pointer to the saver, so it must outlive them while input
// can arrive. With a null screen the window goes full screen without choosing one.
void ShowFullScreenOn(QWidget &window, QScreen *screen) {
    if (screen) {
        window.setScreen(screen);
        window.setGeometry(screen->geometry());
    }
    window.showFullScreen();
}

OutputCover::OutputCover(QScreen *screen, const QColor &color, const QString &title,
                         QWidget *inputTo)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_color(color), m_inputTo(inputTo) {
    setObjectName(QStringLiteral("saverCover"));
    setWindowTitle(title);
    // Qt no longer clears the background first, so paintEvent must fill the whole exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    ShowFullScreenOn(*this, screen);
}

void OutputCover::paintEvent(QPaintEvent *event) {
    QPainter(this).fillRect(event->rect(), m_color);
}

void OutputCover::keyPressEvent(QKeyEvent *event) {
    // Delivered synchronously: the event still belongs to the caller, and sendEvent does not
    // delete it.
    QCoreApplication::sendEvent(m_inputTo, event);
}

void OutputCover::mousePressEvent(QMouseEvent *event) {
    QCoreApplication::sendEvent(m_inputTo, event);
}

void OutputCover::mouseMoveEvent(QMouseEvent *event) {
    QCoreApplication::sendEvent(m_inputTo, event);
}

OutputCovers::OutputCovers() = default;
OutputCovers::~OutputCovers() = default;

void OutputCovers::Cover(const QList<QScreen *> &screens, const QColor &color, QWidget *saver) {
    // Destroys the old covers first, so repeated calls do not stack windows.
    Clear();
    for (QScreen *screen : screens)
        m_covers.push_back(
            std::make_unique<OutputCover>(screen, color, saver->windowTitle(), saver));
}

void OutputCovers::Clear() {
    m_covers.clear();
}

} // namespace kudora
