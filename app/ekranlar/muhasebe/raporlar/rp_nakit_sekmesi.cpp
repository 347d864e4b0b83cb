// The cash-flow tab: realised cash or accrual ("nakit"/"tahakkuk") for the period, and under it
// the projection of the coming 30–180 days, by week, with its first 50 items (each opens its
// route). The projection does not depend on the period or the mode.
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <memory>

namespace tarvix {

namespace {

constexpr QRgb kNkYesil = Tema::Palet::zumrut500, kNkKirmizi = Tema::Palet::kirmizi500,
               kNkAmber = Tema::Palet::amber500, kNkGri = Tema::Palet::gri500,
               kNkKoyuYesil = Tema::Palet::yesil700, kNkKoyuKirmizi = Tema::Palet::kirmizi600;

// Values between -0.004 and zero count as zero, so the tail left by subtracting doubles does not
// turn a balanced total red: -0.003 gives nullopt, -0.01 gives red. nullopt means that no colour
// of its own is passed to the tile.
std::optional<QColor> nkKirmiziysa(double x) {
    return x < -0.004 ? std::optional<QColor>(QColor::fromRgba(kNkKoyuKirmizi)) : std::nullopt;
}

DpxHucre nkRenkli(double x, QRgb renk, int agirlik = 0) {
    return DpxHucre::metin(crPara(x), {.agirlik = agirlik, .renk = QColor::fromRgba(renk)});
}

// Turns a month code into the table's label. For "2025-03", where rpAyNo yields 3, the part before
// the first dash is the year, so the result is the short month name followed by 2025. A code with
// no month number (0) is shown as it came.
QString nkTabloEtiketi(const QString &kod) {
    const int no = rpAyNo(kod);
    return no == 0 ? kod : rpKisaAy(no) + u' ' + kod.section(u'-', 0, 0);
}

// Right-hand card of the cash mode: one row per movement type with its inflow and outflow. An
// empty list gets a message in place of a table with only headers. The accrual mode puts
// nkBuyukGiderKarti in the same place.
QWidget *nkTurKarti(const RpNakit &n) {
    QWidget *govde;
    if (n.turler.isEmpty()) {
        govde = new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Bu dönemde hareket yok.")});
    } else {
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Tür"), 40),
                                DpxSutun::esnek(QStringLiteral("Giriş"), 30, true),
                                DpxSutun::esnek(QStringLiteral("Çıkış"), 30, true)});
        QList<DpxSatir> l;
        // A type may move money in one direction only, so a side under half a hundredth is drawn
        // as a grey dash, not as a coloured zero. 0.004 gives the dash, 0.01 the amount.
        const auto tutar = [](double x, QRgb renk) {
            return std::abs(x) < 0.005
                       ? DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(kNkGri)})
                       : nkRenkli(x, renk);
        };
        for (const RpNakitTur &x : n.turler)
            l.append({DpxHucre(x.etiket()), tutar(x.giris, kNkKoyuYesil), tutar(x.cikis, kNkKoyuKirmizi)});
        t->satirlariAyarla(l);
        govde = t;
    }
    return rpKart(Ikon{0xf0ca}, QStringLiteral("Hareket Türleri"), {}, govde);
}

// Right-hand card of the accrual mode. Rows appear in the order and number in which the record
// holds them; nothing here sorts or cuts the list, so the ten in the title rests on the data.
QWidget *nkBuyukGiderKarti(const RpNakit &n) {
    QWidget *govde;
    if (n.enBuyukGiderler.isEmpty()) {
        govde = new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Bu dönemde gider yok.")});
    } else {
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Cari / Gönderen"), 50),
                                DpxSutun::esnek(QStringLiteral("Adet"), 12, true),
                                DpxSutun::esnek(QStringLiteral("Tutar"), 30, true)});
        QList<DpxSatir> l;
        for (const RpBuyukGider &g : n.enBuyukGiderler) {
            // A name of blanks only would leave an empty cell, so it becomes a dash; the tooltip
            // below then starts with the same dash.
            const QString ad = g.unvan.trimmed().isEmpty() ? QStringLiteral("—") : g.unvan;
            DpxParca p = DpxParca::metin(ad);
            // The tooltip is written straight into the text alternative of the variant. That holds
            // only while DpxParca::metin builds a Metin; with another alternative std::get throws.
            // The tax number goes on a second line and is left out when blank.
            std::get<DpxParca::Metin>(p.icerik).ipucu =
                g.vkn.trimmed().isEmpty() ? ad : ad + QStringLiteral("\nVKN/TCKN: ") + g.vkn;
            // A count below 1 is treated as not known and shown as a dash, so the row does not
            // claim zero documents for an amount.
            l.append({DpxHucre::parca(p),
                      DpxHucre(g.adet < 1 ? QStringLiteral("—") : crSayi(double(g.adet), 0)),
                      DpxHucre::metin(crPara(g.tutar), {.agirlik = 700})});
        }
        t->satirlariAyarla(l);
        govde = t;
    }
    return rpKart(Ikon{0xf555}, QStringLiteral("En Büyük 10 Gider"), {}, govde);
}

