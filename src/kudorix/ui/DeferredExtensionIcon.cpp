// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kudorix/ui/DeferredExtensionIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <functional>
#include <optional>

namespace kudora {

namespace {

// An icon made by `make` the first time anything about it is asked.
class PromisedIconEngine : public QIconEngine {
public:
    // Only keeps the function; nothing is made until icon() is called.
    explicit PromisedIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    // Adding to the icon has to make it first, or the addition would have nothing to go into.
    void addPixmap(const QPixmap &pixmap, QIcon::Mode mode, QIcon::State state) override {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString &fileName, const QSize &size, QIcon::Mode mode,
                 QIcon::State state) override {
        icon().addFile(fileName, size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    // A fixed text naming the kind of engine, given without making the icon.
    QString key() const override { return QStringLiteral("KudoraPromisedIcon"); }
    // The copy takes the function and, if there is one already, the finished icon. Copied before
    // that, each engine makes its own when asked.
    QIconEngine *clone() const override { return new PromisedIconEngine(*this); }

private:
    // Calls the function at most once for this engine: even a null icon fills the optional, so an
    // empty result is kept and not asked for again.
    QIcon &icon() {
        if (!m_icon)
            m_icon = m_make();
        return *m_icon;
    }

    std::function<QIcon()> m_make;
    std::optional<QIcon> m_icon;
};

} // namespace

DeferredExtensionIconStyle::DeferredExtensionIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon DeferredExtensionIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                               const QWidget *widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // What the style reads from the option and the widget, kept as they are now: the widget
    // may be gone when the icon is made.
    std::optional<QStyleOption> kept;
    if (option)
        kept = *option;
    const QPointer<const QWidget> asker(widget);
    // Guarded like the widget, as an icon can outlive the style that promised it; the promise then
    // yields an empty icon.
    const QPointer<QStyle> base(baseStyle());
    return QIcon(new PromisedIconEngine([base, icon, kept, asker] {
        // Asks the wrapped style directly. Going through this class again would only return
        // another promise.
        return base ? base->standardIcon(icon, kept ? &*kept : nullptr, asker.data()) : QIcon();
    }));
}

// Has effect only on icons asked for afterwards, so it must run before the first menu bar is made.
void DeferExtensionIcons() {
    QStyle *current = QApplication::style();
    if (!current || dynamic_cast<DeferredExtensionIconStyle *>(current))
        return;
    // A second instance is made by name because the proxy takes over its base, while the current
    // style belongs to the application, which deletes it when another is set.
    QStyle *base = QStyleFactory::create(current->name());
    if (!base)
        return;
    QApplication::setStyle(new DeferredExtensionIconStyle(base));
}

} // namespace kudora
