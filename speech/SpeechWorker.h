#pragma once

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVector>

class QTextToSpeech;

namespace kudora {

// What the engine reported when it started, handed back to the window's thread.
struct SpeechStart {
    bool ok = false;
    QString error;
    QStringList voiceNames;
    QVector<int> voiceGenders; // 0 unknown, 1 female, 2 male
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
    void speak(const QString &text, const QString &voiceName);

signals:
    void started(const kudora::SpeechStart &result);
    void stateChanged(int state);
    void voiceUsed(const QString &name);

private:
    QString m_engine;
    QTextToSpeech *m_tts = nullptr;
};

} // namespace kudora

Q_DECLARE_METATYPE(kudora::SpeechStart)
