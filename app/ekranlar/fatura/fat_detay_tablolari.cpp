/*
 * Turns one invoice into three read-only cards: its lines, its linked stock cards and its
 * technical data. Plain functions first make the cell and row texts without touching a widget; the
 * constructors then put those texts into table cells or label rows and wrap the result in a titled
 * card. Cells are picked by index, so the order of the texts and the order of the columns have to
 * change together. The cards keep no reference to the invoice, so a changed invoice needs new
 * cards.
 */
#include "app/ekranlar/fatura/fat_detay_tablolari.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// The margin absorbs the rounding noise of binary fractions: 2.9999999999 lies 1e-10 from 3 and
// counts as whole, 2.5 does not.
bool kesirli(double x) {
    return std::abs(x - std::round(x)) > 1e-9;
}

// Sets up the layout of ust itself, and a QWidget takes only one, so call this once for each
// widget.
QWidget *kartla(QWidget *ust, Ikon simge, QRgb renk, const QString &baslik, const QString &alt,
                QWidget *govde) {
    auto *dis = dpxDikeyDuzen(ust);
    auto *kart = new DpxKart(new DpxKartBasligi(simge, QColor(renk), baslik, alt), govde);
    dis->addWidget(kart);
    return kart;
}

// Makes the still parentless table a child of the new body, which then owns it; the cards' tablo_
// pointers only refer to it.
QWidget *tabloGovdesi(DpxTablo *tablo) {
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, -1, {0, 0, 0, 4});
    tablo->setParent(govde);
    d->addWidget(tablo);
    return govde;
}

// Shared by the mark beside a linked line's name and the heading of the stock cards, so both show
// the same icon.
constexpr Ikon kStokIkonu{0xf468};

// Weight and size are handed on even when 0; only a colour of 0 is left out, and the style's own
// then stays. A colour has to carry its alpha byte, because fromRgba keeps it and a value without
// it would be fully transparent.
DpxYaziStili stil(int enFazlaSatir, int agirlik = 0, qreal boyut = 0, QRgb renk = 0) {
    DpxYaziStili s;
    s.enFazlaSatir = enFazlaSatir;
    s.agirlik = agirlik;
    s.boyut = boyut;
    if (renk)
        s.renk = QColor::fromRgba(renk);
    return s;
}

} // namespace

// Serves percentages too: a rate of 20 is written without decimals, a rate of 0.5 with two.
QString fatAdetMetni(double x) {
    return crSayi(x, kesirli(x) ? 2 : 0);
}

QString fatParaYazisi(double x, const QString &paraBirimi) {
    return crSayi(x, 2) + u' ' + paraSimgesi(paraBirimi);
}

// FatDetaySatirlari reads these cells by index, 0 to 6, so a cell added or moved here has to be
// followed there. An empty name, a missing discount and a line number below 1 become a dash.
QStringList fatKalemHucreleri(const FatKalem &k, const QString &para) {
    QStringList iskonto;
    // Rate and amount are independent: 10 and 25 in lira give "%10 · 25,00 ₺", one alone stands
    // without the dot, and two zeros leave the list empty, which becomes the dash.
    if (k.iskontoOrani != 0)
        iskonto << u'%' + fatAdetMetni(k.iskontoOrani);
    if (k.iskontoTutari != 0)
        iskonto << fatParaYazisi(k.iskontoTutari, para);
    // The trim in the quantity cell drops the space left over when the line has no unit.
    return {k.sira >= 1 ? QString::number(k.sira) : QStringLiteral("—"),
            k.ad.isEmpty() ? QStringLiteral("—") : k.ad,
            (fatAdetMetni(k.miktar) + u' ' + k.birim).trimmed(),
            fatParaYazisi(k.birimFiyat, para),
            iskonto.isEmpty() ? QStringLiteral("—") : iskonto.join(QStringLiteral(" · ")),
            u'%' + fatAdetMetni(k.kdvOrani) + QStringLiteral(" · ") + fatParaYazisi(k.kdvTutari, para),
            fatParaYazisi(k.satirNet, para)};
}

