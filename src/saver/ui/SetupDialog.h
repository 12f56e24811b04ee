// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Design.h"
#include "settings/SaverStyles.h"

#include <QDialog>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kudora {

class SaverCore;
class SetupChoosers;

// "Kudora Saver Setup": the session's settings in controls. A running saver makes it too,
// hidden, for a running saver is recognised by its window.
class SetupDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr auto kCaption = "Kudora Saver Setup";

    // `choosers` null: Qt's colour and font dialogs.
    explicit SetupDialog(SaverCore &session, SetupChoosers *choosers = nullptr,
                         QWidget *parent = nullptr);
    ~SetupDialog() override;

    // Copies the controls into the session's settings and stores them; a store that cannot be
    // written is reported in a message box. False then.
    bool Store();
    // "Close": store, then the process ends. Enter and Esc do the same.
    void CloseAndStore();
    // "Preview": store, then ask for the saver full screen over this dialog.
    void Preview();

    // The arrows beside the speed box.
    void SpeedUp();
    void SpeedDown();

signals:
    // "Close" stored the settings: the program ends.
    void finished();
    // "Preview" stored the settings: the saver is to run over this dialog.
    void previewRequested();

public slots:
    void reject() override; // Esc: "Close"

protected:
    void closeEvent(QCloseEvent *event) override; // the title bar's close stores nothing
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void load();
    void chooseVoice(int position);
    void chooseBackColor();
    void chooseForeColor();
    void chooseFont();
    void applySample();
    SaverStyle chosenStyle() const;
    void reportStoreFailure();

    SaverCore &m_session;
    std::unique_ptr<SetupChoosers> m_ownChoosers;
    SetupChoosers *m_choosers;

    QCheckBox *m_onTop = nullptr;
    QAbstractButton *m_backSwatch = nullptr;
    QAbstractButton *m_foreSwatch = nullptr;
    QLabel *m_sample = nullptr;
    QCheckBox *m_randomColors = nullptr;
    QCheckBox *m_voice = nullptr;
    QCheckBox *m_timer = nullptr;
    QLineEdit *m_minutes = nullptr;
    QComboBox *m_voices = nullptr;
    // The options under "How to Show", one for each style, in the order of the style table.
    struct StyleOption {
        SaverStyle style;
        QRadioButton *button;
    };
    QList<StyleOption> m_styles;
    QRadioButton *m_male = nullptr;
    QRadioButton *m_female = nullptr;
    QRadioButton *m_both = nullptr;
    QComboBox *m_types = nullptr;
    QLineEdit *m_speed = nullptr;
    QPushButton *m_close = nullptr;

    QColor m_backColor = Qt::black;
    QColor m_foreColor = QColor(kDefaultComplimentRgb);
    QColor m_lastColor = Qt::white; // the colour dialog starts where either swatch left it
    QFont m_sampleFont;
};

} // namespace kudora
