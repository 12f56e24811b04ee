// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "saver/ui/SetupDialog.h"

#include "base/Design.h"
#include "base/NumberText.h"
#include "compliments/DatabaseSchema.h"
#include "saver/logic/SaverCore.h"
#include "saver/logic/SetupRules.h"
#include "saver/ui/SetupChoosers.h"
#include "settings/SettingKeys.h"
#include "speech-ui/VoiceList.h"
#include "speech/Speech.h"
#include "widgets/ColorValue.h"
#include "widgets/ComboValueDescription.h"
#include "widgets/GenderButtons.h"
#include "widgets/RadioGroupFocus.h"
#include "widgets/StoredFontTexts.h"
#include "widgets/TwipsGeometry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <cstdio>

namespace kudora {

namespace {

// A bordered box filled with its colour (the palette's Window colour). A button, so that it
// is in the tab order, says what it does to screen readers and opens by Space and Enter too.
class Swatch : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(2, 2, -2, -2);
            focus.backgroundColor = palette().color(QPalette::Window);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    void keyPressEvent(QKeyEvent *event) override {
        // Not passed on: the dialog would take Enter for its default button, "Close".
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }
};

void paintBackground(QWidget *widget, const QColor &color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

SetupDialog::SetupDialog(SaverCore &session, SetupChoosers *choosers, QWidget *parent)
    : QDialog(parent), m_session(session) {
    if (choosers) {
        m_choosers = choosers;
    } else {
        m_ownChoosers = std::make_unique<DialogSetupChoosers>();
        m_choosers = m_ownChoosers.get();
    }
    setObjectName(QStringLiteral("frmConfig"));
    // A second saver recognises a running one by this mark, whatever the title's language.
    setWindowRole(QString::fromLatin1(kCaption));
    setWindowTitle(tr("Kudora Saver Setup"));
    build();
    load();
}

SetupDialog::~SetupDialog() = default;

void SetupDialog::build() {
    UseFormFont(this);
    const double tpp = ScreenTwipsPerPixel(this);
    auto at = [tpp](double l, double t, double w, double h) {
        return TwipsRect(l, t, w, h, tpp);
    };
    auto fit = [](QWidget *w, QRect place) {
        FitCaption(w, place, 8);
    };
    setFixedSize(at(0, 0, 5415, 4695).size());

    auto check = [&](const char *name, const QString &text, const QString &tip, QRect place) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(tip);
        fit(box, place);
        return box;
    };
    // A caption with an Alt+letter needs its buddy before it is fitted: without one it shows
    // the '&' and measures it.
    auto label = [&](QWidget *parent, const char *name, const QString &text, QRect place,
                     QWidget *buddy = nullptr) {
        auto *l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        fit(l, place);
        return l;
    };
    auto swatch = [&](const char *name, const QString &accessibleName, const QString &tip,
                      QRect place) {
        auto *s = new Swatch(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setAccessibleName(accessibleName);
        s->setToolTip(tip);
        s->setGeometry(place);
        s->setCursor(Qt::PointingHandCursor);
        return s;
    };

    m_onTop = check("chkTransparent", tr("Show saver on top of current screen"),
                    tr("Unchecked will blank the screen"), at(240, 240, 3015, 255));
    m_backSwatch = swatch("lblBackColor", tr("Background color"),
                          tr("Change the screen background color"), at(240, 600, 735, 255));
    connect(m_backSwatch, &QAbstractButton::clicked, this, &SetupDialog::chooseBackColor);
    //: The caption beside the background colour's swatch.
    label(this, "Label1", tr("Back&ground color"), at(1080, 600, 1335, 255), m_backSwatch);
    m_foreSwatch = swatch("lblForeColor", tr("Foreground color"),
                          tr("Change the color of the text"), at(240, 960, 735, 255));
    connect(m_foreSwatch, &QAbstractButton::clicked, this, &SetupDialog::chooseForeColor);
    //: The caption beside the text colour's swatch.
    label(this, "Label3", tr("F&oreground color"), at(1080, 960, 1335, 255), m_foreSwatch);
    //: The box that shows the compliment's colours and font.
    m_sample = new QLabel(tr("Sample"), this);
    m_sample->setObjectName(QStringLiteral("lblSample"));
    m_sample->setToolTip(tr("This is a sample of how the compliment will look"));
    m_sample->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setGeometry(at(2640, 600, 1215, 615));
    auto *font = new QPushButton(tr("Font..."), this);
    font->setObjectName(QStringLiteral("btnFont"));
    font->setGeometry(at(4080, 720, 1095, 375));
    font->setAutoDefault(false);
    connect(font, &QPushButton::clicked, this, &SetupDialog::chooseFont);

    m_randomColors =
        check("chkRandomColor", tr("Change colors automatically?"),
              tr("Automatically change the foreground color?"), at(240, 1320, 2415, 255));
    m_voice = check("chkVoice", tr("Use voice?"), tr("Turn voice synthesizer on/off"),
                    at(3480, 1440, 1335, 255));
    m_timer =
        check("chkTimer", tr("Turn timer on?"),
              tr("Change the compliment after a set number of minutes?"), at(240, 1680, 1935, 255));
    m_minutes = new QLineEdit(this);
    m_minutes->setObjectName(QStringLiteral("txtMinutes"));
    m_minutes->setToolTip(tr("Number of minutes between compliments (must be between 1 and 480)"));
    m_minutes->setGeometry(at(2640, 2040, 615, 285));
    connect(m_minutes, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString kept = ClampNumberText(text, kMaxTimerMinutes);
        if (kept != text)
            m_minutes->setText(kept);
    });
    m_voices = new QComboBox(this);
    m_voices->setObjectName(QStringLiteral("cboVoice"));
    m_voices->setToolTip(tr("Choose the voice to use"));
    m_voices->setGeometry(at(3480, 2040, 1815, 315));
    DescribeByCurrentValue(m_voices);
    //: The label above the list of voices.
    label(this, "Label5", tr("&Voice:"), at(3480, 1800, 855, 255), m_voices);
    label(this, "Label4", tr("Mi&nutes between compliments:"), at(240, 2040, 2295, 255), m_minutes);

    auto *motion = new QGroupBox(tr("&How to Show"), this);
    motion->setObjectName(QStringLiteral("Frame1"));
    motion->setGeometry(at(120, 2520, 5175, 735));
    auto option = [&](QWidget *frame, const char *name, const QString &text, const QString &tip,
                      QRect place) {
        auto *button = new QRadioButton(text, frame);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(tip);
        fit(button, place);
        return button;
    };
    // The style table marks its texts for this dialog's context.
    const char *context = staticMetaObject.className();
    for (const SaverStyleDescription &style : SaverStyles()) {
        const SaverStyleDescription::Option &o = style.option;
        auto *button =
            option(motion, o.objectName, QCoreApplication::translate(context, o.caption),
                   QCoreApplication::translate(context, o.tip), at(o.left, 360, o.width, 255));
        button->setChecked(style.style == kDefaultSaverStyle);
        m_styles.append({style.style, button});
    }

    //: The title of the group whose choices are "Male", "Female" and "Either".
    auto *gender = new QGroupBox(tr("&Compliment a"), this);
    gender->setObjectName(QStringLiteral("Frame2"));
    gender->setToolTip(tr("Restrict your compliment to a male, female, or either"));
    gender->setGeometry(at(120, 3360, 3015, 615));
    const QString genderTip = tr("Pick a compliment for a male, female, or either");
    //: The choices under "Compliment a": for a man, for a woman, for either.
    m_male = option(gender, "optMale", tr("&Male"), genderTip, at(240, 240, 735, 255));
    m_female = option(gender, "optFemale", tr("&Female"), genderTip, at(1080, 240, 855, 255));
    m_both = option(gender, "optBoth", tr("&Either"), genderTip, at(2160, 240, 735, 255));
    m_both->setChecked(true);

    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("DBCombo1"));
    m_types->setToolTip(tr("Restrict your compliment to certain conditions"));
    m_types->setGeometry(at(3480, 3600, 1815, 315));
    DescribeByCurrentValue(m_types);
    label(this, "TypeLabel", tr("&Restrict to:"), at(3480, 3360, 975, 255), m_types);

