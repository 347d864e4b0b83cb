#include "app/ekranlar/ortak/tarama_girdisi.h"

#include <QElapsedTimer>

#include <memory>

namespace tarvix {

bool OkuyucuHizi::degisti(const QString &metin, qint64 an) {
    if (!sonDegisim_ || an - *sonDegisim_ >= kHizliAralik.count())
        hizliTus_ = 0;
    else
        ++hizliTus_;
    sonDegisim_ = an;
    return hizliTus_ >= kHizliTus && metin.size() >= kEnAzKarakter;
}

QString taramaKirp(const QString &metin) {
    qsizetype bas = 0;
    qsizetype son = metin.size();
    while (bas < son && (metin.at(bas) == u' ' || metin.at(bas) == u'\t'))
        ++bas;
    while (son > bas && (metin.at(son - 1) == u' ' || metin.at(son - 1) == u'\t'))
        --son;
    return metin.mid(bas, son - bas);
}

TaramaGirdisi::TaramaGirdisi(QObject *ust) : QObject(ust), temizleyici_(taramaKirp) {
    auto kronometre = std::make_shared<QElapsedTimer>();
    kronometre->start();
    saat_ = [kronometre] {
        return kronometre->elapsed();
    };
    otoOkuma_.setSingleShot(true);
    otoOkuma_.setTimerType(Qt::PreciseTimer);
    otoOkuma_.setInterval(kOtoOkuma);
    connect(&otoOkuma_, &QTimer::timeout, this, [this] { Q_EMIT okundu(otoOkunan_); });
}

void TaramaGirdisi::degisti(const QString &metin) {
    metin_ = metin;
    otoOkuma_.stop();
    // A reader that ends its code without Enter is read once it stops; a person typing slower
    // than a key per 40 ms never is.
    if (hiz_.degisti(metin, simdi())) {
        otoOkunan_ = metin;
        otoOkuma_.start();
    }
}

void TaramaGirdisi::enter() {
    otoOkuma_.stop();
    const QString kod = temizleyici_(metin_);
    const qint64 an = simdi();
    if (!kod.isEmpty()) {
        sonOkumaEnteri_ = an;
        Q_EMIT okundu(kod);
        return;
    }
    // By the second Enter of a CR LF the code's answer may be on screen already, and that Enter
    // must not act on it.
    if (sonOkumaEnteri_ && an - *sonOkumaEnteri_ < OkuyucuHizi::kHizliAralik.count())
        return;
    Q_EMIT bosEnter();
}

} // namespace tarvix
