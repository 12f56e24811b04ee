// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace kudora {

// Qt asks the style for the overflow button's icon of a menu bar when the menu bar is made.
// Qt's common style reads it from PNG files, and reading those loads every image-format plug-in
// installed (a dozen, with their libraries: milliseconds of each start and most of a megabyte
// for as long as the program runs), although the button shows only when the menu bar overflows.
// This style hands out that icon as a promise: the style it wraps makes it when it is first
// drawn or measured, the same icon as ever.
class DeferredExtensionIconStyle : public QProxyStyle {
public:
    // Takes `base` over.
    explicit DeferredExtensionIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Wraps the application's style (once) so that the overflow icons wait until they are needed.
// A style that the style factory cannot make again is left as it is.
void DeferExtensionIcons();

} // namespace kudora