// Builds the whole report body for one loaded result, and is called again for each new result, so
// it keeps no state. The mode is read from the data itself, not from the chip, so headings always
// match the figures they stand over. tahakkukaGec is used only by the link in the empty-period
// band.
QWidget *RpNakitGovde(const RpNakit &n, const std::function<void()> &tahakkukaGec) {
    const bool nakit = !n.tahakkuk();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpNakitGovde"));
    auto *d = dpxDikeyDuzen(w, 12);
    d->addWidget(new RpBant(
        {.ton = QStringLiteral("bilgi"),
         .metin =
             nakit ? QStringLiteral("Gerçekleşen nakit: kasa ve banka hesaplarındaki giriş/çıkış hareketleri "
                                    "(hesaplar arası virman hariç). POS/kredi kartı hesapları ayrı tutulur.")
                   : QStringLiteral(
                         "Gelir-gider (tahakkuk): fatura tarihine göre KDV dahil tutarlar. Tahsil/ödeme "
                         "zamanını göstermez; nakit akışı değildir.")}));
    // Only the cash mode offers the way to the other view: a period without cash movements can
    // still have invoices, which the accrual view counts by invoice date.
    if (nakit && n.bos())
        d->addWidget(
            new RpBant({.ton = QStringLiteral("uyari"),
                        .metin = QStringLiteral("Bu dönemde kasa/banka hareketi yok. Hareketler Kasa & Banka "
                                                "ekranından girilir."),
                        .baglanti = QStringLiteral("Gelir-gider görünümü →"),
                        .baglantiAc = tahakkukaGec}));
    // These two helpers return a hidden widget when they have nothing to show, so they can be
    // added without a check and leave no gap.
    d->addWidget(rpRaporNotlari(&n.donem, nullptr));
    d->addWidget(rpUyariListesi(n.uyarilar));
    // hesapSayisi is optional: unset means the count is not known and says nothing, and only a
    // real 0 brings up the band. Testing the value without the first check would read an empty
    // optional.
    if (nakit && n.hesapSayisi && *n.hesapSayisi == 0)
        d->addWidget(
            new RpBant({.ton = QStringLiteral("bilgi"),
                        .metin = QStringLiteral("Tanımlı kasa/banka hesabı yok. Hesaplar Kasa & Banka "
                                                "ekranından eklenir.")}));
    // Either amount or the note alone is enough to show the band. The amounts are tested by
    // absolute value because they can be negative too, so a POS balance of -50 also counts.
    if (nakit &&
        (std::abs(n.pos) > 0.004 || std::abs(n.krediKarti) > 0.004 || !n.nakitDisiNotu.trimmed().isEmpty())) {
        QString t = QStringLiteral("Nakde dahil edilmeyen: POS ") + crPara(n.pos) +
                    QStringLiteral(", kredi kartı ") + crPara(n.krediKarti) + u'.';
        if (!n.nakitDisiNotu.trimmed().isEmpty())
            t += u' ' + n.nakitDisiNotu;
        d->addWidget(new RpBant({.ton = QStringLiteral("bilgi"), .metin = t}));
    }
    // Net is worked out here from the two totals, while the closing figure comes from donemSonu.
    // With 1000 in and 1200 out, net is -200, so its tile turns amber and its figure red.
    const double giris = n.toplamGiris(), cikis = n.toplamCikis(), net = giris - cikis, son = n.donemSonu();
    QList<QWidget *> kutular;
    // The opening balance exists only in the cash mode, so that mode has five tiles and the
    // accrual mode four.
    if (nakit)
        kutular << rpKpi(Ikon{0xf19c}, DpxRenk::gri, QStringLiteral("Açılış Bakiyesi"), crPara(n.acilis),
                         QStringLiteral("Dönem başı kasa + banka"));
    kutular << rpKpi(Ikon{0xf062}, DpxRenk::yesil,
                     nakit ? QStringLiteral("Toplam Giriş") : QStringLiteral("Toplam Gelir"), crPara(giris))
            << rpKpi(Ikon{0xf063}, DpxRenk::kirmizi,
                     nakit ? QStringLiteral("Toplam Çıkış") : QStringLiteral("Toplam Gider"), crPara(cikis))
            << rpKpi(Ikon{0xf201}, net >= 0 ? DpxRenk::mor : DpxRenk::amber, QStringLiteral("Net"),
                     crPara(net), {}, {}, nkKirmiziysa(net))
            << rpKpi(Ikon{0xf24e}, DpxRenk::mavi,
                     nakit ? QStringLiteral("Kapanış") : QStringLiteral("Kümülatif"), crPara(son),
                     nakit ? QStringLiteral("Dönem sonu kasa + banka") : QString(), {}, nkKirmiziysa(son));
    // Tiles are at least 165 wide and at most six to a row; RpIzgara works out the columns again
    // whenever its width changes.
    d->addWidget(new RpIzgara(kutular, 165, 6));

    // One flag decides on expected figures for the chart series, the table columns and the panel
    // layout below. They must all follow it, or headings and cells would no longer match.
    const bool beklenen = n.beklenenVar();
    QStringList kodlar;
    for (const RpNakitAy &a : n.aylik)
        kodlar << a.kod;
    // Short month names are unique within one year only. If the codes span several years, the
    // chart labels take ayEtiketi instead, so that two Januaries can be told apart.
    const bool cok = rpCokYilli(kodlar);
    QStringList etiketler;
    // Parallel lists: index i in each of them belongs to the month at index i of etiketler, so
    // every pass of the loop must add to all of them.
    QList<double> g, c, bg, bc, k;
    for (const RpNakitAy &a : n.aylik) {
        const int no = rpAyNo(a.kod);
        etiketler << (no == 0 ? a.kod : cok ? ayEtiketi(a.kod) : rpKisaAy(no));
        g << a.giris;
        c << a.cikis;
        bg << a.beklenenGiris;
        bc << a.beklenenCikis;
        k << a.kumulatif;
    }
    QList<RpSeri> sutunlar{
        {nakit ? QStringLiteral("Giriş") : QStringLiteral("Gelir"), QColor::fromRgba(kNkYesil), g}};
    // Each expected series follows its realised one and shares its colour; the last field, true,
    // marks it as expected, which the card's subtitle explains as the pale columns. The order in
    // this list is therefore income, expected income, expense, expected expense.
    if (beklenen)
        sutunlar.append({QStringLiteral("Beklenen giriş"), QColor::fromRgba(kNkYesil), bg, true});
    sutunlar.append(
        {nakit ? QStringLiteral("Çıkış") : QStringLiteral("Gider"), QColor::fromRgba(kNkKirmizi), c});
    if (beklenen)
        sutunlar.append({QStringLiteral("Beklenen çıkış"), QColor::fromRgba(kNkKirmizi), bc, true});
    d->addWidget(rpKart(
        Ikon{0xf080}, nakit ? QStringLiteral("Aylık Nakit Akışı") : QStringLiteral("Aylık Gelir – Gider"),
        beklenen ? QStringLiteral("(soluk sütunlar: beklenen)") : QString(),
        new RaporSutunGrafik({.etiketler = etiketler,
                              .sutunlar = sutunlar,
                              .cizgiler = {{nakit ? QStringLiteral("Bakiye") : QStringLiteral("Kümülatif"),
                                            QColor::fromRgba(kNkAmber), k}},
                              .yukseklik = 220,
                              .secili = std::nullopt,
                              .secilince = {}})));

    QWidget *tabloGovde;
    if (n.aylik.isEmpty()) {
        tabloGovde = new DpxBos(DpxBos::Ayar{.metin = QStringLiteral("Bu dönem için veri yok.")});
    } else {
        // The column order here must match the order in which cells are put into each row further
        // down, with the two expected columns last.
        QList<DpxSutun> sutun{
            DpxSutun::esnek(QStringLiteral("Ay"), 14),
            DpxSutun::esnek(nakit ? QStringLiteral("Giriş") : QStringLiteral("Gelir"), 18, true),
            DpxSutun::esnek(nakit ? QStringLiteral("Çıkış") : QStringLiteral("Gider"), 18, true),
            DpxSutun::esnek(QStringLiteral("Net"), 18, true),
            DpxSutun::esnek(nakit ? QStringLiteral("Bakiye") : QStringLiteral("Kümülatif"), 18, true)};
        if (beklenen)
            sutun << DpxSutun::esnek(QStringLiteral("Beklenen Giriş"), 18, true)
                  << DpxSutun::esnek(QStringLiteral("Beklenen Çıkış"), 18, true);
        auto *t = new DpxTablo(sutun, beklenen ? 760 : 520);
        t->setObjectName(QStringLiteral("nkAylikTablo"));
        QList<DpxSatir> l;
        for (const RpNakitAy &a : n.aylik) {
            // Net has three colours: green above 0.004, red below -0.004, grey between, so a month
            // that balances out does not look like a gain or a loss.
            DpxSatir r{DpxHucre(nkTabloEtiketi(a.kod)), nkRenkli(a.giris, kNkKoyuYesil),
                       nkRenkli(a.cikis, kNkKoyuKirmizi),
                       nkRenkli(a.net, a.net > 0.004    ? kNkKoyuYesil
                                       : a.net < -0.004 ? kNkKoyuKirmizi
                                                        : kNkGri),
                       DpxHucre::metin(crPara(a.kumulatif), {.agirlik = 700})};
            // Same condition as for the two extra headers; a row must have as many cells as the
            // table has columns.
            if (beklenen)
                r << DpxHucre::metin(crPara(a.beklenenGiris), {.boyut = 11, .renk = QColor::fromRgba(kNkGri)})
                  << DpxHucre::metin(crPara(a.beklenenCikis),
                                     {.boyut = 11, .renk = QColor::fromRgba(kNkGri)});
            l.append(r);
        }
        t->satirlariAyarla(l);
        tabloGovde = t;
    }
    QWidget *sol = rpKart(Ikon{0xf073},
                          nakit ? QStringLiteral("Aylık Hareketler") : QStringLiteral("Aylık Gelir – Gider"),
                          {}, tabloGovde);
    QWidget *sag = nakit ? nkTurKarti(n) : nkBuyukGiderKarti(n);
    // The panels stand side by side from a width of 900. With the expected columns the threshold
    // is the largest int, which no widget reaches, so the wide table always gets the full width
    // and the second card goes below it.
    d->addWidget(new RpIkiPanel(sol, sag, 3, 2, beklenen ? std::numeric_limits<int>::max() : 900));
    return w;
}

