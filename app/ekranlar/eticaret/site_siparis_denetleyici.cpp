/*
 * Holds the query and the chosen order of the orders screen and relays changes of the watched
 * panel as signals. A new query goes through sorguYap to izle, which watches that query's entry;
 * guncelle then keeps its value and emits degisti. The choice is separate: sec and kapat change it
 * without touching the query.
 */
#include "app/ekranlar/eticaret/site_siparis_denetleyici.h"

#include "app/ekranlar/eticaret/site_siparis_islem_veri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

SsEkranDenetleyici::SsEkranDenetleyici(Kapsayici &oturum, const QString &q, QDate bugun, QObject *ust)
    : QObject(ust), oturum_(oturum), bugun_(bugun), sorgu_(SsPanelSorgu::buAy(q, bugun)), ara_(q) {
    izle();
}

void SsEkranDenetleyici::izle() {
    // The old entry may live on for another watcher: its changes are no longer ours.
    disconnect(baglanti_);
    izleme_ = ssPanelProvider(oturum_).izle(sorgu_);
    baglanti_ = connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &SsEkranDenetleyici::guncelle);
    guncelle();
}

void SsEkranDenetleyici::guncelle() {
    // sonPanel_ is replaced but not cleared, so an entry without a value leaves the earlier panel
    // standing.
    if (izleme_.gecerli() && izleme_.durum().deger)
        sonPanel_ = izleme_.durum().deger;
    Q_EMIT degisti();
}

bool SsEkranDenetleyici::yukleniyor() const {
    return izleme_.gecerli() && izleme_.durum().yukleniyor;
}

std::exception_ptr SsEkranDenetleyici::hata() const {
    if (!izleme_.gecerli() || izleme_.durum().yukleniyor)
        return nullptr;
    return izleme_.durum().hata;
}

void SsEkranDenetleyici::sorguYap(const SsPanelSorgu &sorgu) {
    if (sorgu == sorgu_)
        return;
    sorgu_ = sorgu;
    izle();
}

void SsEkranDenetleyici::aramaYap() {
    sorguYap(sorgu_.kopya({.arama = ara_.trimmed()}));
}

void SsEkranDenetleyici::temizle() {
    ara_.clear();
    SsPanelSorgu s;
    s.ay = sorgu_.ay;
    s.yil = sorgu_.yil;
    s.adet = sorgu_.adet;
    sorguYap(s);
    // sorguYap stays silent when the query was already bare, yet typed but unsent search text was
    // just cleared and the field must be redrawn.
    Q_EMIT degisti();
}

void SsEkranDenetleyici::tazele() {
    ssPanelProvider(oturum_).yenile();
    if (secili_) {
        ssDetayProvider(oturum_).yenile(*secili_);
        ssIslemProvider(oturum_).yenile(*secili_);
    }
}

void SsEkranDenetleyici::sec(const QString &no) {
    if (secili_ == no)
        return;
    secili_ = no;
    // The choice signal goes first, so the detail panel is exchanged before the list is redrawn.
    Q_EMIT seciliDegisti();
    Q_EMIT degisti();
}

void SsEkranDenetleyici::kapat() {
    if (!secili_)
        return;
    secili_.reset();
    Q_EMIT seciliDegisti();
    Q_EMIT degisti();
}

} // namespace tarvix
