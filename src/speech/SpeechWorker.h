// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <QVoice>

#include "speech/VoiceMatch.h"

class QTextToSpeech;

namespace kudora {

// What the engine reported when it started, handed back to the window's thread.
struct SpeechStart {
    bool ok = false;
    QString error;
    QVector<VoiceInfo> voices; // in the list's order
    QString locale;
    QString voiceInForce;
};

// Owns the text-to-speech engine on a thread of its own: the speech service answers through
// blocking calls, and a service that hangs must never freeze a window.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    explicit SpeechWorker(QString engine);

public slots:
    void startEngine();
    // `voice`: the voice's number (1 to n) in the list that `started` reported; 0 keeps the
    // voice in force. The voice itself is chosen, not the first one with its name.
    void speak(const QString &text, int voice);

signals:
    void started(const kudora::SpeechStart &result);
    void stateChanged(int state);
    void voiceUsed(const QString &name);

private:
    void listVoices();

    QString m_engine;
    QTextToSpeech *m_tts = nullptr;
    QList<QVoice> m_voices;
};

} // namespace kudora

Q_DECLARE_METATYPE(kudora::SpeechStart)
