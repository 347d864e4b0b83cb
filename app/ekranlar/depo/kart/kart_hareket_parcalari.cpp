/*
 * Builds two cards of the product page: the movements card, a table of movements and sales merged
 * into one list, and the stock card with its figures and the stock per warehouse. The texts,
 * colours, order and limits come from the functions of kart_kurallari; the code here only turns
 * them into cells and widgets. An event goes through olaySatiri, which picks the row builder for
 * its kind, and both builders fill the same five cells in the order of the columns set up in
 * HareketlerKarti. The widgets are filled once from the detay they are given, so changed data
 * needs a new card.
 */
#include "app/ekranlar/depo/kart/kart_hareket_parcalari.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/fiyat/fiyat_parcalari.h"
#include "app/ekranlar/depo/kart/kart_ozet_parcalari.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

DpxYaziStili gri(qreal boyut = 11.5, int satir = 1) {
    DpxYaziStili s;
    s.boyut = boyut;
    s.renk = QColor::fromRgba(P::gri500);
    s.enFazlaSatir = satir;
    return s;
}

DpxYaziStili kalin() {
    DpxYaziStili s;
    s.agirlik = QFont::Bold;
    return s;
}

// An event without a date gives an empty time, and the cell is then one line holding just the
// dash. With a date it has two lines, such as 05.03.2024 over a smaller grey 14:07.
DpxHucre tarihHucresiOf(const std::optional<QDateTime> &tarih) {
    const auto [gun, saat] = tarihHucresi(tarih);
    if (saat.isEmpty())
        return DpxHucre::metin(gun);
    return DpxHucre::satirlar({{DpxParca::metin(gun)}, {DpxParca::metin(saat, gri(11))}});
}

// The pair is background first, text second, the order in which anlamRenkleri returns it; swapped,
// a pill would show pale text on a strong ground.
DpxPill::Veri pillOf(const QString &metin, std::pair<QRgb, QRgb> renk) {
    return {metin, QColor::fromRgba(renk.first), QColor::fromRgba(renk.second), {}};
}

// The type pill comes first, and the meaning pill goes on a second line only when the movement has
// a label for it. trimmed() drops the space left at the end when the movement has no unit.
DpxSatir hareketSatiri(const KartOlayi &olay, const DepoHareketi &h) {
    QList<DpxHucreSatiri> tip{{DpxParca::pill(DpxPill::hareketTipi(h.hareketTipi))}};
    if (!h.anlamEtiket.isEmpty())
        tip.append({DpxParca::pill(pillOf(h.anlamEtiket, anlamRenkleri(h.anlamTon)))});
    return {tarihHucresiOf(olay.tarih), DpxHucre::satirlar(tip),
            DpxHucre::metin((dpxSay(h.miktar) + u' ' + h.birim).trimmed(), kalin()),
            DpxHucre::metin(hareketDeposu(h)), DpxHucre::metin(hareketNedeni(h), gri(11.5, 2))};
}

// The row of a sale, with or without an invoice. The last cell holds the customer and, under it,
// either the invoice or the order number with its state.
DpxSatir faturaSatiri(const KartOlayi &olay, const DepoSatisFaturasi &f,
                      const std::function<void(qint64)> &faturaAc) {
    const SatisTipi tip = satisTipi(f.durum);
    QList<DpxHucreSatiri> tipSatirlari{{DpxParca::pill(tip.ana)}};
    if (tip.ek)
        tipSatirlari.append({DpxParca::pill(*tip.ek)});

    // A cancelled or rejected invoice keeps its row; its customer is struck through, next to the
    // extra pill that satisTipi gives for the same two states.
    DpxYaziStili musteri;
    musteri.ustuCizili = f.durum == u"iptal" || f.durum == u"red";
    QList<DpxHucreSatiri> sag{
        {DpxParca::metin(f.musteri.isEmpty() ? QStringLiteral("—") : f.musteri, musteri)}};
    if (f.faturaVar()) {
        DpxHucreSatiri ikinci;
        // A link needs both an id to open and a number to show. With one of them missing the line
        // is plain grey text, and an invoice without a number reads "Fatura".
        if (f.faturaId > 0 && !f.faturaNo.isEmpty()) {
            // The id and the function are copied into the link's action, since a click comes long
            // after f and faturaAc, both references, may have gone. An empty function makes the
            // click do nothing.
            const qint64 id = f.faturaId;
            const auto ac = faturaAc;
            ikinci.append(DpxParca::baglanti(f.faturaNo, [ac, id] {
                if (ac)
                    ac(id);
            }));
        } else {
            ikinci.append(
                DpxParca::metin(f.faturaNo.isEmpty() ? QStringLiteral("Fatura") : f.faturaNo, gri()));
        }
        // An estimated match gets a ≈ after the invoice number, with the explanation as its
        // tooltip. std::get needs the part to hold a Metin, which DpxParca::metin has just made.
        if (f.tahmini()) {
            DpxParca yaklasik = DpxParca::metin(QStringLiteral("≈"), gri());
            std::get<DpxParca::Metin>(yaklasik.icerik).ipucu = kTahminiEslesme;
            ikinci.append(yaklasik);
        }
        sag.append(ikinci);
    } else {
        QString siparis = u'#' + f.siparisNo;
        if (!f.siparisDurum.isEmpty())
            siparis += QStringLiteral(" · ") + f.siparisDurum;
        sag.append({DpxParca::metin(siparis, gri())});
    }
    return {tarihHucresiOf(olay.tarih), DpxHucre::satirlar(tipSatirlari),
            DpxHucre::metin(dpxSay(f.adet), kalin()),
            DpxHucre::metin(f.kanal.isEmpty() ? QStringLiteral("—") : f.kanal), DpxHucre::satirlar(sag)};
}

