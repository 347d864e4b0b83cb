/*
 * Holds the list state that needs no query or page type; a search text passes from the single-shot
 * timer to the derived class through aramayiUygula.
 */
#include "app/ekranlar/ortak/sayfali_liste.h"

namespace tarvix {

SayfaliListeTemeli::SayfaliListeTemeli(QObject *ust) : QObject(ust) {
    arama_.setSingleShot(true);
    arama_.setTimerType(Qt::PreciseTimer);
    arama_.setInterval(kAramaBeklemesi);
    connect(&arama_, &QTimer::timeout, this, [this] { aramayiUygula(bekleyenArama_); });
}

void SayfaliListeTemeli::aramaDegisti(const QString &metin) {
    // Stopped before the comparison: with "ab" in the query, typing "abc" and then "ab " drops the
    // waiting "abc" and starts nothing.
    arama_.stop();
    const QString kirpik = metin.trimmed();
    if (kirpik == arananMetin())
        return;
    bekleyenArama_ = kirpik;
    arama_.start();
}

void SayfaliListeTemeli::aramayiHemenUygula() {
    if (!arama_.isActive())
        return;
    arama_.stop();
    aramayiUygula(bekleyenArama_);
}

void SayfaliListeTemeli::sec(std::optional<qint64> id) {
    if (id == secili_)
        return;
    secili_ = id;
    Q_EMIT seciliDegisti();
}

bool SayfaliListeTemeli::kilitAl() {
    if (mesgul_)
        return false;
    mesgul_ = true;
    Q_EMIT degisti();
    return true;
}

void SayfaliListeTemeli::kilidiBirak() {
    if (!mesgul_)
        return;
    // Not counted: one release frees the lock, so only the caller whose kilitAl gave true may call
    // this.
    mesgul_ = false;
    Q_EMIT degisti();
}

void SayfaliListeTemeli::satirlarGeldi(const QList<qint64> &kimlikler) {
    if (secili_ && !kimlikler.contains(*secili_))
        sec(std::nullopt);
}

} // namespace tarvix
