#pragma once

#include <QString>

namespace kudora {

// Opens a file or an address with the program the desktop associates with it. Results follow
// the system's codes: above 32 is success; 2 file not found, 3 path not found, 5 access
// denied, 31 no program for the file.
class ShellOpener {
public:
    virtual ~ShellOpener() = default;
    virtual int Open(const QString &target) = 0;
};

// Through the desktop's opener, xdg-open, started with an argument list.
class XdgShellOpener : public ShellOpener {
public:
    int Open(const QString &target) override;
};

// The message for a result, empty for success.
QString ShellErrorMessage(int code);

} // namespace kudora
