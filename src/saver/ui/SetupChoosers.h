// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <optional>

class QWidget;

namespace kudora {

// The colour and font dialogs of the saver setup; nothing when cancelled.
class SetupChoosers {
public:
    virtual ~SetupChoosers() = default;
    virtual std::optional<QColor> ChooseColor(QWidget *parent, const QColor &start) = 0;
    // Name, size, bold and italic only: the saver draws no other effects.
    virtual std::optional<QFont> ChooseFont(QWidget *parent, const QFont &start) = 0;
};

class DialogSetupChoosers : public SetupChoosers {
public:
    std::optional<QColor> ChooseColor(QWidget *parent, const QColor &start) override;
    std::optional<QFont> ChooseFont(QWidget *parent, const QFont &start) override;
};

} // namespace kudora