    //: The label of the box with the compliment's speed, a number.
    auto *speedLabel = new QLabel(tr("S&peed:"), this);
    speedLabel->setObjectName(QStringLiteral("Label2"));
    speedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    speedLabel->setGeometry(at(240, 4200, 615, 255));
    m_speed = new QLineEdit(this);
    m_speed->setObjectName(QStringLiteral("txtSpeed"));
    m_speed->setToolTip(tr("The higher the number, the faster the speed"));
    m_speed->setGeometry(at(960, 4200, 615, 285));
    speedLabel->setBuddy(m_speed);
    m_speed->installEventFilter(this); // Up and Down
    connect(m_speed, &QLineEdit::textChanged, this, [this](const QString &text) {
        const QString kept = ClampNumberText(text, 99);
        if (kept != text)
            m_speed->setText(kept);
    });
    const QRect arrows = at(1560, 4200, 195, 255);
    auto arrow = [&](const char *name, const QString &accessibleName, Qt::ArrowType type, int top,
                     int height) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAccessibleName(accessibleName);
        b->setArrowType(type);
        b->setAutoRepeat(true);
        b->setGeometry(arrows.x(), top, arrows.width() + 4, height);
        return b;
    };
    const int half = arrows.height() / 2;
    //: The upper arrow beside the speed box, for screen readers.
    connect(arrow("UpDown1Up", tr("Faster"), Qt::UpArrow, arrows.y(), half), &QToolButton::clicked,
            this, &SetupDialog::SpeedUp);
    //: The lower arrow beside the speed box, for screen readers.
    connect(arrow("UpDown1Down", tr("Slower"), Qt::DownArrow, arrows.y() + half,
                  arrows.height() - half),
            &QToolButton::clicked, this, &SetupDialog::SpeedDown);

    //: The button that shows the screen saver now.
    auto *preview = new QPushButton(tr("Preview"), this);
    preview->setObjectName(QStringLiteral("Command2"));
    preview->setAutoDefault(false);
    preview->setGeometry(at(2400, 4200, 975, 375));
    connect(preview, &QPushButton::clicked, this, &SetupDialog::Preview);
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("Command1"));
    m_close->setDefault(true);
    m_close->setGeometry(at(3840, 4200, 975, 375));
    connect(m_close, &QPushButton::clicked, this, &SetupDialog::CloseAndStore);

    RadioGroupFocus::Install(this);
}

