#include "ShellOpener.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kudora {

namespace {

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;
constexpr int kOpened = 42;

QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

QString ShellErrorMessage(int code) {
    if (code > 32)
        return {};
    switch (code) {
    case 2:
        return QStringLiteral("File not found");
    case 3:
        return QStringLiteral("Path not found");
    case 5:
        return QStringLiteral("Access denied");
    case 8:
        return QStringLiteral("Out of memory");
    case 11:
        return QStringLiteral("Invalid EXE file or error in EXE image");
    case 26:
        return QStringLiteral("A sharing violation occurred");
    case 27:
        return QStringLiteral("Incomplete or invalid file association");
    case 28:
        return QStringLiteral("DDE Time out");
    case 29:
        return QStringLiteral("DDE transaction failed");
    case 30:
        return QStringLiteral("DDE busy");
    case 31:
        return QStringLiteral("No association for file extension");
    case 32:
        return QStringLiteral("DLL not found");
    default:
        return QStringLiteral("Unknown error");
    }
}

int XdgShellOpener::Open(const QString &target) {
    const QUrl url(target);
    const bool local =
        url.scheme().isEmpty() || url.scheme().size() == 1 || url.scheme() == QLatin1String("file");
    QString path = target;
    if (local) {
        if (url.scheme() == QLatin1String("file"))
            path = url.toLocalFile();
        const QFileInfo info(path);
        if (!info.exists())
            return info.dir().exists() ? kFileNotFound : kPathNotFound;
        if (!info.isReadable())
            return kAccessDenied;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return kNoAssociation;
    if (local) {
        // A file nobody opens is said before a browser window is promised.
        const QString mime = run(QStringLiteral("xdg-mime"),
                                 {QStringLiteral("query"), QStringLiteral("filetype"), path});
        if (!mime.isEmpty() && run(QStringLiteral("xdg-mime"),
                                   {QStringLiteral("query"), QStringLiteral("default"), mime})
                                   .isEmpty())
            return kNoAssociation;
    }
    // An argument list, never a shell string: the name is opened, not run.
    return QProcess::startDetached(opener, {path}) ? kOpened : kNoAssociation;
}

} // namespace kudora
