// SPDX-FileCopyrightText: 2026 Kudora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechWorker.h"

#include "speech/EspeakVoiceData.h"
#include "speech/VoiceMatch.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>
#include <malloc.h>

namespace kudora {

namespace {

int genderCode(const QVoice &voice, const EspeakVoiceData &espeak) {
    switch (voice.gender()) {
    case QVoice::Female:
        return 1;
    case QVoice::Male:
        return 2;
    default:
        return espeak.GenderOf(voice.name());
    }
}

// The voices of the locale in force, then every other voice of `language` whichever of its
// territories the engine files it under: a voice chosen under another territory, or before the
// language was unset, is still found by its name. The locale in force is left as it was.
QList<QVoice> voicesOfLanguage(QTextToSpeech &tts, const QList<QLocale> &offered,
                               QLocale::Language language) {
    const QLocale inForce = tts.locale();
    QList<QVoice> voices = tts.availableVoices();
    for (const QLocale &locale : offered) {
        if (locale.language() != language || locale == inForce)
            continue;
        tts.setLocale(locale);
        voices.append(tts.availableVoices());
    }
    tts.setLocale(inForce);
    return voices;
}

// Listing the voices leaves megabytes of freed replies and copies in this thread's own heap,
// which the C library keeps unless told: the program would carry them for as long as it runs.
void releaseFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

} // namespace

SpeechWorker::SpeechWorker(QString engine) : m_engine(std::move(engine)) {}

void SpeechWorker::startEngine() {
    listVoices();
    releaseFreedMemory();
}

void SpeechWorker::listVoices() {
    SpeechStart result;
    m_tts = new QTextToSpeech(m_engine, this);
    if (m_tts->state() == QTextToSpeech::Error) {
        result.error = m_tts->errorString();
    } else {
        // The voices of the user's language and territory where the engine has them, else of
        // the language. Without one ("C"), or when it has none, the voices for English, the
        // language the bundled compliments are written in.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale system; // the system's, unless the program chose another
        const bool noLanguage =
            system.language() == QLocale::C || system.language() == QLocale::AnyLanguage;
        QLocale wanted = noLanguage ? english : system;
        const QList<QLocale> offered = m_tts->availableLocales();
        const bool sameTerritory = std::any_of(offered.begin(), offered.end(), [&](auto &l) {
            return l.language() == wanted.language() && l.territory() == wanted.territory();
        });
        if (sameTerritory || noLanguage)
            m_tts->setLocale(QLocale(wanted.language(), wanted.territory()));
        m_voices = voicesOfLanguage(*m_tts, offered, wanted.language());
        if (m_voices.isEmpty()) {
            m_tts->setLocale(english);
            wanted = english;
            m_voices = voicesOfLanguage(*m_tts, offered, wanted.language());
        }
        // The voices made for the user's territory first, then the language's main voices,
        // each group in the engine's order: the first position of the list, which a new user
        // hears, then speaks as the user's own region does.
        const EspeakVoiceData espeak;
        QList<std::pair<int, QVoice>> ranked;
        for (const QVoice &voice : std::as_const(m_voices))
            ranked.append({LocaleRank(espeak.LanguagesOf(voice.name()), wanted), voice});
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        m_voices.clear();
        for (const auto &[rank, voice] : std::as_const(ranked)) {
            m_voices.append(voice);
            result.voices.append({voice.name(), genderCode(voice, espeak), rank});
        }
        result.locale = m_tts->locale().name();
        result.voiceInForce = m_tts->voice().name();
        result.ok = true;
        connect(m_tts, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit stateChanged(int(state)); });
    }
    emit started(result);
}

void SpeechWorker::speak(const QString &text, int voice) {
    if (!m_tts)
        return;
    if (voice >= 1 && voice <= m_voices.size() && !(m_tts->voice() == m_voices[voice - 1]))
        m_tts->setVoice(m_voices[voice - 1]);
    emit voiceUsed(m_tts->voice().name());
    m_tts->say(text);
}

} // namespace kudora