// A large figure of the stock card: its caption over the value.
QWidget *buyuk(const QString &baslik, const QString &deger, QRgb renk, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxDikeyDuzen(w, 3);
    d->addWidget(fiyatEtiketi(buyukHarf(baslik), 10.5, QFont::DemiBold, P::gri500, w));
    auto *yazi = fiyatEtiketi(deger, 19, QFont::Bold, renk, w);
    // The name is put on the value's label, not on the whole figure, so a search for "buyuk:Toplam
    // Stok" finds the amount itself.
    yazi->setObjectName(QStringLiteral("buyuk:") + baslik);
    d->addWidget(yazi);
    return w;
}

// The orange strip of a stock at or under its warning level.
class UyariSeridi : public QWidget {
public:
    explicit UyariSeridi(QWidget *ust) : QWidget(ust) {
        setObjectName(QStringLiteral("stokUyarisi"));
        auto *d = dpxYatayDuzen(this, 8, {12, 8, 12, 8});
        d->addWidget(new IkonEtiketi(Ikon{0xf071}, 12, QColor::fromRgba(P::turuncu700), this));
        d->addWidget(fiyatEtiketi(QStringLiteral("Stok uyarı adedinin altında."), 12.5, QFont::Medium,
                                  P::turuncu700, this),
                     1);
    }

protected:
    void paintEvent(QPaintEvent *) override { fiyatKutuCiz(this, P::turuncu50, P::turuncu200); }
};

} // namespace

// An event holds either a movement or a sale, as kartOlaylari fills it. fatura() is therefore read
// without a check once hareket() is null; a third kind of event would need its own branch before
// that line.
DpxSatir olaySatiri(const KartOlayi &olay, const std::function<void(qint64)> &faturaAc) {
    if (const DepoHareketi *h = olay.hareket())
        return hareketSatiri(olay, *h);
    return faturaSatiri(olay, *olay.fatura(), faturaAc);
}