// Builds the projection card's body: warnings, what the series leaves out, four tiles, amounts by
// source, the weekly chart and the item table. rotaAc gets an item's route when its description is
// clicked; it is copied into each cell because the cells live on after this call returns.
QWidget *RpProjeksiyonGovde(const RpProjeksiyon &p, const std::function<void(const QString &)> &rotaAc) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpProjeksiyonGovde"));
    auto *d = dpxDikeyDuzen(w, 12, {16, 4, 16, 14});
    d->addWidget(rpUyariListesi(p.uyarilar));
    // Overdue items are not part of the weekly series, so this band is where the reader learns of
    // them. Any one of the count or the two amounts is enough, as they may not all be filled in.
    if (p.gecikmisAdet > 0 || p.gecikmisGiris > 0.004 || p.gecikmisCikis > 0.004)
        d->addWidget(new RpBant({.ton = QStringLiteral("uyari"),
                                 .metin = QStringLiteral("Vadesi geçmiş ") + rpAdet(p.gecikmisAdet) +
                                          QStringLiteral(" kalem seriye dahil değil: beklenen giriş ") +
                                          crPara(p.gecikmisGiris) + QStringLiteral(", çıkış ") +
                                          crPara(p.gecikmisCikis) + u'.'}));
    // Open balances without a due date belong to no week, so they are stated in words. A note is
    // added after the amounts when it has text.
    if (p.tarihsizAlacak > 0.004 || p.tarihsizBorc > 0.004) {
        QString t = QStringLiteral("Vadesi olmayan açık bakiye: alacak ") + crPara(p.tarihsizAlacak) +
                    QStringLiteral(", borç ") + crPara(p.tarihsizBorc) + u'.';
        if (!p.tarihsizNot.trimmed().isEmpty())
            t += u' ' + p.tarihsizNot;
        d->addWidget(new RpBant({.ton = QStringLiteral("bilgi"), .metin = t}));
    }
    // Used for both the tile's tone and its figure, so the two cannot disagree at a balance near
    // zero.
    const bool eksi = p.bitisBakiye < -0.004;
    d->addWidget(new RpIzgara(
        {rpKpi(Ikon{0xf19c}, DpxRenk::gri, QStringLiteral("Bugünkü Bakiye"), crPara(p.baslangicBakiye),
               QStringLiteral("Kasa + banka")),
         rpKpi(Ikon{0xf062}, DpxRenk::yesil, QStringLiteral("Beklenen Giriş"), crPara(p.giris)),
         rpKpi(Ikon{0xf063}, DpxRenk::kirmizi, QStringLiteral("Beklenen Çıkış"), crPara(p.cikis)),
         rpKpi(Ikon{0xf24e}, eksi ? DpxRenk::kirmizi : DpxRenk::mavi, QStringLiteral("Dönem Sonu (Beklenen)"),
               crPara(p.bitisBakiye),
               p.bitis.trimmed().isEmpty() ? QString() : crTarih(p.bitis) + QStringLiteral(" itibarıyla"), {},
               eksi ? std::optional<QColor>(QColor::fromRgba(kNkKoyuKirmizi)) : std::nullopt)},
        170, 6));
    if (!p.kaynaklar.isEmpty()) {
        auto *kap = new QWidget;
        auto *sarma = new SarmaliDuzen(6, 6, false, kap);
        // One pill per source with its amount in short form; the wrapping layout lets them flow
        // onto more lines when the card is narrow.
        for (const auto &[kaynak, tutar] : p.kaynaklar)
            sarma->addWidget(new DpxPill(RpProjeksiyonKalemi::kaynakEtiketiOf(kaynak) + u' ' +
                                             rpKisaSayi(tutar) + QStringLiteral(" ₺"),
                                         QColor::fromRgba(Tema::Palet::gri100), QColor::fromRgba(kNkGri)));
        d->addWidget(kap);
    }
    const QList<RpHafta> haftalar = p.haftalik();
    QStringList etiketler;
    QList<double> g, c, b;
    // Becomes true as soon as one week carries a balance, and decides whether the chart gets a
    // line at all.
    bool bakiyeVar = false;
    for (const RpHafta &h : haftalar) {
        etiketler << _gunAy(h.baslangic);
        g << h.giris;
        c << h.cikis;
        // A week without a balance still needs an entry, or the later points would slide under the
        // wrong labels. NaN keeps the place without passing for a balance of zero.
        b << (h.bakiye ? *h.bakiye : std::numeric_limits<double>::quiet_NaN());
        bakiyeVar = bakiyeVar || h.bakiye.has_value();
    }
    QList<RpSeri> cizgi;
    if (bakiyeVar)
        cizgi.append({QStringLiteral("Beklenen bakiye"), QColor::fromRgba(kNkAmber), b});
    d->addWidget(new RaporSutunGrafik(
        {.etiketler = etiketler,
         .sutunlar = {{QStringLiteral("Beklenen giriş"), QColor::fromRgba(kNkYesil), g, true},
                      {QStringLiteral("Beklenen çıkış"), QColor::fromRgba(kNkKirmizi), c, true}},
         .cizgiler = cizgi,
         .yukseklik = 190,
         .secili = std::nullopt,
         .secilince = {},
         .bosMetin = QStringLiteral("Bu aralıkta beklenen ödeme/tahsilat yok.")}));
    // Taken once into a local, since the table, the limit and the total in the note below must all
    // speak of the same list.
    const QList<RpProjeksiyonKalemi> kalemler = p.kalemler();
    if (!kalemler.isEmpty()) {
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Tarih"), 14),
                                DpxSutun::esnek(QStringLiteral("Kaynak"), 18),
                                DpxSutun::esnek(QStringLiteral("Açıklama"), 40),
                                DpxSutun::esnek(QStringLiteral("Giriş"), 14, true),
                                DpxSutun::esnek(QStringLiteral("Çıkış"), 14, true)},
                               560);
        t->setObjectName(QStringLiteral("nkKalemler"));
        QList<DpxSatir> l;
        // mid copes with shorter lists: 12 items give 12 rows, 80 give the first 50 in the order
        // that kalemler returns.
        for (const RpProjeksiyonKalemi &k : kalemler.mid(0, 50)) {
            const QString aciklama = k.aciklama.trimmed().isEmpty() ? QStringLiteral("—") : k.aciklama;
            // Copied out of the loop item because the click handler keeps it; k is a reference and
            // does not live past the loop. An item without a route stays plain text.
            const QString rota = k.rota;
            DpxSatir r{DpxHucre::metin(crTarih(k.tarih), {.boyut = 11, .renk = QColor::fromRgba(kNkGri)}),
                       DpxHucre(k.kaynakEtiketi()),
                       rota.isEmpty()
                           ? DpxHucre(aciklama)
                           : DpxHucre::parca(DpxParca::ad(aciklama, [rotaAc, rota] { rotaAc(rota); }))};
            // The amount goes into one of the two last columns and an empty cell into the other,
            // so each row keeps five cells.
            if (k.giris())
                r << nkRenkli(k.tutar, kNkKoyuYesil) << DpxHucre();
            else
                r << DpxHucre() << nkRenkli(k.tutar, kNkKoyuKirmizi);
            l.append(r);
        }
        t->satirlariAyarla(l);
        d->addWidget(t);
        // Shown from 51 items on, so a cut list is never taken for the whole; exactly 50 items
        // need no note.
        if (kalemler.size() > 50) {
            auto *not_ =
                new QLabel(QStringLiteral("İlk 50 kalem gösteriliyor (toplam %1).").arg(kalemler.size()));
            not_->setTextFormat(Qt::PlainText);
            not_->setFont(dpxYazi(11, QFont::Normal));
            not_->setStyleSheet(
                QStringLiteral("color:%1;").arg(QColor::fromRgba(Tema::Palet::gri500).name()));
            d->addWidget(not_);
        }
    }
    return w;
}

