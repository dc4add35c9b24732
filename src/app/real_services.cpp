/*
 * Puts the program's services on real hardware and Qt. The beeper hands each tone to a TonePlayer
 * built with the ALSA routine below. The clock answers from a timer started when it is built and
 * from regional settings read once. Delays are single-shot timers of the event loop. Dialogs are
 * modal Qt boxes whose cancel becomes an empty optional. Exit asks the event loop to return, and
 * printing opens a preview that deletes itself when closed.
 */
#include "app/real_services.h"

#include "certificate/print_preview.h"

#include <algorithm>
#include <QTimer>

#include <cmath>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QThread>
#include <vector>

#ifdef SKYTORQ_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace {

// Sounds one tone and returns when it is over; runs on the player's thread. Without a sound card
// (or ALSA) it returns at once.
void playTone(int frequencyHz, int durationMs) {
#ifdef SKYTORQ_HAVE_ALSA
    int card = -1;
    // Starting from -1, snd_card_next yields the first card's index; with no card it leaves -1, so
    // the function returns before any device is opened.
    if (snd_card_next(&card) != 0 || card < 0) return;
    snd_pcm_t* pcm = nullptr;
    // On failure nothing is open yet, so it returns without closing.
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) != 0) return;
    constexpr unsigned rate = 22050;
    // Mono, 16-bit little-endian, interleaved, resampling allowed, 100000 µs latency; if this
    // fails the device is still closed below.
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate, 1, 100000) ==
        0) {
        // Frames are the rate times the duration, truncated: 100 ms gives 22050 × 100 / 1000 =
        // 2205 frames, and 0 ms gives none.
        const size_t frames = static_cast<size_t>(rate) * static_cast<size_t>(durationMs) / 1000;
        std::vector<int16_t> samples(frames);
        for (size_t i = 0; i < frames; ++i)
            samples[i] = static_cast<int16_t>(
                8000 * std::sin(2.0 * M_PI * frequencyHz * static_cast<double>(i) / rate));
        // One blocking write of the whole buffer; a negative result goes to snd_pcm_recover with
        // its messages silenced.
        snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), frames);
        if (written < 0) snd_pcm_recover(pcm, static_cast<int>(written), 1);
        // Draining blocks until the queued samples have played, which is why the call returns only
        // when the tone is over.
        snd_pcm_drain(pcm);
    }
    snd_pcm_close(pcm);
#else
    (void)frequencyHz;
    (void)durationMs;
#endif
}

} // namespace

SilentOrAlsaBeeper::SilentOrAlsaBeeper() : player_(playTone) {}

void SilentOrAlsaBeeper::beep(int frequencyHz, int durationMs) {
    player_.play(frequencyHz, durationMs);
}

int64_t SystemClock::monotonicMs() const {
    return monotonic_.elapsed();
}

Regional SystemClock::regional() const {
    return regional_;
}

void TimerDelay::after(int milliseconds, std::function<void()> then) {
    // Negative delays are clamped to 0; with context_ as receiver, a continuation still pending
    // when the TimerDelay is destroyed is dropped.
    QTimer::singleShot(std::max(0, milliseconds), &context_, std::move(then));
}

void QtDialogs::message(const QString& text, Icon icon) {
    // Any icon other than Information or Warning is shown as Critical.
    const QMessageBox::Icon shown = icon == Icon::Information ? QMessageBox::Information
                                    : icon == Icon::Warning   ? QMessageBox::Warning
                                                              : QMessageBox::Critical;
    QMessageBox box(shown, QStringLiteral("Skytorq"), text, QMessageBox::Ok, parent_);
    // Messages carry file names and a web service's answers: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::question(const QString& title, const QString& text) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> QtDialogs::inputBox(const QString& title, const QString& prompt,
                                           const QString& value) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, value, &ok);
    // ok is false only on cancel, so an accepted empty text comes back as an empty string, not as
    // nullopt.
    if (!ok) return std::nullopt;
    return text;
}

std::optional<QString> QtDialogs::openFile(const QString& title, const QString& dir, const QString& filter) {
    const QString f = QFileDialog::getOpenFileName(parent_, title, dir, filter);
    // Qt returns an empty name on cancel, which becomes nullopt; the same holds in saveFile.
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> QtDialogs::saveFile(const QString& title, const QString& dir, const QString& filter) {
    const QString f = QFileDialog::getSaveFileName(parent_, title, dir, filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QColor> QtDialogs::colour(const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parent_);
    // A cancelled colour dialog returns an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return c;
}

void EventLoopExit::exit(int code) {
    // Makes QApplication::exec in main return code; it returns at once, and the program ends only
    // when control gets back to the loop.
    QCoreApplication::exit(code);
}

void PreviewPrintTarget::print(std::shared_ptr<const certificate::Document> doc, Done done) {
    // The preview takes the document and the callback; WA_DeleteOnClose frees it, and open()
    // returns before the preview closes.
    auto* preview = new certificate::PrintPreview(std::move(doc), std::move(done), parent_);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->open();
}