// A card without a name can still be told apart by its id: 42 gives "#42".
QStringList fatStokKartiHucreleri(const FatStokKarti &k, const QString &para) {
    return {k.ad.isEmpty() ? u'#' + QString::number(k.id) : k.ad,
            k.kod.isEmpty() ? QStringLiteral("—") : k.kod,
            k.barkod.isEmpty() ? QStringLiteral("—") : k.barkod,
            fatAdetMetni(k.miktar),
            fatParaYazisi(k.tutar, para),
            u'%' + crSayi(k.kdvOrani, 0)};
}

// FatTeknikKart finds the UUID row by the text of its label, so the label has to be the same in
// both places.
QList<std::pair<QString, QString>> fatTeknikSatirlari(const FatDetay &d) {
    const FatTeknik &t = d.teknik;
    // Only filled parts are joined, so a code without a text, or the reverse, shows no stray dash.
    QStringList gib;
    for (const QString &p : {t.gibDurumKodu, t.gibDurumAciklama})
        if (!p.isEmpty())
            gib << p;
    // The source is tested for empty first, because fatKaynakEtiketi would turn an empty one into
    // a dash instead of leaving the value empty.
    QList<std::pair<QString, QString>> l{
        {QStringLiteral("UUID (ETTN)"), t.uuid},
        {QStringLiteral("Zarf"), t.zarf},
        {QStringLiteral("Sağlayıcı"), t.saglayiciEtiket},
        {QStringLiteral("Kaynak"), t.kaynak.isEmpty() ? QString() : fatKaynakEtiketi(t.kaynak)},
        {QStringLiteral("GİB durum"), gib.join(QStringLiteral(" — "))}};
    if (!d.durumAciklamasi.isEmpty())
        l.append({QStringLiteral("Durum açıklaması"), d.durumAciklamasi});
    l.append({QStringLiteral("GİB yanıtı"), t.yanit});
    l.append({QStringLiteral("Oluşturma"), crTarihSaat(t.olusturma)});
    l.append({QStringLiteral("Güncelleme"), crTarihSaat(t.guncelleme)});
    return l;
}

void fatKopyala(QWidget *baglam, const QString &metin) {
    tklKopyala(baglam, metin, QStringLiteral("UUID kopyalandı"));
}

// The fixed columns take 32 + 88 + 100 + 80 + 128 + 112 = 540 px and the name column gets what
// remains, so widening a fixed one narrows the name.
FatDetaySatirlari::FatDetaySatirlari(const FatDetay &d, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("satirlar-karti"));
    // Whole beside the open document panel at 1400 px (about 730 px): the VAT cell ("%20 ·
    // 3.229,27 ₺") and the line's net never behind a sideways scroll.
    tablo_ = new DpxTablo({DpxSutun::sabit(QStringLiteral("#"), 32),
                           DpxSutun::esnek(QStringLiteral("Ürün / hizmet"), 4),
                           DpxSutun::sabit(QStringLiteral("Miktar"), 88, true),
                           DpxSutun::sabit(QStringLiteral("Birim fiyat"), 100, true),
                           DpxSutun::sabit(QStringLiteral("İskonto"), 80, true),
                           DpxSutun::sabit(QStringLiteral("KDV"), 128, true),
                           DpxSutun::sabit(QStringLiteral("Satır net"), 112, true)},
                          690);
    const QString para = d.tutarlar.paraBirimi;
    QList<DpxSatir> satirlar;
    for (const FatKalem &k : d.kalemler) {
        const QStringList h = fatKalemHucreleri(k, para);
        // The name is a list of parts instead of plain text so that the stock mark can follow it
        // in the same cell.
        DpxHucreSatiri ad{DpxParca::metin(h[1], stil(2))};
        if (k.stokKartId > 0) {
            // The paint function captures nothing and uses constants only, so it stays valid when
            // the table draws after this constructor has returned.
            DpxParca::Ozel simge{
                .boyut = QSizeF(14, 14),
                .ciz = [](QPainter &p,
                          const QRectF &alan) { ikonCiz(p, alan, kStokIkonu, 10, QColor(gri400)); },
                .ipucu = QStringLiteral("Stok kartına bağlı")};
            ad.append(DpxParca{.icerik = std::move(simge)});
        }
        satirlar.append({DpxHucre::metin(h[0], stil(1, 0, 11.5, gri500)), DpxHucre::satirlar({ad}), h[2],
                         h[3], h[4], h[5], DpxHucre::metin(h[6], stil(1, QFont::Bold))});
    }
    tablo_->satirlariAyarla(std::move(satirlar));
    kartla(this, Ikon{0xf03a}, mavi600, QStringLiteral("Satırlar"),
           QString::number(d.kalemler.size()) + QStringLiteral(" kalem"), tabloGovdesi(tablo_));
}

