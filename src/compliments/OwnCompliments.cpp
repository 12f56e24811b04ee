// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "compliments/OwnCompliments.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kudora {

QString OwnCompliments::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("kudora/comps.va"));
}

OwnCompliments::OwnCompliments(QString ownPath, QString inForce)
    : m_ownPath(std::move(ownPath)), m_inForce(std::move(inForce)) {}

bool OwnCompliments::exists() const {
    return QFileInfo(m_ownPath).isFile();
}

OwnResult OwnCompliments::Read(OwnContent &) const {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::Add(const OwnCompliment &, Duplicates) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::AddAll(const QVector<OwnCompliment> &, Duplicates) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::Edit(const OwnCompliment &, Duplicates) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::Remove(int, OwnCompliment *) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::Reinsert(const OwnCompliment &) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::AddType(const QString &) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::Keep(const QString &, const QString &) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::RemoveText(const QString &, OwnCompliment *) {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}
OwnResult OwnCompliments::RestoreBundled() {
    return {OwnResult::Status::Failed, QStringLiteral("not yet"), 0};
}

} // namespace kudora
