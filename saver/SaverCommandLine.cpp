/*
 * Turns the saver's arguments, joined into one string, into a mode and, for preview and password
 * change, a window handle. Parse looks only at the first two characters, in either case, and hands
 * the rest to ReadHandle: "/p 1234" gives Preview with handle 1234.
 */
#include "SaverCommandLine.h"

#include "NumberText.h"

#include <limits>

namespace kudora {

QString SaverCommandLine::Join(const QStringList &arguments) {
    return arguments.join(u' ');
}

qint32 SaverCommandLine::ReadHandle(const QString &rest) {
    QString compact = rest;
    compact.remove(u' '); // blanks anywhere are skipped, as the number is read
    const double value = RoundHalfEven(LeadingNumber(compact));
    // Checked while still a double, because converting an out-of-range value to qint32 is
    // undefined.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(value);
}

SaverCommandLine SaverCommandLine::Parse(const QString &arguments) {
    SaverCommandLine line;
    QString head = arguments.left(2).toUpper();
    // No arguments at all mean setup, the same as "/C".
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

} // namespace kudora