// Amounts are written in the invoice's currency. Without linked stock cards the card is still
// built, around a table with no rows.
FatDetayStokKartlari::FatDetayStokKartlari(const FatDetay &d, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("stok-kartlari"));
    tablo_ = new DpxTablo(
        {DpxSutun::esnek(QStringLiteral("Stok kartı"), 3), DpxSutun::esnek(QStringLiteral("Kod"), 2),
         DpxSutun::esnek(QStringLiteral("Barkod"), 2), DpxSutun::sabit(QStringLiteral("Miktar"), 90, true),
         DpxSutun::sabit(QStringLiteral("Tutar"), 120, true),
         DpxSutun::sabit(QStringLiteral("KDV"), 70, true)},
        700);
    QList<DpxSatir> satirlar;
    for (const FatStokKarti &k : d.stokKartlari) {
        const QStringList h = fatStokKartiHucreleri(k, d.tutarlar.paraBirimi);
        satirlar.append({DpxHucre::metin(h[0], stil(1)), h[1], h[2], h[3], h[4], h[5]});
    }
    tablo_->satirlariAyarla(std::move(satirlar));
    kartla(this, kStokIkonu, mor600, QStringLiteral("Bağlı stok kartları"), QStringLiteral("salt okunur"),
           tabloGovdesi(tablo_));
}

FatTeknikKart::FatTeknikKart(const FatDetay &d, QWidget *ust) : QWidget(ust) {
    setObjectName(QStringLiteral("teknik-kart"));
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 6, {16, 12, 16, 14});
    for (const auto &[etiket, deger] : fatTeknikSatirlari(d)) {
        // An empty UUID takes the plain row at the end of the loop, and kopyala_ then stays null.
        if (etiket == u"UUID (ETTN)" && !deger.isEmpty()) {
            auto *ozel = new QWidget;
            auto *satir = dpxYatayDuzen(ozel, 6);
            auto *uuid = new QLabel(deger, ozel);
            uuid->setObjectName(QStringLiteral("uuid"));
            // Where Consolas is not installed, the hint lets Qt choose another fixed-width face.
            QFont mono(QStringLiteral("Consolas"));
            mono.setStyleHint(QFont::Monospace);
            dpxBoyutAyarla(mono, 12.5);
            uuid->setFont(mono);
            uuid->setTextInteractionFlags(Qt::TextSelectableByMouse);
            uuid->setStyleSheet(
                QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri800)));
            satir->addWidget(uuid);
            // The guarded pointer turns a click that arrives after the card is gone into a no-op.
            QPointer<FatTeknikKart> ben(this);
            // The button needs its own copy: deger refers into a list that lives only as long as
            // this loop.
            const QString metin = deger;
            auto *kopyala = new DpxDugme({.simge = Ikon{0xf0c5},
                                          .eylem =
                                              [ben, metin] {
                                                  if (ben)
                                                      fatKopyala(ben, metin);
                                              },
                                          .ipucu = QStringLiteral("Kopyala"),
                                          .ic = {7, 4, 7, 4}},
                                         ozel);
            kopyala->setObjectName(QStringLiteral("kopyala"));
            kopyala_ = kopyala;
            satir->addWidget(kopyala);
            satir->addStretch(1);
            dizi->addWidget(new FatKv(etiket, deger, ozel, false, govde));
            continue;
        }
        dizi->addWidget(new FatKv(etiket, deger, nullptr, false, govde));
    }
    kartla(this, Ikon{0xf2db}, gri500, QStringLiteral("Teknik bilgiler"), {}, govde);
}

} // namespace tarvix
