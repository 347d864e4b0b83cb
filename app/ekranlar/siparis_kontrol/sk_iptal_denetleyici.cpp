#include "app/ekranlar/siparis_kontrol/sk_iptal_denetleyici.h"

#include "app/ekranlar/siparis_kontrol/siparis_kontrol_istemci.h"
#include "app/ekranlar/siparis_kontrol/sk_hata_metni.h"

#include <QPointer>
#include <QTimer>

namespace tarvix {

SkIptalDenetleyici::SkIptalDenetleyici(SiparisKontrolIstemci &istemci, QObject *ust)
    : SayfaliListe(
          [i = &istemci](SkIptalSorgusu s) {
              return i->iptaller(std::move(s));
          },
          SkIptalSorgusu{}, ust),
      istemci_(istemci), tazele_(new QTimer(this)), saat_([] { return QDateTime::currentDateTime(); }) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(kAramaGecikmesiMs));
    tazele_->setInterval(kTazelemeMs);
    connect(tazele_, &QTimer::timeout, this, [this] {
        if (!yukleniyor())
            yukle(true);
    });
    tazele_->start();
}

SkListeGorunumu SkIptalDenetleyici::gorunum() const {
    return sayfa() ? SkListeGorunumu::hesapla(*sayfa(), sorgu()) : SkListeGorunumu{};
}

QCoro::Task<> SkIptalDenetleyici::yukle(bool sessiz) {
    sessiz_ = sessiz;
    if (!sessiz)
        hata_.clear();
    // The page shown stays until the answer replaces it.
    return oku(sorgu(), true);
}

void SkIptalDenetleyici::ilkSayfaGeldi() {
    hata_.clear();
    sonYukleme_ = saat_();
    Q_EMIT yuklendi(*sayfa());
}

void SkIptalDenetleyici::yuklenemedi(std::exception_ptr hata, bool, bool) {
    if (!sessiz_ || !sayfa())
        hata_ = skHataMetni(hata);
}

void SkIptalDenetleyici::sorguDegistir(const SkIptalSorgusu &yeni) {
    if (yeni == sorgu())
        return;
    if (yeni.parametreler() == sorgu().parametreler()) {
        sorguyuKoy(yeni);
        return;
    }
    sessiz_ = false;
    hata_.clear();
    QCoro::Task<> t = oku(yeni, true);
    Q_UNUSED(t)
}

void SkIptalDenetleyici::aramaUygula(const QString &metin) {
    SkIptalSorgusu::Degisim d;
    d.q = metin.trimmed();
    sorguDegistir(sorgu().kopya(d, 1));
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
