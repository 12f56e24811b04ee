// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/UtteranceQueue.h"

namespace kudora {

UtteranceQueue::UtteranceQueue(QObject *parent) : QObject(parent) {
    m_textTimeout.setSingleShot(true);
    connect(&m_textTimeout, &QTimer::timeout, this, &UtteranceQueue::onTextTimeout);
}

void UtteranceQueue::Add(const QString &text, int voice) {
    if (m_waiting.size() >= kMaxWaiting)
        return;
    m_waiting.append({text, voice});
    if (!m_speaking)
        sendNext();
}

void UtteranceQueue::sendNext() {
    if (m_waiting.isEmpty())
        return;
    const Utterance next = m_waiting.takeFirst();
    m_speaking = true;
    m_textTimeout.start(m_textBaseMs + m_textPerCharacterMs * int(next.text.size()));
    emit sendText(next.text, next.voice);
}

void UtteranceQueue::onTextTimeout() {
    // The engine took the text and never said it had finished: speaking goes on with the next
    // one rather than stopping for the rest of the run.
    if (!m_speaking)
        return;
    ++m_stalls;
    m_speaking = false;
    sendNext();
}

void UtteranceQueue::EngineStateChanged(QTextToSpeech::State state) {
    if (state == QTextToSpeech::Ready && m_speaking) {
        m_textTimeout.stop();
        m_speaking = false;
        emit finishedText();
        sendNext();
    } else if (state == QTextToSpeech::Error) {
        // What could not be said is dropped; the next text tries afresh.
        m_textTimeout.stop();
        m_speaking = false;
        m_waiting.clear();
    }
}

} // namespace kudora
