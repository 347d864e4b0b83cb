#include "app/ekranlar/teklif/katalog/tkl_katalog_durumu.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace tarvix {

TklKatalogDurumu::TklKatalogDurumu(Arama arama, Secim secim, QObject *ust)
    : QObject(ust), arama_(std::move(arama)), secim_(std::move(secim)), zamanlayici_(new QTimer(this)) {
    zamanlayici_->setSingleShot(true);
    zamanlayici_->setInterval(kBekleme);
    connect(zamanlayici_, &QTimer::timeout, this, &TklKatalogDurumu::beklemeBitti);
}

TklKatalogDurumu::~TklKatalogDurumu() {
    kapandi_ = true;
}

void TklKatalogDurumu::_yazildi(const QString &metin) {
    metin_ = metin;
    if (!kapandi_)
        zamanlayici_->start();
}

void TklKatalogDurumu::beklemeBitti() {
    zamanlayici_->stop();
    QCoro::Task<> is = _getir();
    Q_UNUSED(is);
}

void TklKatalogDurumu::hemenAra() {
    QCoro::Task<> is = _getir();
    Q_UNUSED(is);
}

void TklKatalogDurumu::kaynakSec(const QString &kaynak) {
    kaynak_ = kaynak;
    Q_EMIT degisti();
    hemenAra();
}

QCoro::Task<> TklKatalogDurumu::_getir() {
    if (kapandi_ || !arama_)
        co_return;
    QPointer<TklKatalogDurumu> ben(this);
    const int benim = ++sayac_;
    mesgul_ = true;
    Q_EMIT degisti();
    const Arama arama = arama_;
    const QString metin = metin_.trimmed(), kaynak = kaynak_;
    std::optional<TeklifKatalogSonucu> sonuc;
    std::exception_ptr hata;
    try {
        sonuc = co_await arama(metin, kaynak);
    } catch (...) {
        hata = std::current_exception();
    }
    // Only the newest search of a window still open is shown; the previous list stays on a failure.
    if (!ben || ben->kapandi_ || benim != ben->sayac_)
        co_return;
    if (sonuc) {
        ben->sonuc_ = std::move(sonuc);
        ben->hata_ = nullptr;
    } else {
        ben->hata_ = hata;
    }
    ben->mesgul_ = false;
    Q_EMIT ben->degisti();
}

QCoro::Task<> TklKatalogDurumu::_ekle(TeklifKatalogOgesi oge) {
    const QString anahtar = oge.anahtar();
    if (kapandi_ || !secim_ || eklenenlerSuruyor_.contains(anahtar))
        co_return;
    QPointer<TklKatalogDurumu> ben(this);
    eklenenlerSuruyor_.insert(anahtar);
    Q_EMIT degisti();
    const Secim secim = secim_;
    const bool tamam = co_await secim(std::move(oge));
    if (!ben || ben->kapandi_)
        co_return;
    ben->eklenenlerSuruyor_.remove(anahtar);
    if (tamam)
        ben->eklenenler_.insert(anahtar);
    Q_EMIT ben->degisti();
}

void TklKatalogDurumu::kapat() {
    kapandi_ = true;
    zamanlayici_->stop();
}

QString TklKatalogDurumu::notMetni() const {
    if (!sonuc_)
        return {};
    QStringList t;
    if (sonuc_->kesildi)
        t << QStringLiteral("Sonuçlar kısaltıldı; aramayı daraltın.");
    if (sonuc_->stokAtlandi)
        t << QStringLiteral("Kategori/marka süzgecinde stok kartları aranmaz.");
    if (sonuc_->hata)
        t << QStringLiteral("Arama sırasında sunucu hatası oluştu.");
    return t.join(u' ');
}

} // namespace tarvix
