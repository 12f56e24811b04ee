// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace kudora {

class NativeWindows;
struct SaverServices;

// The preview picture inside another program's window (the "/p HANDLE" mode): it fills the
// host's inside, and the program ends when the host goes away or asks the picture to close.
class PreviewForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWatchMs = 250; // a few looks a second, no busy loop

    // `appPath`: the main program's folder from the settings, where its picture is looked for
    // first.
    PreviewForm(SaverServices &context, const QString &appPath, quint64 host,
                QWidget *parent = nullptr);
    // False when there is no such host window: the program ends at once.
    bool Attach();

signals:
    void ended();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void watch();

    const NativeWindows &m_windows;
    quint64 m_host;
    QImage m_picture;
    QTimer m_watch;
};

} // namespace kudora