void SetupDialog::load() {
    const SaverSettings &s = m_session.settings();
    // The type list, from the database the stored folder leads to.
    m_types->addItems(m_session.RestrictionChoices());
    m_types->setCurrentText(QString::fromLatin1(schema::kNoRestriction));

    m_onTop->setChecked(s.overDesktop());
    if (!s.BackColor.isEmpty())
        m_backColor = QColorFromColorText(s.BackColor).value_or(m_backColor);
    if (!s.ForeColor.isEmpty())
        m_foreColor = QColorFromColorText(s.ForeColor).value_or(m_foreColor);
    QFont sampleBase(QString::fromLatin1(kDesignFontFamily));
    sampleBase.setPointSizeF(8);
    m_sampleFont =
        StoredFontTexts{s.FontName, s.FontSize, s.FontBold, s.FontItalic, {}, {}}.Over(sampleBase);
    applySample();

    for (const StyleOption &option : std::as_const(m_styles)) {
        if (option.style == s.SaverType)
            option.button->setChecked(true);
    }
    GenderButtons(m_male, m_female, m_both).Select(s.Sex);
    m_speed->setText(NumberText(s.Speed));
    int type = m_types->findText(s.Restriction, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A stored type the list does not hold (the database could not be read, or the type was
    // renamed) is still the restriction: shown and stored as it is, never replaced.
    if (type < 0 && !s.Restriction.isEmpty()) {
        m_types->addItem(s.Restriction);
        type = m_types->count() - 1;
    }
    if (type >= 0)
        m_types->setCurrentIndex(type);
    m_randomColors->setChecked(s.RandomColors);
    m_timer->setChecked(s.TimerOn);
    m_minutes->setText(NumberText(s.Minutes));
    m_voice->setChecked(s.UseVoice);

    // A stored voice that is no position in the list selects nothing and stays stored.
    FillVoiceList(
        m_voices, m_session.speech(),
        [this] {
            const SaverSettings &s = m_session.settings();
            return StoredVoiceChoice{s.CurrentVoice, s.CurrentVoiceName};
        },
        [this](int position) { chooseVoice(position); });
}

void SetupDialog::applySample() {
    paintBackground(m_backSwatch, m_backColor);
    paintBackground(m_foreSwatch, m_foreColor);
    QPalette palette = m_sample->palette();
    palette.setColor(QPalette::Window, m_backColor);
    palette.setColor(QPalette::WindowText, m_foreColor);
    m_sample->setPalette(palette);
    m_sample->setAutoFillBackground(true);
    m_sample->setFont(m_sampleFont);
}

SaverStyle SetupDialog::chosenStyle() const {
    for (const StyleOption &option : m_styles) {
        if (option.button->isChecked())
            return option.style;
    }
    return kDefaultSaverStyle;
}

void SetupDialog::chooseVoice(int position) {
    if (position < 0)
        return;
    Speech &speech = m_session.speech();
    speech.SetActiveVoice(position + 1);
    m_session.settings().CurrentVoice = qint16(position);
    m_session.settings().CurrentVoiceName = speech.VoiceName(position + 1);
}

void SetupDialog::chooseBackColor() {
    if (const auto color = m_choosers->ChooseColor(this, m_lastColor)) {
        m_lastColor = *color;
        m_backColor = *color;
        applySample();
    }
}

void SetupDialog::chooseForeColor() {
    if (const auto color = m_choosers->ChooseColor(this, m_lastColor)) {
        m_lastColor = *color;
        m_foreColor = *color;
        applySample();
    }
}

void SetupDialog::chooseFont() {
    // Not preset from the sample: the dialog starts from a plain font.
    if (const auto font = m_choosers->ChooseFont(this, QFont())) {
        m_sampleFont.setFamily(font->family());
        m_sampleFont.setPointSizeF(font->pointSizeF());
        m_sampleFont.setBold(font->bold());
        m_sampleFont.setItalic(font->italic());
        applySample();
    }
}

void SetupDialog::SpeedUp() {
    m_speed->setText(SetupRules::StepSpeed(m_speed->text(), 1));
}

void SetupDialog::SpeedDown() {
    m_speed->setText(SetupRules::StepSpeed(m_speed->text(), -1));
}

bool SetupDialog::eventFilter(QObject *watched, QEvent *event) {
    // Up and Down in the speed box do what its arrows do.
    if (watched == m_speed && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            SpeedUp();
            return true;
        case Qt::Key_Down:
            SpeedDown();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool SetupDialog::Store() {
    SaverSettings &s = m_session.settings();
    s.OnTop = m_onTop->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    s.BackColor = ColorText(m_backColor);
    s.ForeColor = ColorText(m_foreColor);
    s.FontName = m_sampleFont.family();
    s.FontSize = SetupRules::FontSizeText(m_sampleFont.pointSizeF());
    s.FontBold = FlagText(m_sampleFont.bold());
    s.FontItalic = FlagText(m_sampleFont.italic());
    s.SaverType = chosenStyle();
    s.Sex = GenderButtons(m_male, m_female, m_both).gender();
    // The boxes keep what was typed; stored, it is read as the saver reads a stored text.
    s.Speed = SaverSpeedFromText(m_speed->text());
    s.RandomColors = m_randomColors->isChecked();
    s.TimerOn = m_timer->isChecked();
    s.Minutes = SaverMinutesFromText(m_minutes->text());
    s.UseVoice = m_voice->isChecked();
    if (m_voices->currentIndex() >= 0) {
        s.CurrentVoice = qint16(m_voices->currentIndex());
        s.CurrentVoiceName = m_voices->currentText();
    }
    if (m_session.StoreSettings(m_types->currentText()))
        return true;
    reportStoreFailure();
    return false;
}

void SetupDialog::reportStoreFailure() {
    // The user's choices are lost unless they hear of it: the store names the file and what is
    // in the way (a full disk, a folder in its place).
    const QString failure = m_session.storeFailure();
    std::fprintf(stderr, "kudora-saver: %s\n", qPrintable(failure));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Kudora Saver"), failure, QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("SaveFailed"));
    box.exec();
}

void SetupDialog::CloseAndStore() {
    // A store that failed has been reported by now; "Close" still ends, as it always does.
    Store();
    hide();
    emit finished();
}

void SetupDialog::Preview() {
    // After a failed store the preview shows what is stored, and the user knows why.
    Store();
    emit previewRequested();
}

void SetupDialog::reject() {
    CloseAndStore();
}

void SetupDialog::closeEvent(QCloseEvent *event) {
    // The title bar's close stores nothing.
    event->accept();
}

} // namespace kudora
