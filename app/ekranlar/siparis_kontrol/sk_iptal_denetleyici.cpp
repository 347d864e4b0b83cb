#include "app/ekranlar/siparis_kontrol/sk_iptal_denetleyici.h"

#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_hata_metni.h"

#include <QPointer>
#include <QTimer>

namespace tarvix {

SkIptalDenetleyici::SkIptalDenetleyici(SiparisKontrolIstemci &istemci, QObject *ust)
    : QObject(ust), istemci_(istemci), arama_(new QTimer(this)), tazele_(new QTimer(this)),
      saat_([] { return QDateTime::currentDateTime(); }) {
    arama_->setSingleShot(true);
    arama_->setInterval(kAramaGecikmesiMs);
    connect(arama_, &QTimer::timeout, this, [this] {
        SkIptalSorgusu::Degisim d;
        d.q = bekleyenArama_.trimmed();
        sorguDegistir(sorgu_.kopya(d, 1));
    });
    tazele_->setInterval(kTazelemeMs);
    connect(tazele_, &QTimer::timeout, this, [this] {
        if (!yukleniyor_)
            yukle(true);
    });
    tazele_->start();
}

SkListeGorunumu SkIptalDenetleyici::gorunum() const {
    return sayfa_ ? SkListeGorunumu::hesapla(*sayfa_, sorgu_) : SkListeGorunumu{};
}

QCoro::Task<> SkIptalDenetleyici::yukle(bool sessiz) {
    const int no = ++istekNo_;
    const SkIptalSorgusu sorgu = sorgu_;
    yukleniyor_ = true;
    if (!sessiz)
        hata_.clear();
    Q_EMIT degisti();
    QPointer<SkIptalDenetleyici> ben(this);
    std::optional<SkIptalSayfasi> sonuc;
    QString hata;
    try {
        sonuc = co_await istemci_.iptaller(sorgu);
    } catch (...) {
        hata = skHataMetni(std::current_exception());
    }
    // Only the newest load may change the list.
    if (!ben || no != istekNo_)
        co_return;
    yukleniyor_ = false;
    if (sonuc) {
        sayfa_ = std::move(sonuc);
        hata_.clear();
        sonYukleme_ = saat_();
        Q_EMIT yuklendi(*sayfa_);
    } else if (!sessiz || !sayfa_) {
        hata_ = hata;
    }
    Q_EMIT degisti();
}

void SkIptalDenetleyici::sorguDegistir(const SkIptalSorgusu &yeni) {
    if (yeni == sorgu_)
        return;
    const bool istekDegisti = yeni.parametreler() != sorgu_.parametreler();
    sorgu_ = yeni;
    Q_EMIT degisti();
    if (istekDegisti)
        yukle(false);
}

void SkIptalDenetleyici::aramaDegisti(const QString &metin) {
    bekleyenArama_ = metin;
    arama_->start();
}

void SkIptalDenetleyici::tetikle() {
    yukle(true);
}

QCoro::Task<SkIptalDenetleyici::Isaret> SkIptalDenetleyici::isaretle(SkIptalSatiri satir) {
    const QString anahtar = satir.anahtar();
    if (isaretlenen_.contains(anahtar))
        co_return Isaret{.yapilmadi = true};
    isaretlenen_.insert(anahtar);
    Q_EMIT degisti();
    QPointer<SkIptalDenetleyici> ben(this);
    Isaret isaret;
    try {
        isaret.sonuc = co_await istemci_.rafaDondu(satir.pazaryeri, satir.siparisNo);
    } catch (...) {
        isaret.hata = skHataMetni(std::current_exception());
    }
    if (!ben)
        co_return isaret;
    isaretlenen_.remove(anahtar);
    if (isaret.sonuc) {
        Q_EMIT rafaDondu(satir.pazaryeri, satir.siparisNo);
        co_await yukle(true);
        if (!ben)
            co_return isaret;
    }
    Q_EMIT degisti();
    co_return isaret;
}

} // namespace tarvix
