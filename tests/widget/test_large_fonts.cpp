// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every window at the desktop's own text size (Qt's 9 pt where the desktop names none), a
// little larger, and large: no caption cut, no control over another, all inside the window.
#include "compliments/OwnCompliments.h"
#include "kudorix/ui/AboutBox.h"
#include "kudorix/ui/ComplimentEditor.h"
#include "kudorix/ui/MyComplimentsDialog.h"
#include "kudorix/ui/PreferencesDialog.h"
#include "kudorix/ui/RestrictionDialog.h"
#include "platform/TrayHost.h"
#include "saver/logic/SaverCore.h"
#include "saver/logic/SaverServices.h"
#include "saver/ui/SetupDialog.h"
#include "support/ProgramUnderTest.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextEdit>

using namespace kudora;

namespace {

enum class Window { Main, Restriction, Preferences, About, SaverSetup, MyCompliments, Editor };

QString withoutMnemonics(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// A control whose place matters: it shows a caption or takes input. Pictures, colour swatches
// and the speed arrows are left out: they hold no text.
bool isControl(const QWidget *w) {
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    return qobject_cast<const QGroupBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QTextEdit *>(w);
}

// The width a control's caption needs: the text without '&' in the control's font, with the
// style's indicator and margins. Empty when the control has no caption.
std::optional<int> captionWidth(const QWidget *w) {
    const QFontMetrics metrics(w->font());
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        // The style's margins around the text, without its least width for any button.
        QStyleOptionButton option;
        option.initFrom(button);
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QSize text(metrics.horizontalAdvance(withoutMnemonics(button->text())),
                         metrics.height());
        return button->style()
            ->sizeFromContents(QStyle::CT_PushButton, &option, text, button)
            .width();
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QSize text(metrics.horizontalAdvance(withoutMnemonics(box->title()) + u' '),
                         metrics.height());
        return box->style()->sizeFromContents(QStyle::CT_GroupBox, &option, text, box).width();
    }
    if (qobject_cast<const QAbstractButton *>(w)) // check boxes and options: indicator and text
        return w->sizeHint().width();
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->wordWrap() || label->text().isEmpty())
            return std::nullopt;
        return label->sizeHint().width();
    }
    return std::nullopt;
}

// Where a control shows something. A label's box may run under the next control, as designed;
// its text must not: a wrapped text goes as far down as its lines, one line sits where the
// label aligns it.
QRect shownRect(const QWidget *w) {
    QRect rect = w->geometry();
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label)
        return rect;
    if (label->wordWrap()) {
        rect.setHeight(label->heightForWidth(rect.width()));
    } else {
        const int lineHeight = QFontMetrics(label->font()).height();
        if (label->alignment() & Qt::AlignVCenter)
            rect.setTop(rect.top() + (rect.height() - lineHeight) / 2);
        else if (label->alignment() & Qt::AlignBottom)
            rect.setTop(rect.bottom() + 1 - lineHeight);
        rect.setHeight(qMin(lineHeight, w->height()));
    }
    return rect;
}

QString describe(const QWidget *w) {
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (const auto *box = qobject_cast<const QGroupBox *>(w))
        text = box->title();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.left(30));
}

