// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/AboutBox.h"

#include "KudoraVersion.h"
#include "widgets/Artwork.h"
#include "widgets/TwipsGeometry.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace kudora {

// Builds a box of fixed size from measures in twips, which the constructor turns into pixels with
// the screen's twips-per-pixel ratio, placing each child once. paintEvent works out the ratio
// again at each paint and draws the separator at 1560 twips, the height at which the constructor
// puts the top of the notice, so the two must change together. The version text is static and
// needs no box; the constructor puts it into a label.
QString AboutBox::VersionText() {
    return tr("Version %1.%2.%3")
        .arg(KUDORA_VERSION_MAJOR)
        .arg(KUDORA_VERSION_MINOR)
        .arg(KUDORA_VERSION_PATCH);
}

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Kudora"));
    // Closing destroys the box, so it must be made with new, and a pointer kept to it must not be
    // used afterwards unless it notices the deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    UseFormFont(this);
    const double tpp = ScreenTwipsPerPixel(this);
    // At 15 twips per pixel, 5745 by 2805 becomes 383 by 187 pixels.
    setFixedSize(TwipsRect(0, 0, 5745, 2805, tpp).size());
    move(TwipsRect(2340, 1920, 0, 0, tpp).topLeft());

    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    const QRect bannerPlace = TwipsRect(120, 120, 4680, 540, tpp);
    banner->setPixmap(BannerPixmap(bannerPlace.size()));
    banner->setAccessibleName(tr("Kudora"));
    banner->setAccessibleDescription(tr("The Kudora banner"));
    banner->setGeometry(bannerPlace);

    auto *version = new QLabel(VersionText(), this);
    version->setObjectName(QStringLiteral("Label1"));
    version->setGeometry(TwipsRectFitting(version, 4440, 360, 1245, 225, tpp));

    auto *notice = new QLabel(
        tr("Kudora is protected by copyright. You may use it and give away unchanged copies, "
           "but copying it in part, selling it or passing it off as your own work without the "
           "authors' permission is not allowed."),
        this);
    notice->setObjectName(QStringLiteral("lblDisclaimer"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = notice->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    notice->setPalette(palette);
    notice->setContentsMargins(0, 4, 0, 0); // clear of the separator it starts on
    notice->setGeometry(TwipsRect(120, 1560, 3870, 1305, tpp));

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setGeometry(TwipsRect(4200, 2040, 1260, 345, tpp));
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

void AboutBox::paintEvent(QPaintEvent *event) {
    QDialog::paintEvent(event);
    // The etched separator: a white line, and a grey one over it.
    const double tpp = ScreenTwipsPerPixel(this);
    QPainter painter(this);
    const int y = TwipsRect(0, 1560, 0, 0, tpp).y();
    painter.setPen(QPen(Qt::white, 2));
    // Two pixels wide around y + 1, the white covers rows y and y + 1. The grey then takes row y,
    // which leaves white below it; drawn in the other order, the white would hide the grey.
    painter.drawLine(0, y + 1, TwipsRect(5549, 0, 0, 0, tpp).x(), y + 1);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(TwipsRect(-30, 0, 0, 0, tpp).x(), y, TwipsRect(5534, 0, 0, 0, tpp).x(), y);
}

} // namespace kudora
