// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Artwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library must be registered by hand.
static void initArtwork() {
    static const bool done = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    Q_UNUSED(done);
}

namespace kudora {

namespace {
QPixmap render(const QString &resource, QSize size, qreal ratio = 1.0) {
    initArtwork();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}
} // namespace

QIcon ProgramIcon() {
    initArtwork();
    // Qt's SVG icon engine draws each size when it is first asked for, not all at start.
    return QIcon(QStringLiteral(":/kudora/kudora.svg"));
}

QPixmap BannerPixmap(QSize size, const QPalette &palette) {
    const bool dark = palette.color(QPalette::Window).lightness() < 128;
    return render(dark ? QStringLiteral(":/kudora/banner-dark.svg")
                       : QStringLiteral(":/kudora/banner.svg"),
                  size, qApp->devicePixelRatio());
}

} // namespace kudora