// The same card serves the summary and the full tab; ozet decides the row limit, the title, the
// object name and whether a line tells how many rows were cut.
HareketlerKarti::HareketlerKarti(const UrunKartiDetayi &detay, bool ozet, std::function<void()> tumu,
                                 std::function<void(qint64)> faturaAc, QWidget *ust)
    : QWidget(ust) {
    setObjectName(ozet ? QStringLiteral("sonHareketler") : QStringLiteral("hareketlerVeFaturalar"));
    const QList<KartOlayi> olaylar = kartOlaylari(detay);
    const qsizetype sinir = ozet ? kOzetOlaySiniri : kSekmeOlaySiniri;
    altBaslik_ = hareketAltBasligi(detay);
    // tumuGosterilir gets the count of merged events, before the cut below. On the summary it
    // tests that count against the same limit as sinir, so a shortened summary has its link.
    if (tumuGosterilir(detay, ozet, olaylar.size())) {
        auto *baglanti = new DpxBaglanti(QStringLiteral("Tümü →"), std::move(tumu));
        baglanti->setObjectName(QStringLiteral("tumuBaglantisi"));
        tumu_ = baglanti;
    }
    auto *govde = new QWidget;
    auto *gd = dpxDikeyDuzen(govde, 8);
    // With no events tablo_ stays null and a short text takes its place, so callers of tablo()
    // must check it.
    if (olaylar.isEmpty()) {
        gd->addWidget(new DpxBos({.metin = QStringLiteral("Bu ürünün henüz hareketi yok.")}));
    } else {
        tablo_ = new DpxTablo({DpxSutun::sabit(QStringLiteral("Tarih"), 96),
                               DpxSutun::sabit(QStringLiteral("Tip"), 150),
                               DpxSutun::sabit(QStringLiteral("Miktar"), 92, true),
                               DpxSutun::esnek(QStringLiteral("Depo / Kanal"), 14),
                               DpxSutun::esnek(QStringLiteral("Neden / Müşteri"), 22)},
                              560);
        QList<DpxSatir> satirlar;
        // The list is already sorted newest first, so stopping at sinir drops the oldest events
        // and, before them, those without a date, which stand last.
        for (qsizetype i = 0; i < olaylar.size() && i < sinir; ++i)
            satirlar.append(olaySatiri(olaylar[i], faturaAc));
        tablo_->satirlariAyarla(satirlar);
        gd->addWidget(tablo_);
        // Only the full tab counts the rows left out: with a limit of 50 and 62 events the line
        // speaks of 12. On the summary kalan_ stays null even when rows are cut, because the link
        // leads on from there.
        if (!ozet && olaylar.size() > sinir) {
            auto *kalan =
                fiyatEtiketi(kalanKayitMetni(olaylar.size() - sinir), 11.5, QFont::Normal, P::gri500, govde);
            kalan->setObjectName(QStringLiteral("kalanKayit"));
            kalan_ = kalan;
            gd->addWidget(kalan);
        }
    }
    auto *d = dpxDikeyDuzen(this);
    d->addWidget(
        kartKutusu(Ikon{0xf1da}, P::mor700,
                   ozet ? QStringLiteral("Son Hareketler") : QStringLiteral("Hareketler ve Satış Faturaları"),
                   govde, altBaslik_, tumu_));
}

// Figures on top, then the warning strip if stokOzeti asks for it, then one row per warehouse or a
// text when there is none.
QWidget *stokKarti(const UrunKartiDetayi &detay) {
    const StokOzeti o = stokOzeti(detay.kart);
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, 12);
    // The layout is made without a parent because addLayout below hands it to the column; govde
    // already has that column as its own layout. The stretch at the end keeps the three figures
    // together at the left.
    auto *figurler = dpxYatayDuzen(nullptr, 28);
    figurler->addWidget(buyuk(QStringLiteral("Toplam Stok"), o.toplam, o.toplamRengi, govde));
    figurler->addWidget(buyuk(QStringLiteral("Uyarı Adedi"), o.uyari, P::gri900, govde));
    figurler->addWidget(buyuk(QStringLiteral("Stok Değeri"), o.deger, P::gri900, govde));
    figurler->addStretch(1);
    d->addLayout(figurler);
    if (o.uyariSeridi)
        d->addWidget(new UyariSeridi(govde));
    if (detay.depolar.isEmpty()) {
        d->addWidget(new DpxBos({.metin = QStringLiteral("Hiçbir depoda stok yok.")}));
    } else {
        auto *tablo = new DpxTablo({DpxSutun::esnek(QStringLiteral("Depo"), 30),
                                    DpxSutun::sabit(QStringLiteral("Miktar"), 140, true)});
        tablo->setObjectName(QStringLiteral("depoTablosu"));
        QList<DpxSatir> satirlar;
        for (const KartDepoBakiyesi &b : detay.depolar) {
            DpxYaziStili miktar = kalin();
            // Only a balance below zero turns red; zero keeps the usual colour. The unit is the
            // card's, since the amounts of all warehouses are counted in it.
            if (b.miktar < 0)
                miktar.renk = QColor::fromRgba(P::kirmizi600);
            satirlar.append(
                {DpxHucre::metin(b.depoAd),
                 DpxHucre::metin((dpxSay(b.miktar) + u' ' + detay.kart.birim).trimmed(), miktar)});
        }
        tablo->satirlariAyarla(satirlar);
        d->addWidget(tablo);
    }
    return kartKutusu(Ikon{0xf468}, P::mavi600, QStringLiteral("Stok"), govde);
}

} // namespace tarvix
