// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/logic/SaverCommandLine.h"

#include "base/NumberText.h"
#include "saver/logic/HostedSaverLine.h"
#include "saver/logic/SaverInput.h"

#include <QCoreApplication>
#include <limits>

namespace kudora {

namespace {

struct Messages {
    Q_DECLARE_TR_FUNCTIONS(SaverCommandLine)
};

} // namespace

QString SaverCommandLine::Join(const QStringList &arguments) {
    return arguments.join(u' ');
}

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.toLower().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// "0x..." as a module's window id is written; the hex digits up to the first other character.
qint32 readHex(const QString &digits) {
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            break;
        value = value * 16 + quint64(digit);
        if (value > std::numeric_limits<quint32>::max())
            return 0; // no window has such a number, as with a decimal one too large
    }
    // Window ids are unsigned; the handle keeps their 32 bits.
    return qint32(quint32(value));
}

} // namespace

qint32 SaverCommandLine::ReadHandle(const QString &rest) {
    QString compact = rest;
    compact.remove(u' '); // blanks anywhere are skipped, as the number is read
    if (compact.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return readHex(compact.mid(2));
    const double value = RoundHalfEven(LeadingNumber(compact));
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(value);
}

SaverCommandLine SaverCommandLine::Parse(const QString &arguments) {
    SaverCommandLine line;
    QString head = arguments.left(2).toUpper();
    if (head.isEmpty())
        head = QStringLiteral("/C");
    if (head == QLatin1String("/C")) {
        line.mode = Mode::Setup;
    } else if (head == QLatin1String("/S")) {
        line.mode = Mode::Run;
    } else if (head == QLatin1String("/P")) {
        line.mode = Mode::Preview;
        line.handle = ReadHandle(arguments.mid(2));
    } else if (head == QLatin1String("/A")) {
        line.mode = Mode::ChangePassword;
        line.handle = ReadHandle(arguments.mid(2));
    }
    return line;
}

QString SaverCommandLine::HelpText() {
    //: The program's name, the options and their values (such as M|F|B) and the upper-case
    //: placeholders are typed as they are; keep the explanations in their column. %1 is the
    //: number of the mouse click that ends the saver (4), %2 how many mouse movements end it
    //: (50) and %3 within how many seconds (10); %4 is the list of motion styles, such as
    //: "Bounce, Appear or Scroll".
    return Messages::tr(
               "Usage: kudora-saver [/s | /c | /p HANDLE | /a HANDLE]\n"
               "  or:  kudora-saver -root | -window-id ID [OPTION...]\n"
               "\n"
               "Kudora Saver moves compliments about the screen, over a blank screen or a still\n"
               "picture of the desktop, and can speak them.\n"
               "\n"
               "  /s               run the screen saver now; any key ends it, and so do the %1th\n"
               "                   mouse click and %2 mouse movements within %3 seconds\n"
               "  /c               open the setup dialog (also with no arguments)\n"
               "  /p HANDLE        show the preview inside the window HANDLE\n"
               "  /a HANDLE        change the screen saver password, where the system keeps one\n"
               "\n"
               "As a display module of XScreenSaver:\n"
               "  -root            draw on the root window\n"
               "  -window-id ID    draw in the window ID (also from $XSCREENSAVER_WINDOW)\n"
               "  -type TYPE       %4\n"
               "  -speed N         how fast the compliment moves\n"
               "  -minutes N       minutes between compliments\n"
               "  -sex M|F|B       compliments for a man, a woman, or either\n"
               "  -random-colors, -no-random-colors\n"
               "                   cycle the text colour, or not\n"
               "  -voice, -no-voice\n"
               "                   speak the compliments, or not\n"
               "Each option may also be written with two dashes, as in --root. Options not\n"
               "given keep the choices stored by the setup dialog.\n"
               "\n"
               "  -h, --help       show this text\n"
               "  -V, --version    show the version\n")
        .arg(SaverInput::kIgnoredClicks + 1)
        .arg(SaverInput::kMovesToClose)
        .arg(SaverInput::kWindowSeconds)
        .arg(HostedSaverLine::TypeChoices());
}

} // namespace kudora
