#pragma once

#include <QWidget>

namespace kudora {

class Speech;
struct SaverContext;

// "Kudora Saver Setup". Every saver mode that reads the settings loads it, hidden where it is
// not shown: it holds the saver's speech, and a running saver is recognised by it.
class SetupDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr auto kCaption = "Kudora Saver Setup";

    SetupDialog(SaverContext &context, const QString &speechEngine, QWidget *parent = nullptr);
    Speech &speech() const { return *m_speech; }

    // Reads the settings afresh and selects the start-up voice.
    void LoadSettings();

private:
    SaverContext &m_context;
    Speech *m_speech;
};

} // namespace kudora