// The projection card keeps its horizon (30 at first) and swaps its body when it changes.
QWidget *RpProjeksiyonKarti(Kapsayici &oturum) {
    auto *govde = new QWidget;
    dpxDikeyDuzen(govde);
    // Shared between the chip's handler, which writes it, and the rebuild, which reads it. The
    // value must match the first choice given to the chip below, which is also 30.
    auto gun = std::make_shared<int>(30);
    QPointer<QWidget> kap = govde;
    // Held as a bare pointer by handlers that run later, so the session container has to outlive
    // this card.
    Kapsayici *k = &oturum;
    // The rebuild function sits behind a shared pointer so that the handlers can hold it and the
    // card's end can empty it for all of them at once.
    auto kur = std::make_shared<std::function<void()>>();
    auto *alt = new QLabel;
    alt->setTextFormat(Qt::PlainText);
    alt->setFont(dpxYazi(11, QFont::Normal));
    alt->setStyleSheet(QStringLiteral("color:%1;").arg(QColor::fromRgba(Tema::Palet::gri500).name()));
    QPointer<QLabel> altP = alt;
    *kur = [kap, altP, gun, k] {
        // A rebuild can still be queued when the card goes away; the guarded pointer is then null
        // and nothing is touched.
        if (!kap)
            return;
        if (altP)
            altP->setText(QStringLiteral("önümüzdeki %1 gün").arg(*gun));
        auto *dizi = static_cast<QVBoxLayout *>(kap->layout());
        // takeAt hands over the layout item but not its widget, so each is disposed of separately.
        // The old widget is hidden at once because deleteLater acts only back in the event loop,
        // and until then it would show along with the new one. The cast relies on dpxDikeyDuzen
        // having set a vertical box layout.
        while (QLayoutItem *o = dizi->takeAt(0)) {
            if (o->widget()) {
                o->widget()->hide();
                o->widget()->deleteLater();
            }
            delete o;
        }
        // The horizon in days is the key for the provider, so 30 and 90 days are separate
        // requests. rpVeri is given the builder for the loaded state, and the retry handler
        // refreshes the report data through rpTazele.
        dizi->addWidget(rpVeri<int, RpProjeksiyon>(
            rpProjeksiyonProvider(*k), *gun,
            // A server without the projection: the card's own note, no web page to send to.
            {.webYolu = QString(),
             .yetkisizMetni = QStringLiteral("Projeksiyonu görüntüleme yetkiniz yok."),
             .tekrarDene =
                 [k] {
                     rpTazele(*k);
                 }},
            [k](const RpProjeksiyon &p) {
                return RpProjeksiyonGovde(p, [k](const QString &rota) { tklBaglantiAc(*k, rota); });
            }));
    };
    auto *secim = new DpxMiniSecim<int>(30,
                                        {{30, QStringLiteral("30 gün")},
                                         {60, QStringLiteral("60 gün")},
                                         {90, QStringLiteral("90 gün")},
                                         {180, QStringLiteral("180 gün")}},
                                        [gun, kur](const int &g) {
                                            *gun = g;
                                            // Rebuilt after the chip's click has returned.
                                            QTimer::singleShot(0, [kur] {
                                                // The function may have been emptied between the
                                                // click and this call, and calling an empty
                                                // std::function throws. Two quick clicks cause two
                                                // rebuilds, both with the latest horizon, since *gun
                                                // is read only when they run.
                                                if (*kur)
                                                    (*kur)();
                                            });
                                        });
    secim->setObjectName(QStringLiteral("nkUfuk"));
    (*kur)();
    auto *sag = new QWidget;
    auto *sd = dpxYatayDuzen(sag);
    sd->addWidget(alt);
    sd->addWidget(secim);
    // Empties the shared function when the body dies, so a timer still holding it finds nothing to
    // call.
    QObject::connect(govde, &QObject::destroyed, [kur] { *kur = {}; });
    return rpKart(Ikon{0xf201}, QStringLiteral("Beklenen Nakit (Projeksiyon)"), {}, govde, sag);
}

} // namespace

