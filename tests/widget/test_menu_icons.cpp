// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A process of its own: which plug-ins a process has loaded is the whole point.
#include "kudorix/ui/MainForm.h"
#include "platform/TrayHost.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace kudora;

class TestMenuIcons : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;

    static QStringList imagePlugins() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return {QStringLiteral("(no /proc/self/maps)")};
        QStringList found;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/"))
                found << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
        }
        found.removeDuplicates();
        return found;
    }

    // The style the application had before the window wrapped it.
    static std::unique_ptr<QStyle> plainStyle() {
        const QStyle *style = QApplication::style();
        if (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
            style = proxy->baseStyle();
        return std::unique_ptr<QStyle>(QStyleFactory::create(style->name()));
    }

private slots:
    // The menu bar's overflow button has an icon that Qt reads from PNG files, and reading them
    // loads every image-format plug-in installed: the window loads none until the button is
    // drawn, and the button then shows the style's own icon.
    void overflowIconWaitsUntilItIsDrawn() {
        QVERIFY2(imagePlugins().isEmpty(), qPrintable(imagePlugins().join(u' ')));
        KudorixOptions options = test::ProgramUnderTest::Options();
        FixedTrayHost host(true);
        options.trayHost = &host;
        test::ProgramUnderTest form(options);
        QCoreApplication::processEvents();
        QVERIFY2(imagePlugins().isEmpty(), qPrintable(imagePlugins().join(u' ')));

        auto *button = form->menuBar()->findChild<QToolButton *>();
        QVERIFY(button);
        const std::unique_ptr<QStyle> plain = plainStyle();
        QVERIFY(plain);
        for (const QStyle::StandardPixmap icon : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                                  QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon own = plain->standardIcon(icon);
            const QIcon shown = QApplication::style()->standardIcon(icon);
            QVERIFY(!own.isNull());
            QCOMPARE(shown.availableSizes(), own.availableSizes());
            for (const int size : {8, 16, 24, 32})
                QCOMPARE(shown.pixmap(size).toImage(), own.pixmap(size).toImage());
        }
        QCOMPARE(
            button->icon().pixmap(16).toImage(),
            plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
    }
};

QTEST_MAIN(TestMenuIcons)
#include "test_menu_icons.moc"
