/*
 * Holds back typed text until a pause, sends searches, and runs the pick callback for catalogue
 * items. Typing only stores the text and restarts the timer; the timer's end, Enter and a change
 * of source all stop the timer first and then search with the stored text, so a pending pause
 * cannot send a second search. Once the closed flag is set no search or add starts, and an add
 * that finishes later leaves the state alone.
 */
#include "app/ekranlar/teklif/katalog/tkl_katalog_durumu.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace tarvix {

namespace {

TklKatalogDurumu::Temel::TumYukleyici tklKatalogYukleyicisi(TklKatalogDurumu::Arama arama) {
    return [arama = std::move(arama)](TklKatalogSorgusu s) {
        return arama(std::move(s.q), std::move(s.kaynak));
    };
}

} // namespace

// The search callback is copied into the loader rather than moved, because aramaVar_ still tests
// it afterwards.
TklKatalogDurumu::TklKatalogDurumu(Arama arama, Secim secim, QObject *ust)
    : Temel(tklKatalogYukleyicisi(arama), TklKatalogSorgusu{}, ust), secim_(std::move(secim)),
      zamanlayici_(new QTimer(this)), aramaVar_(bool(arama)) {
    zamanlayici_->setSingleShot(true);
    zamanlayici_->setInterval(kBekleme);
    connect(zamanlayici_, &QTimer::timeout, this, &TklKatalogDurumu::beklemeBitti);
}

TklKatalogDurumu::~TklKatalogDurumu() {
    kapandi_ = true;
}

// Starting a running timer begins the pause anew: keys at 0, 200 and 400 ms give one search at 700
// ms.
void TklKatalogDurumu::_yazildi(const QString &metin) {
    metin_ = metin;
    if (!kapandi_)
        zamanlayici_->start();
}

void TklKatalogDurumu::beklemeBitti() {
    zamanlayici_->stop();
    ara({.q = metin_.trimmed(), .kaynak = sorgu().kaynak});
}

void TklKatalogDurumu::hemenAra() {
    zamanlayici_->stop();
    ara({.q = metin_.trimmed(), .kaynak = sorgu().kaynak});
}

void TklKatalogDurumu::kaynakSec(const QString &kaynak) {
    zamanlayici_->stop();
    ara({.q = metin_.trimmed(), .kaynak = kaynak});
}

// The task is not awaited: a QCoro coroutine starts at once and runs on after its Task object is
// gone.
void TklKatalogDurumu::ara(TklKatalogSorgusu sorgu) {
    if (kapandi_ || !aramaVar_)
        return;
    // The list shown stays while the search runs and after it failed.
    QCoro::Task<> t = oku(std::move(sorgu), true);
    Q_UNUSED(t)
}

QCoro::Task<> TklKatalogDurumu::_ekle(TeklifKatalogOgesi oge) {
    const QString anahtar = oge.anahtar();
    if (kapandi_ || !secim_ || eklenenlerSuruyor_.contains(anahtar))
        co_return;
    QPointer<TklKatalogDurumu> ben(this);
    eklenenlerSuruyor_.insert(anahtar);
    Q_EMIT degisti();
    // The callback is copied into the coroutine's frame, so it stays alive even if this object is
    // deleted while the add runs.
    const Secim secim = secim_;
    const bool tamam = co_await secim(std::move(oge));
    if (!ben || ben->kapandi_)
        co_return;
    // The key leaves the running set whatever the outcome, so an item whose add returned false can
    // be clicked again.
    ben->eklenenlerSuruyor_.remove(anahtar);
    if (tamam)
        ben->eklenenler_.insert(anahtar);
    Q_EMIT ben->degisti();
}

void TklKatalogDurumu::kapat() {
    if (kapandi_)
        return;
    kapandi_ = true;
    zamanlayici_->stop();
    // A search on its way lands nowhere; the closing window is told nothing more.
    blockSignals(true);
    bosalt(sorgu());
}

QString TklKatalogDurumu::notMetni() const {
    const std::optional<TeklifKatalogSonucu> &s = sonuc();
    if (!s)
        return {};
    QStringList t;
    if (s->kesildi)
        t << QStringLiteral("Sonuçlar kısaltıldı; aramayı daraltın.");
    if (s->stokAtlandi)
        t << QStringLiteral("Kategori/marka süzgecinde stok kartları aranmaz.");
    if (s->hata)
        t << QStringLiteral("Arama sırasında sunucu hatası oluştu.");
    return t.join(u' ');
}

} // namespace tarvix
