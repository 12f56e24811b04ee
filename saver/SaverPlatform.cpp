#include "SaverPlatform.h"

namespace kudora {

QString FormatRegistryDword(quint32 value) {
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

std::unique_ptr<SaverPlatform> SaverPlatform::Create() {
    return std::make_unique<LinuxSaverPlatform>();
}

} // namespace kudora
