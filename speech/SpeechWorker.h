#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>
#include <memory>

class QTextToSpeech;

namespace kudora {

// What the engine reported when it started, handed across threads.
struct SpeechStart {
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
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
    SpeechWorker(QString engine, std::shared_ptr<SpeechStart> start);

public slots:
    void startEngine();
    void speak(const QString &text, const QString &voiceName);

signals:
    void stateChanged(int state);
    void voiceUsed(const QString &name);

private:
    QString m_engine;
    std::shared_ptr<SpeechStart> m_start;
    QTextToSpeech *m_tts = nullptr;
};

} // namespace kudora
