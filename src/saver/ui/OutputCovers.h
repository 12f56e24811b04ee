// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QWidget>
#include <memory>
#include <vector>

class QScreen;

namespace kudora {

// A plain full-screen window over one screen where the compliment does not move. Its input
// goes to the saver window, which counts it as its own.
class OutputCover : public QWidget {
    Q_OBJECT
public:
    OutputCover(QScreen *screen, const QColor &color, const QString &title, QWidget *inputTo);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    QWidget *m_inputTo;
};

// Where the compositor places each window and a window may not span screens (Wayland), every
// screen but the saver window's own gets a cover that asks for that screen, full screen.
class OutputCovers {
public:
    OutputCovers();
    ~OutputCovers();
    void Cover(const QList<QScreen *> &screens, const QColor &color, QWidget *saver);
    void Clear();
    const std::vector<std::unique_ptr<OutputCover>> &covers() const { return m_covers; }

private:
    std::vector<std::unique_ptr<OutputCover>> m_covers;
};

// Shows `window` full screen on `screen`, asking the compositor for that screen: the screen is
// set before the window's surface is made, which is when it is asked for.
void ShowFullScreenOn(QWidget &window, QScreen *screen);

} // namespace kudora
