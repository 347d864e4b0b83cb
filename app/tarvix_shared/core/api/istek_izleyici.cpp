/*
 * Runs one single-shot timer through the phases of a reply. The reply's signals drive gec()
 * forward and restart the timer with the new phase's limit, while signs of the answer renew the
 * receive limit. If the timer fires first, doldu() records which limit ran out and aborts the
 * reply; finished stops everything.
 */
#include "app/tarvix_shared/core/api/istek_izleyici.h"

#include "app/tarvix_shared/core/api/http_hatasi.h"

#include <QNetworkReply>

namespace tarvix {

IstekIzleyici::IstekIzleyici(QNetworkReply *yanit, bool govdeVar, std::chrono::milliseconds baglanti,
                             std::chrono::milliseconds gonderim, std::chrono::milliseconds alim)
    : QObject(yanit), yanit_(yanit), govdeVar_(govdeVar), baglanti_(baglanti), gonderim_(gonderim),
      alim_(alim) {
    saat_.setSingleShot(true);
    connect(&saat_, &QTimer::timeout, this, &IstekIzleyici::doldu);

    // isaretsiz_ is read when the signal fires, since it is set only after construction. Without a
    // body nothing is left to report, so the handshake leads straight to the receive phase.
    connect(yanit, &QNetworkReply::encrypted, this,
            [this] { gec(isaretsiz_ ? Asama::alim : Asama::gonderim); });
    // Needs a positive total: 512 of 2048 is still sending, 2048 of 2048 starts the wait for the
    // answer, and 0 of 0 does not count as written.
    connect(yanit, &QNetworkReply::uploadProgress, this, [this](qint64 giden, qint64 toplam) {
        gec(toplam > 0 && giden >= toplam ? Asama::alim : Asama::gonderim);
    });
    connect(yanit, &QNetworkReply::requestSent, this,
            [this] { gec(govdeVar_ ? Asama::gonderim : Asama::alim); });
    connect(yanit, &QNetworkReply::metaDataChanged, this, &IstekIzleyici::yanitIzi);
    connect(yanit, &QNetworkReply::readyRead, this, &IstekIzleyici::yanitIzi);
    connect(yanit, &QNetworkReply::downloadProgress, this, &IstekIzleyici::yanitIzi);
    connect(yanit, &QNetworkReply::finished, this, [this] {
        asama_ = Asama::bitti;
        saat_.stop();
    });
    connect(yanit, &QNetworkReply::sslErrors, this,
            [this](const QList<QSslError> &hatalar) { sslHatalari_ += hatalar; });

    if (const auto ms = sinir(Asama::baglanti); ms.count() > 0)
        saat_.start(ms);
}

void IstekIzleyici::isaretsizYazma() {
    isaretsiz_ = true;
    gec(Asama::alim);
    if (yanit_->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return;
    // This is the one step backwards, so it sets the phase directly: gec() would refuse it. The
    // request counts as unwritten again until encrypted arrives.
    connect(yanit_, &QNetworkReply::socketStartedConnecting, this, [this] {
        if (asama_ != Asama::alim)
            return;
        asama_ = Asama::baglanti;
        yazildi_ = false;
        // Stopped even when there is no connect limit, or the receive timer already running would
        // go on and fire during the connect.
        saat_.stop();
        if (baglanti_.count() > 0)
            saat_.start(baglanti_);
    });
}

std::chrono::milliseconds IstekIzleyici::sinir(Asama asama) const {
    switch (asama) {
    case Asama::baglanti:
        return baglanti_;
    case Asama::gonderim:
        return gonderim_;
    case Asama::alim:
        return alim_;
    case Asama::bitti:
        break;
    }
    return std::chrono::milliseconds(0);
}

// Phases only move forward: a late uploadProgress after requestSent changes nothing.
void IstekIzleyici::gec(Asama yeni) {
    // Compares enumerators, so the order in which Asama declares them is part of the logic.
    if (yeni <= asama_ || asama_ == Asama::bitti)
        return;
    asama_ = yeni;
    // Qt reports progress once more while finishing a failed reply: that is no sign of the answer.
    yazildi_ = yazildi_ || (yeni == Asama::alim && !yanit_->isFinished());
    saat_.stop();
    if (const auto ms = sinir(yeni); ms.count() > 0)
        saat_.start(ms);
}

void IstekIzleyici::yanitIzi() {
    if (asama_ == Asama::bitti)
        return;
    // From an earlier phase gec() already starts the receive timer, so there is nothing to renew.
    if (asama_ != Asama::alim) {
        gec(Asama::alim);
        return;
    }
    // Starting a running timer begins it anew: with a limit of 10000 ms, a piece at 9000 ms moves
    // the expiry to 19000 ms.
    if (alim_.count() > 0)
        saat_.start(alim_);
}

HttpHataTuru IstekIzleyici::suankiZamanAsimi() const {
    switch (asama_) {
    case Asama::baglanti:
        return HttpHataTuru::baglantiZamanAsimi;
    case Asama::gonderim:
        return HttpHataTuru::gonderimZamanAsimi;
    default:
        return HttpHataTuru::alimZamanAsimi;
    }
}

QString IstekIzleyici::asimMetni() const {
    if (!asim_)
        return {};
    switch (*asim_) {
    case HttpHataTuru::baglantiZamanAsimi:
        return QStringLiteral("Bağlantı %1 ms içinde kurulamadı.").arg(baglanti_.count());
    case HttpHataTuru::gonderimZamanAsimi:
        return QStringLiteral("İstek %1 ms içinde gönderilemedi.").arg(gonderim_.count());
    default:
        return QStringLiteral("Sunucu %1 ms boyunca yanıt vermedi.").arg(alim_.count());
    }
}

void IstekIzleyici::doldu() {
    if (asama_ == Asama::bitti)
        return;
    // Set before the abort: the waiting request resumes inside it.
    asim_ = suankiZamanAsimi();
    // The kind has to be read before this line, because in bitti suankiZamanAsimi() answers
    // alimZamanAsimi whichever limit ran out. From here on, signals raised by the abort no longer
    // change the phase or restart the timer.
    asama_ = Asama::bitti;
    yanit_->abort();
}

} // namespace tarvix
