// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/PreviewForm.h"

#include "base/Design.h"
#include "compliments/DatabaseLocator.h"
#include "saver/logic/SaverServices.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QWindow>

namespace kudora {

namespace {
const QString kPictureName = QStringLiteral("KDPreview.bmp");
}

PreviewForm::PreviewForm(SaverServices &context, const QString &appPath, quint64 host,
                         QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint), m_windows(*context.windows), m_host(host) {
    setObjectName(QStringLiteral("ControlForm"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The folder the main program stored first, then the saver's own and the installed one.
    for (const QString &path :
         {FileInFolder(appPath, kPictureName), QDir(context.programDir).filePath(kPictureName),
          QDir(context.dataDir).filePath(kPictureName)}) {
        if (QFileInfo(path).isFile() && m_picture.load(path))
            break;
    }
    m_watch.setInterval(kWatchMs);
    connect(&m_watch, &QTimer::timeout, this, &PreviewForm::watch);
}

bool PreviewForm::Attach() {
    const auto size = m_windows.ClientSize(m_host);
    if (!size)
        return false;
    winId();
    QWindow *host = QWindow::fromWinId(WId(m_host));
    if (!host)
        return false;
    windowHandle()->setParent(host);
    setGeometry(0, 0, size->width(), size->height());
    show();
    m_watch.start();
    return true;
}

void PreviewForm::watch() {
    const auto size = m_windows.ClientSize(m_host);
    if (!size) {
        m_watch.stop();
        emit ended();
        return;
    }
    if (*size != this->size())
        resize(*size);
}

void PreviewForm::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_picture.isNull()) {
        // At its own size from the top-left corner: cut when larger, black beside when smaller.
        painter.drawImage(QPoint(0, 0), m_picture);
    } else {
        painter.setPen(QColor(kDefaultComplimentRgb));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Kudora"));
    }
}

void PreviewForm::closeEvent(QCloseEvent *event) {
    // The host asked the picture to close: it leaves the host, and the program ends.
    event->accept();
    m_watch.stop();
    emit ended();
}

} // namespace kudora