QString rectText(const QRect &r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestLargeFonts : public QObject {
    Q_OBJECT
    test::TestEnvironment m_env;
    FixedTrayHost m_host{true};
    QFont m_desktopFont;

    // Each window's controls: captions in the desktop's size and fitting, siblings apart, all
    // inside the window. The compliment and the saver's sample keep the font the user chose.
    static void checkWindow(QWidget *window, double points) {
        const QStringList chosenFonts = {"Text1", "lblSample"};
        QStringList faults;
        const QRect inside = window->rect();
        QHash<QWidget *, QList<QWidget *>> siblings;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(window) || !isControl(w))
                continue;
            // A caption too long for its place may be an eighth smaller, no more.
            if (!chosenFonts.contains(w->objectName()) && w->font().pointSizeF() < points * 7 / 8)
                faults << QStringLiteral("%1 is in %2 pt")
                              .arg(describe(w))
                              .arg(w->font().pointSizeF());
            if (const std::optional<int> needed = captionWidth(w); needed && *needed > w->width())
                faults << QStringLiteral("%1 needs %2 pixels, has %3")
                              .arg(describe(w))
                              .arg(*needed)
                              .arg(w->width());
            if (const QFontMetrics metrics(w->font()); metrics.height() > w->height())
                faults << QStringLiteral("%1 is %2 pixels high, its text %3")
                              .arg(describe(w))
                              .arg(w->height())
                              .arg(metrics.height());
            const QRect shown = shownRect(w);
            const QRect inWindow(w->parentWidget()->mapTo(window, shown.topLeft()), shown.size());
            if (!inside.contains(inWindow))
                faults << QStringLiteral("%1 %2 is not inside the window %3")
                              .arg(describe(w), rectText(inWindow), rectText(inside));
            else if (!w->parentWidget()->rect().contains(shown)) // a frame's options in it
                faults << QStringLiteral("%1 %2 is not inside %3")
                              .arg(describe(w), rectText(shown), describe(w->parentWidget()));
            siblings[w->parentWidget()] << w;
        }
        for (const QList<QWidget *> &group : std::as_const(siblings)) {
            for (qsizetype i = 0; i < group.size(); ++i) {
                for (qsizetype j = i + 1; j < group.size(); ++j) {
                    const QRect a = shownRect(group[i]);
                    const QRect b = shownRect(group[j]);
                    if (a.intersects(b))
                        faults << QStringLiteral("%1 %2 overlaps %3 %4")
                                      .arg(describe(group[i]), rectText(a), describe(group[j]),
                                           rectText(b));
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private slots:
    void initTestCase() { m_desktopFont = QApplication::font(); }
    void init() { m_env.clearSettings(); }
    void cleanup() { QApplication::setFont(m_desktopFont); }

    // The forms grow in the ratio of the desktop's font to the design's 8 pt, as on a screen of
    // higher resolution; at 8 pt or less they keep the designed size (15 twips a pixel here).
    void formsGrowWithTheDesktopFont_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QSize>("size");
        QTest::newRow("6 pt") << 6.0 << 0 << QSize(234, 140);
        QTest::newRow("8 pt") << 8.0 << 0 << QSize(234, 140);
        QTest::newRow("9 pt, Qt's own default") << 9.0 << 0 << QSize(263, 158);
        QTest::newRow("16 pt") << 16.0 << 0 << QSize(468, 280);
        QTest::newRow("16 px, 12 pt") << 0.0 << 16 << QSize(351, 210);
    }
    void formsGrowWithTheDesktopFont() {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QFETCH(QSize, size);
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
        QFont desktop = m_desktopFont;
        if (pixels > 0)
            desktop.setPixelSize(pixels);
        else
            desktop.setPointSizeF(points);
        QApplication::setFont(desktop);
        RestrictionDialog dialog({"No Restriction"});
        QCOMPARE(dialog.size(), size);
    }

    void everyWindowFitsItsTexts_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<double>("points");
        const std::pair<const char *, Window> windows[] = {
            {"main window", Window::Main},         {"restriction dialog", Window::Restriction},
            {"preferences", Window::Preferences},  {"About box", Window::About},
            {"saver setup", Window::SaverSetup},   {"My Compliments", Window::MyCompliments},
            {"compliment editor", Window::Editor},
        };
        for (const auto &[name, window] : windows) {
            QTest::addRow("%s, default", name) << window << 0.0;
            for (const double points : {9.0, 10.0, 14.0, 20.0})
                QTest::addRow("%s, %g pt", name, points) << window << points;
        }
    }
    void everyWindowFitsItsTexts() {
        QFETCH(Window, window);
        QFETCH(double, points);
        QFont desktop = m_desktopFont;
        if (points > 0)
            desktop.setPointSizeF(points);
        else
            points = desktop.pointSizeF();
        QApplication::setFont(desktop);

        switch (window) {
        case Window::Main:
        case Window::Preferences: {
            KudorixOptions options = test::ProgramUnderTest::Options();
            options.trayHost = &m_host;
            test::ProgramUnderTest form(options);
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QVERIFY(form->TellMeNow()); // the compliment box shown too
            if (window == Window::Main) {
                // At its smallest, where the controls are closest.
                form->resize(100, 50);
                QTRY_VERIFY(form->width() > 100 && form->height() > 50);
                checkWindow(form.get(), points);
            } else {
                form->ShowPreferences();
                QVERIFY(QTest::qWaitForWindowExposed(form->preferences()));
                checkWindow(form->preferences(), points);
            }
            break;
        }
        case Window::Restriction: {
            RestrictionDialog dialog({"No Restriction", "Kindness", "Mother's Day"});
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            checkWindow(&dialog, points);
            break;
        }
        case Window::About: {
            AboutBox box;
            box.setAttribute(Qt::WA_DeleteOnClose, false);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            checkWindow(&box, points);
            break;
        }
        case Window::MyCompliments:
        case Window::Editor: {
            // The bundled compliments, read only: no change is made.
            OwnCompliments own(m_env.filePath("own/comps.va"), KUDORA_TEST_BIN_DIR "/comps.va");
            OwnContent content;
            QVERIFY(own.Read(content).ok());
            std::unique_ptr<QDialog> dialog;
            if (window == Window::MyCompliments)
                dialog = std::make_unique<MyComplimentsDialog>(own);
            else
                dialog = std::make_unique<ComplimentEditor>(
                    content.types, content.compliments.first(),
                    [](const OwnCompliment &, OwnCompliments::Duplicates) { return OwnResult{}; });
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            checkWindow(dialog.get(), points);
            break;
        }
        case Window::SaverSetup: {
            SaverServices context;
            context.programDir = KUDORA_TEST_BIN_DIR;
            context.dataDir = "/nonexistent";
            SaverCore session{context, SaverCore::Speaking::Never};
            SetupDialog setup(session, nullptr);
            setup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&setup));
            checkWindow(&setup, points);
            break;
        }
        }
    }
};

QTEST_MAIN(TestLargeFonts)
#include "test_large_fonts.moc"
