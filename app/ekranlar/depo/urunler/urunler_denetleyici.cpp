/*
 * Joins the base class's paged product list with a header watched under key 0, and passes header
 * changes on through the list's own degisti. Any warehouse refresh signal reloads both halves,
 * while tazele limits itself to the header and the current page. matrisAyarla is the one write
 * here, and it ends by reloading the cached pages.
 */
#include "app/ekranlar/depo/urunler/urunler_denetleyici.h"

#include "app/ekranlar/depo/depo_hata.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_tazeleme.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/ekranlar/depo/urunler/urun_tablosu.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

UrunlerDenetleyici::UrunlerDenetleyici(Kapsayici &oturum, UrunSorgusu sorgu, QObject *ust)
    : SayfaliListe(urunListesiProvider(oturum), std::move(sorgu), ust), oturum_(oturum),
      baslik_(urunBasligiProvider(oturum).izle(0)) {
    // The count goes up before the signal, so a listener comparing baslikSurumu() already sees the
    // new number.
    connect(&baslik_.sinyal(), &SaglayiciSinyali::degisti, this, [this] {
        ++baslikSurumu_;
        Q_EMIT degisti();
    });
    // A card written anywhere (the card dialog too, whatever it told its opener) shows here.
    connect(&depoTazelemeProvider(oturum), &DepoTazeleme::degisti, this, &UrunlerDenetleyici::tumunuTazele);
}

UrunlerDenetleyici::~UrunlerDenetleyici() = default;

const UrunBasligi *UrunlerDenetleyici::baslik() const {
    const auto &d = baslik_.durum();
    return d.deger ? &*d.deger : nullptr;
}

bool UrunlerDenetleyici::baslikYukleniyor() const {
    return baslik_.durum().yukleniyor;
}

bool UrunlerDenetleyici::yazabilir() const {
    const UrunBasligi *b = baslik();
    return b && b->yazabilir;
}

// A page size below 1 counts as 25 for the row range, so adet 0 with 60 rows is laid out in pages
// of 25. The page count is then replaced by urunSayfaSayisi, which gets adet unchanged.
DpxSayfaHesabi UrunlerDenetleyici::hesapla(const UrunListesi &l) const {
    // The pager reads the page as the server returned it, not the query.
    DpxSayfaHesabi h = DpxSayfaHesabi::hesapla(l.sayfa, l.toplam, l.adet < 1 ? 25 : l.adet);
    h.sayfaSayisi = urunSayfaSayisi(l.toplam, l.adet);
    return h;
}

void UrunlerDenetleyici::temizle() {
    // The box is emptied by its own signal, as the query change alone does not carry the text to
    // it.
    Q_EMIT aramaMetni(QString());
    UrunSorgusu bos;
    bos.adet = sorgu().adet;
    filtrele(bos);
}

void UrunlerDenetleyici::gelismisCevir() {
    gelismisAcik_ = !gelismisAcik_;
    Q_EMIT degisti();
}

void UrunlerDenetleyici::tazele() {
    urunBasligiProvider(oturum_).yenile(0);
    sayfayiTazele();
}

void UrunlerDenetleyici::tumunuTazele() {
    urunBasligiProvider(oturum_).yenile(0);
    sayfalariTazele();
}

void UrunlerDenetleyici::sayfayiTazele() {
    SayfaliListe::tazele();
}

void UrunlerDenetleyici::sayfalariTazele() {
    tumSayfalariTazele();
}

QCoro::Task<> UrunlerDenetleyici::matrisAyarla(bool acik) {
    // A second call while one runs returns at once without an error, so a caller cannot take a
    // normal return as proof that its value was sent.
    if (matrisMesgul_)
        co_return;
    QPointer<UrunlerDenetleyici> ben(this);
    matrisMesgul_ = true;
    Q_EMIT degisti();
    // The failure is held back so that the busy flag, the reload and the signal come first;
    // rethrowing earlier would leave the switch busy for good.
    std::exception_ptr hata;
    bool belirsiz = false;
    try {
        co_await depoUrunIstemciProvider(oturum_).pazaryeriMatrisi(acik);
    } catch (const ApiException &e) {
        belirsiz = depoBelirsiz(e);
        hata = std::current_exception();
    } catch (...) {
        hata = std::current_exception();
    }
    // The object may have gone during the wait. No member may be touched then, and a failure is
    // dropped with it.
    if (!ben)
        co_return;
    matrisMesgul_ = false;
    // Also after a lost answer: the setting may have changed.
    if (!hata || belirsiz)
        sayfalariTazele();
    Q_EMIT degisti();
    if (hata)
        std::rethrow_exception(hata);
}

} // namespace tarvix
