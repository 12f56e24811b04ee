// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTextToSpeech>
#include <QTimer>

namespace kudora {

// The texts waiting to be spoken, each with the voice it was queued with, handed to the engine
// one at a time (sendText) so that none cuts off another. The engine's Ready ends the text in
// progress and sends the next; its Error drops what waits. An engine that never says it has
// finished holds speaking up only for a while: the next text is sent all the same.
class UtteranceQueue : public QObject {
    Q_OBJECT
public:
    // Texts waiting beyond this are dropped: timed compliments must not pile up forever.
    static constexpr int kMaxWaiting = 10;
    // How long one text may take before the next is sent all the same: a fixed allowance for
    // the service to begin, and a generous time per character (speech runs about 15 a second).
    static constexpr int kTextBaseMs = 5000;
    static constexpr int kTextPerCharacterMs = 150;

    explicit UtteranceQueue(QObject *parent = nullptr);

    // Sent at once when nothing is being said, else queued; dropped when kMaxWaiting wait.
    void Add(const QString &text, int voice);
    // What the engine reported about the text in progress.
    void EngineStateChanged(QTextToSpeech::State state);

    // Nothing is being said and nothing waits.
    bool isIdle() const { return !m_speaking && m_waiting.isEmpty(); }
    // Texts after which the engine never said it had finished: the next was sent regardless.
    int stallCount() const { return m_stalls; }
    // For tests: a shorter time for each text.
    void setTextTimeLimit(int baseMs, int perCharacterMs) {
        m_textBaseMs = baseMs;
        m_textPerCharacterMs = perCharacterMs;
    }

signals:
    // The engine is to say `text` with `voice` now.
    void sendText(const QString &text, int voice);
    // The text in progress has been said to its end.
    void finishedText();

private:
    struct Utterance {
        QString text;
        int voice;
    };
    void sendNext();
    void onTextTimeout();

    QList<Utterance> m_waiting;
    bool m_speaking = false;
    QTimer m_textTimeout;
    int m_textBaseMs = kTextBaseMs;
    int m_textPerCharacterMs = kTextPerCharacterMs;
    int m_stalls = 0;
};

} // namespace kudora