// Assembles the tab: toolbar, report body, projection card. A mode change is handled here by
// rebuilding the body in place. A period change is only passed to degisince: secim is captured by
// value, so this tab goes on showing the period it was built with, and the caller has to build a
// new one for another period.
QWidget *rpNakitSekmesi(Kapsayici &oturum, RpDonemSecimi secim,
                        std::function<void(const RpDonemSecimi &)> degisince, QString mod,
                        std::function<void(const QString &)> modDegisince) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpNakitSekmesi"));
    auto *d = dpxDikeyDuzen(w, 12);
    // Any mode other than "tahakkuk", an empty one included, becomes "nakit", so the chip and the
    // request never see an unknown value. The string is shared so that the chip, the band link and
    // the CSV query all see the current mode.
    auto modu =
        std::make_shared<QString>(mod == u"tahakkuk" ? QStringLiteral("tahakkuk") : QStringLiteral("nakit"));
    // The query is put together when the button is pressed, so the exported file follows the mode
    // chosen at that moment, not the one the tab opened with.
    auto *csv = new RpCsvDugmesi(oturum, QStringLiteral("nakit-akis"), [secim, modu] {
        Json s = secim.sorgu();
        s["mod"] = modu->toStdString();
        return s;
    });
    // The user's export right is read once. The button starts from empty report permissions and is
    // decided again for each loaded report, which brings its own.
    const bool hak = rpYetki(oturum).raporAktar;
    csv->setVisible(rpAktarimIzni(hak, RpIzinler::bos()));
    auto *rapor = new QWidget;
    dpxDikeyDuzen(rapor);
    QPointer<QWidget> raporP = rapor;
    QPointer<RpCsvDugmesi> csvP = csv;
    Kapsayici *k = &oturum;
    auto kur = std::make_shared<std::function<void()>>();
    // Declared empty and filled after the chip exists, since the rebuild function below needs a
    // way to reach the chip without owning it.
    QPointer<DpxMiniSecim<QString>> secimP;
    auto *modSecimi =
        new DpxMiniSecim<QString>(*modu,
                                  {{QStringLiteral("nakit"), QStringLiteral("Gerçekleşen nakit")},
                                   {QStringLiteral("tahakkuk"), QStringLiteral("Gelir-gider (fatura)")}},
                                  [modu, kur, modDegisince](const QString &m) {
                                      *modu = m;
                                      if (modDegisince)
                                          modDegisince(m);
                                      QTimer::singleShot(0, [kur] {
                                          if (*kur)
                                              (*kur)();
                                      });
                                  });
    modSecimi->setObjectName(QStringLiteral("nkMod"));
    secimP = modSecimi;
    // The rebuild function must not hold a strong pointer to itself: that cycle would keep it
    // alive for good. The link handler it creates takes this weak one, while the chip's handler
    // and the destroyed connection hold the strong ones.
    std::weak_ptr<std::function<void()>> kurZayif = kur;
    *kur = [raporP, csvP, secimP, k, secim, modu, hak, kurZayif, modDegisince] {
        if (!raporP)
            return;
        auto *dizi = static_cast<QVBoxLayout *>(raporP->layout());
        while (QLayoutItem *o = dizi->takeAt(0)) {
            if (o->widget()) {
                // Hidden now, deleted later: the switch to accrual starts from a link inside this
                // very body, and its button must not be destroyed while its handlers may be
                // running.
                o->widget()->hide();
                o->widget()->deleteLater();
            }
            delete o;
        }
        // Does from the band's link what the chip's handler does from a click: store the mode,
        // tell the caller if it wants to know, then rebuild. It must also move the chip, which has
        // not been touched.
        const auto tahakkukaGec = [modu, secimP, kurZayif, modDegisince] {
            *modu = QStringLiteral("tahakkuk");
            if (modDegisince)
                modDegisince(*modu);
            if (secimP)
                secimP->setDeger(*modu);
            // The rebuild waits until the link's click has returned, as it removes the band that
            // holds the link. lock yields null once the tab has gone, and the second test covers a
            // function already emptied.
            QTimer::singleShot(0, [kurZayif] {
                if (const auto kur = kurZayif.lock(); kur && *kur)
                    (*kur)();
            });
        };
        // Period and mode together form the key, so the two modes of one period are separate
        // results. The web path is for the case where the server lacks this report; rpUcYokKarti
        // shows how such a path becomes a button.
        dizi->addWidget(rpVeri<RpNakitAnahtari, RpNakit>(
            rpNakitProvider(*k), RpNakitAnahtari{secim, *modu},
            {.webYolu = QStringLiteral("/raporlar/nakit-akis"),
             .tekrarDene =
                 [k] {
                     rpTazele(*k);
                 }},
            [tahakkukaGec](const RpNakit &n) { return RpNakitGovde(n, tahakkukaGec); },
            [csvP, hak](const RpNakit &n) {
                // Runs on loaded data and may come after the toolbar has gone, hence the guarded
                // pointer. The button needs both the user's right and the report's permissions.
                if (csvP)
                    csvP->setVisible(rpAktarimIzni(hak, n.izinler));
            }));
    };
    // As in the projection card, this turns rebuilds that are still queued into no-ops; it also
    // frees what the function has captured.
    QObject::connect(rapor, &QObject::destroyed, [kur] { *kur = {}; });
    d->addWidget(rpAracCubugu({new RpDonemCubugu(secim, std::move(degisince)), modSecimi}, {csv}));
    (*kur)();
    d->addWidget(rapor);
    // Added outside the rebuilt body, so switching the mode leaves the projection and its chosen
    // horizon as they are.
    d->addWidget(RpProjeksiyonKarti(oturum));
    d->addStretch(1);
    return w;
}

} // namespace tarvix
