// The VAT report's tab: year/month stepper and pickers, CSV, and the body: the opening band, the
// tiles, the calculation and invoice cards, the monthly trend and the month table with its carry
// chain.
#include "app/core/tr_bicim.h"
#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/grafikler/rapor_grafik.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_istemci.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using Degisince = std::function<void(const RpKdvSecimi &)>;

// Used for the trend chart's labels with month number minus one. A month number of 0 must not
// reach it, since index -1 is out of range for at().
const QStringList kKisa{"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};

// Prints zero as an amount. Use it where a zero is a result worth reading, and hucre where it
// would only clutter the table.
QString para(double x) {
    return crPara(x);
}

// A money cell: "—" below half a kuruş.
QString hucre(double x) {
    // The absolute value makes the test work for both signs: 0.003 and -0.003 give a dash, while
    // -12.50 is printed with its sign.
    return std::abs(x) < 0.005 ? QStringLiteral("—") : crPara(x);
}

// A selection without a month means the whole year, so year 2025 alone reads "2025 (tüm yıl)".
QString donemMetni(const RpKdvSecimi &s) {
    return s.ay ? rpAyAdi(*s.ay) + u' ' + QString::number(s.yil)
                : QString::number(s.yil) + QStringLiteral(" (tüm yıl)");
}

// Only an amount above 0.004 gets the colour passed in. Zero and negative amounts are still
// printed, but in grey, so of the two result boxes the one that applies stands out.
QWidget *sonucKutusu(const QString &baslik, double tutar, QRgb renk) {
    const bool vurgu = tutar > 0.004;
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpSonucKutusu"));
    // Asks Qt to paint the stylesheet background on a plain QWidget.
    w->setAttribute(Qt::WA_StyledBackground);
    const QColor r = QColor::fromRgba(vurgu ? renk : Tema::Palet::gri400);
    // The id selector keeps the border and fill off the labels inside, which would otherwise
    // inherit the rule. The smaller factor, 150 against 190, keeps the border stronger than the
    // fill.
    w->setStyleSheet(QStringLiteral("#rpSonucKutusu{background:%1;border:1px solid %2;border-radius:10px;}")
                         .arg(vurgu ? r.lighter(190).name() : Tema::stilRengi(Tema::Palet::gri50),
                              vurgu ? r.lighter(150).name() : Tema::stilRengi(Tema::Palet::gri200)));
    auto *d = dpxDikeyDuzen(w, -1, {12, 10, 12, 10});
    d->addWidget(rpYazi(baslik, 11, QFont::DemiBold, Tema::Palet::gri500));
    d->addWidget(rpYazi(para(tutar), 17, QFont::ExtraBold, vurgu ? renk : Tema::Palet::gri400));
    return w;
}

// Lays out the calculation as lines with their signs. Only the period difference is worked out
// here; the payable and carried amounts are taken from the report as given, so this card does not
// apply the carry rule itself.
QWidget *hesapKarti(const RpKdv &k, const RpKdvSecimi &secim) {
    const RpKdvOzet &o = k.ozet;
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, 0);
    d->addWidget(rpHesapSatiri(QStringLiteral("Hesaplanan KDV"), QStringLiteral("+ ") + para(o.hesaplanan),
                               QColor::fromRgba(Tema::Palet::yesil700)));
    d->addWidget(rpHesapSatiri(QStringLiteral("İndirilecek KDV"), QStringLiteral("− ") + para(o.indirilecek),
                               QColor::fromRgba(Tema::Palet::kirmizi600)));
    // 1000 calculated less 700 deductible gives 300 in green, and the reverse gives -300 in red.
    // The 0.004 tolerance keeps a tiny remainder of double arithmetic from colouring a difference
    // that is really zero.
    const double fark = o.hesaplanan - o.indirilecek;
    d->addWidget(rpHesapSatiri(QStringLiteral("Dönem farkı"), para(fark),
                               QColor::fromRgb(fark > 0.004    ? Tema::Palet::yesil700
                                               : fark < -0.004 ? Tema::Palet::kirmizi600
                                                               : Tema::Palet::gri500),
                               QStringLiteral("Hesaplanan − indirilecek")));
    d->addWidget(rpHesapSatiri(QStringLiteral("Dönem başı devreden KDV"),
                               QStringLiteral("− ") + para(o.devredenGiris),
                               QColor::fromRgba(Tema::Palet::amber700)));
    d->addSpacing(10);
    // Without a month the payable box is labelled as the year's total, since payable amounts of
    // several months are added up there, while the carried amount is a closing balance.
    d->addWidget(new RpIkiPanel(
        sonucKutusu(secim.ay ? QStringLiteral("Ödenecek KDV") : QStringLiteral("Ödenecek KDV (yıl toplamı)"),
                    o.odenecek, Tema::Palet::mavi700),
        sonucKutusu(QStringLiteral("Sonraki döneme devreden"), o.devredenCikis, Tema::Palet::amber600), 1, 1,
        360));
    d->addSpacing(8);
    // The rule text sent with the report wins; the fixed sentence is used only when that is empty.
    QLabel *kural = rpYazi(
        k.kural.isEmpty() ? QStringLiteral("Yalnız devreden KDV sonraki aya taşınır; ödenecek KDV taşınmaz "
                                           "(beyanname ile ödenir).")
                          : k.kural,
        11, QFont::Normal, Tema::Palet::gri500);
    kural->setWordWrap(true);
    d->addWidget(kural);
    // Shown for information only: the debt is not added to any line above, and the text tells the
    // user so.
    if (k.acilis.kdvBorcu > 0.004) {
        QLabel *borc =
            rpYazi(QStringLiteral("Açılış KDV borcu (bilgi): ") + para(k.acilis.kdvBorcu) +
                       QStringLiteral(" — ödenmemiş geçmiş dönem borcudur, bu dönemin KDV hesabına girmez."),
                   11, QFont::Normal, Tema::Palet::amber800);
        borc->setWordWrap(true);
        d->addWidget(borc);
    }
    return rpKart(Ikon{0xf1ec}, QStringLiteral("KDV Hesap Detayı"), donemMetni(secim), g);
}

// Sales and purchases follow the same order of base, gross and count, so the two blocks can be
// compared line by line. Nothing is calculated here.
QWidget *faturaKarti(const RpKdv &k, const RpKdvSecimi &secim) {
    auto *g = new QWidget;
    auto *d = dpxDikeyDuzen(g, 0);
    d->addWidget(rpHesapSatiri(QStringLiteral("Satış matrahı"), para(k.satisFatura.matrah)));
    d->addWidget(rpHesapSatiri(QStringLiteral("Satış toplamı (KDV dahil)"), para(k.satisFatura.brut)));
    d->addWidget(rpHesapSatiri(QStringLiteral("Satış fatura adedi"), rpAdet(k.satisFatura.adet)));
    d->addWidget(rpHesapSatiri(QStringLiteral("Alış matrahı"), para(k.alisFatura.matrah)));
    d->addWidget(rpHesapSatiri(QStringLiteral("Alış toplamı (KDV dahil)"), para(k.alisFatura.brut)));
    d->addWidget(rpHesapSatiri(QStringLiteral("Alış fatura adedi"), rpAdet(k.alisFatura.adet)));
    // Keeps the lines together at the top when the calculation card beside it is taller.
    d->addStretch(1);
    return rpKart(Ikon{0xf570}, QStringLiteral("Fatura Özeti"), donemMetni(secim), g);
}

// Any status other than the two named ones is shown as "Sıfır", so a new status value needs its
// own branch here.
DpxPill *durumRozeti(const QString &durum) {
    if (durum == u"odenecek")
        return new DpxPill(QStringLiteral("Ödenecek"), QColor::fromRgba(Tema::Palet::mavi50),
                           QColor::fromRgba(Tema::Palet::mavi700));
    if (durum == u"devreden")
        return new DpxPill(QStringLiteral("Devreden"), QColor::fromRgba(Tema::Palet::turuncu50),
                           QColor::fromRgba(Tema::Palet::turuncu700));
    return new DpxPill(QStringLiteral("Sıfır"), QColor::fromRgba(Tema::Palet::gri100),
                       QColor::fromRgba(Tema::Palet::gri500));
}

// Row 0 holds the headings, the months follow from row 1 and the totals take the row after the
// last month. The table lists every month of the report even when one is selected; the selection
// only marks a row and adds the button back to the whole year.
QWidget *ayTablosu(const RpKdv &k, const RpKdvSecimi &secim, const Degisince &degisince) {
    // Stays null while the whole year is shown, as there is then nothing to go back to.
    QWidget *sondaki = nullptr;
    if (secim.ay) {
        auto *tum = new DpxDugme({.etiket = QStringLiteral("Tüm yılı göster"),
                                  .eylem =
                                      [secim, degisince] {
                                          degisince(RpKdvSecimi{secim.yil, std::nullopt});
                                      },
                                  .ic = {10, 4, 10, 4}});
        tum->setObjectName(QStringLiteral("rpTumYil"));
        sondaki = tum;
    }
    // This return must stay ahead of the totals row, which calls first() and last() on the month
    // list; both need at least one element.
    if (k.aylar.isEmpty())
        return rpKart(Ikon{0xf0ce}, QStringLiteral("Aylık KDV Özeti"), QString::number(k.yil),
                      new DpxBos({.metin = QStringLiteral("Bu yıl için KDV kaydı yok.")}), sondaki);
    auto *tablo = new QWidget;
    tablo->setObjectName(QStringLiteral("rpKdvTablosu"));
    tablo->setMinimumWidth(940);
    auto *iz = new QGridLayout(tablo);
    iz->setContentsMargins(0, 0, 0, 0);
    iz->setHorizontalSpacing(10);
    iz->setVerticalSpacing(6);
    const QStringList basliklar{"Ay",          "Matrah",      "Oran",     "Hesaplanan",  "İndirilecek",
                                "Dönem Farkı", "Devir Giriş", "Ödenecek", "Devir Çıkış", "Durum"};
    // One stretch factor for each heading. The loop indexes this array by heading, so a column
    // added to basliklar without a factor here would read past the end.
    const int esnek[] = {10, 12, 6, 12, 12, 12, 12, 12, 12, 10};
    for (int c = 0; c < basliklar.size(); ++c) {
        // The first and last columns hold a button and a pill and align left. The number columns
        // align right like their cells, so that the digits line up.
        iz->addWidget(rpYazi(basliklar.at(c), 10.8, QFont::Bold, Tema::Palet::gri500,
                             c == 0 || c == 9 ? Qt::AlignLeft : Qt::AlignRight),
                      0, c);
        iz->setColumnStretch(c, esnek[c]);
    }
    // Read once before the loop, so that all rows are compared with the same day even around
    // midnight.
    const QDate bugun = rpBugun();
    // Running totals of base, calculated, deductible and payable. The carried amounts have none,
    // for the reason given at the totals row.
    double mt = 0, ht = 0, it = 0, ot = 0;
    int satir = 1;
    for (const RpKdvAy &a : k.aylar) {
        const int no = rpAyNo(a.kod);
        const bool secili = secim.ay && no == *secim.ay;
        // A month counts as empty on these three amounts alone. One that merely passes a carried
        // balance along is therefore dimmed too, though its balance is still printed.
        const bool bos =
            std::abs(a.hesaplanan) < 0.005 && std::abs(a.indirilecek) < 0.005 && std::abs(a.matrah) < 0.005;
        // With today in June 2025, July 2025 and every month of 2026 are in the future, but June
        // itself is not.
        const bool gelecek = k.yil > bugun.year() || (k.yil == bugun.year() && no > bugun.month());
        auto *ay = new DpxDugme(
            {.etiket = (secili ? QStringLiteral("▸ ") : QString()) + (no ? rpAyAdi(no) : a.kod),
             .eylem =
                 [secim, degisince, no, secili] {
                     // Clicking the selected month again returns to the whole year. A row whose
                     // month could not be read does the same, since there is no month number to
                     // select.
                     degisince(secili || no == 0 ? RpKdvSecimi{secim.yil, std::nullopt} : secim.ayla(no));
                 },
             .ic = {6, 2, 6, 2}});
        ay->setObjectName(QStringLiteral("rpKdvAy"));
        iz->addWidget(ay, satir, 0, Qt::AlignLeft);
        // Zero means "do not dim": renk then lets the colour it is given through. Otherwise the
        // grey replaces it for the row's amounts.
        const QRgb soluk = bos || gelecek ? Tema::Palet::gri400 : 0;
        auto renk = [&](QRgb r) {
            return soluk ? soluk : r;
        };
        iz->addWidget(rpYazi(hucre(a.matrah), 12, QFont::Normal, renk(Tema::Palet::gri900), Qt::AlignRight),
                      satir, 1);
        // A rate that is zero or negative is shown as a dash, always in grey, because it is only a
        // side note to the amounts.
        iz->addWidget(rpYazi(a.oran > 0 ? rpYuzde(a.oran) : QStringLiteral("—"), 11, QFont::Normal,
                             Tema::Palet::gri400, Qt::AlignRight),
                      satir, 2);
        iz->addWidget(
            rpYazi(hucre(a.hesaplanan), 12, QFont::Normal, renk(Tema::Palet::yesil700), Qt::AlignRight),
            satir, 3);
        iz->addWidget(
            rpYazi(hucre(a.indirilecek), 12, QFont::Normal, renk(Tema::Palet::kirmizi600), Qt::AlignRight),
            satir, 4);
        // Printed with para and not hucre, so a month whose two sides cancel out shows a zero and
        // not a dash.
        iz->addWidget(rpYazi(para(a.donemFarki), 12, QFont::Normal,
                             renk(a.donemFarki > 0.004    ? Tema::Palet::yesil700
                                  : a.donemFarki < -0.004 ? Tema::Palet::kirmizi600
                                                          : Tema::Palet::gri500),
                             Qt::AlignRight),
                      satir, 5);
        // The bullet marks a carried amount that comes from the opening record and not from the
        // month before; the tooltip set below explains it.
        QLabel *giris = rpYazi(hucre(a.devredenGiris) +
                                   (a.devredenKaynak == u"tanimli" ? QStringLiteral(" •") : QString()),
                               12, QFont::Normal, renk(Tema::Palet::amber800), Qt::AlignRight);
        if (a.devredenKaynak == u"tanimli")
            giris->setToolTip(QStringLiteral("Vergi Açılış / Devir kaydından"));
        iz->addWidget(giris, satir, 6);
        // The status picks which of the next two columns is filled, so at most one of them shows
        // an amount. A "devreden" month with 250 to carry shows a dash under payable and 250 under
        // carry out.
        const QString durum = a.durum();
        iz->addWidget(rpYazi(durum == u"odenecek" ? para(a.odenecek) : QStringLiteral("—"), 12,
                             durum == u"odenecek" ? QFont::ExtraBold : QFont::Normal,
                             durum == u"odenecek" ? renk(Tema::Palet::mavi700) : Tema::Palet::gri400,
                             Qt::AlignRight),
                      satir, 7);
        iz->addWidget(rpYazi(durum == u"devreden" ? para(a.devredenCikis) : QStringLiteral("—"), 12,
                             durum == u"devreden" ? QFont::Bold : QFont::Normal,
                             durum == u"devreden" ? renk(Tema::Palet::amber600) : Tema::Palet::gri400,
                             Qt::AlignRight),
                      satir, 8);
        iz->addWidget(durumRozeti(durum), satir, 9, Qt::AlignLeft);
        // The sums cover every listed month, whichever one is selected, and add the raw values,
        // including amounts too small for hucre to print.
        mt += a.matrah;
        ht += a.hesaplanan;
        it += a.indirilecek;
        ot += a.odenecek;
        // After the loop this is the row for the totals: 13 when twelve months are listed.
        ++satir;
    }
    iz->addWidget(rpYazi(QStringLiteral("Toplam"), 12, QFont::Bold, Tema::Palet::gri900), satir, 0);
    iz->addWidget(rpYazi(hucre(mt), 12, QFont::Bold, Tema::Palet::gri900, Qt::AlignRight), satir, 1);
    // The overall rate is weighted, not an average of the monthly rates. Bases of 1000 at 20% and
    // 3000 at 10% give 500 / 4000 = 12.5%, not 15%. The test also keeps a zero base from being
    // divided by.
    iz->addWidget(rpYazi(mt > 0.004 ? rpYuzde(ht / mt * 100) : QStringLiteral("—"), 11, QFont::Bold,
                         Tema::Palet::gri500, Qt::AlignRight),
                  satir, 2);
    iz->addWidget(rpYazi(hucre(ht), 12, QFont::Bold, Tema::Palet::yesil700, Qt::AlignRight), satir, 3);
    iz->addWidget(rpYazi(hucre(it), 12, QFont::Bold, Tema::Palet::kirmizi600, Qt::AlignRight), satir, 4);
    iz->addWidget(rpYazi(para(ht - it), 12, QFont::Bold, Tema::Palet::gri900, Qt::AlignRight), satir, 5);
    // Carried balances are not added up, because the same money passes from month to month: 100
    // carried unchanged through three months would count as 300. The row shows the first month's
    // opening and the last month's closing balance instead.
    iz->addWidget(
        rpYazi(hucre(k.aylar.first().devredenGiris), 12, QFont::Bold, Tema::Palet::amber800, Qt::AlignRight),
        satir, 6);
    iz->addWidget(rpYazi(hucre(ot), 12, QFont::Bold, Tema::Palet::mavi700, Qt::AlignRight), satir, 7);
    iz->addWidget(
        rpYazi(hucre(k.aylar.last().devredenCikis), 12, QFont::Bold, Tema::Palet::amber600, Qt::AlignRight),
        satir, 8);
    return rpKart(Ikon{0xf0ce}, QStringLiteral("Aylık KDV Özeti"), QString::number(k.yil),
                  rpYanKaydirma(tablo), sondaki);
}

// Builds the whole body for one loaded report. Clicks in the chart and the table both go out
// through degisince, so neither changes the other directly.
QWidget *govde(Kapsayici &oturum, const RpKdv &k, const RpKdvSecimi &secim, const Degisince &degisince) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    // Kept in a variable because it decides both the band and the filter on the warning list
    // below.
    const bool bant = k.acilisUyarisi();
    if (bant) {
        // The link's lambda outlives this call and holds only the address, so oturum must outlive
        // the band.
        Kapsayici *ok = &oturum;
        auto *b = new RpBant(
            {.ton = QStringLiteral("uyari"),
             .metin =
                 QString::number(k.yil) +
                 QStringLiteral(" yılı için açılış (devreden) KDV kaydı tanımlı değil; ilk ayın devri 0 "
                                "kabul edildi. Önceki dönemden devreden KDV varsa sonuçlar eksik olabilir."),
             .baglanti = QStringLiteral("Vergi Devirleri'ne git →"),
             .baglantiAc = [ok] {
                 ekranaGit(*ok, QStringLiteral("/muhasebe/vergiler/acilis-devir"));
             }});
        b->setObjectName(QStringLiteral("rpAcilisBandi"));
        d->addWidget(b);
    }
    d->addWidget(rpRaporNotlari(nullptr, &k.kapsamDisi));
    // The predicate is true only for an opening warning while the band is up, the one case where
    // the same message would stand twice.
    d->addWidget(rpUyariListesi(k.uyarilar, [bant](const RpUyari &u) { return bant && u.acilisIle(); }));
    const RpKdvOzet &o = k.ozet;
    // Both branches must set this, as it has no starting value. A payable result shows the last
    // month's amount with the year's total in the note: months of 100 and then 250 give 250 and
    // 350. A carried result can still follow payable months, so their sum is mentioned there.
    QWidget *dorduncu;
    if (o.sonuc == u"odenecek")
        dorduncu = rpKpi(Ikon{0xf53d}, DpxRenk::mavi, QStringLiteral("Ödenecek KDV"), para(o.sonAyOdenecek),
                         secim.ay ? QStringLiteral("Beyanname ile ödenir")
                                  : QStringLiteral("Son ay · yıl toplamı ") + para(o.odenecek),
                         {}, QColor::fromRgba(Tema::Palet::mavi700));
    else
        dorduncu =
            rpKpi(Ikon{0xf362}, DpxRenk::amber, QStringLiteral("Devreden KDV"), para(o.devredenCikis),
                  !secim.ay && o.odenecek > 0.004 ? QStringLiteral("Yıl içinde ödenecek: ") + para(o.odenecek)
                                                  : QStringLiteral("Sonraki döneme taşınır"),
                  {}, QColor::fromRgba(Tema::Palet::amber600));
    d->addWidget(
        new RpIzgara({rpKpi(Ikon{0xf062}, DpxRenk::yesil, QStringLiteral("Hesaplanan KDV"),
                            para(o.hesaplanan), QStringLiteral("Satışlardan doğan"), donemMetni(secim)),
                      rpKpi(Ikon{0xf063}, DpxRenk::kirmizi, QStringLiteral("İndirilecek KDV"),
                            para(o.indirilecek), QStringLiteral("Alışlardan mahsup edilen")),
                      rpKpi(Ikon{0xf01e}, DpxRenk::amber, QStringLiteral("Dönem Başı Devreden"),
                            para(o.devredenGiris), QStringLiteral("Önceki dönemden gelen")),
                      dorduncu},
                     210, 6));
    d->addWidget(new RpIkiPanel(hesapKarti(k, secim), faturaKarti(k, secim), 3, 2, 900));
    // Labels and the four series are filled in the same loop, so that one index means one month
    // throughout the chart.
    QStringList etiketler;
    QList<double> h, in, dc, od;
    // Holds a position in the month list, not a month number: in a full year March is 2. It stays
    // empty when no month is selected or the selected one is not listed.
    std::optional<int> secili;
    for (int i = 0; i < k.aylar.size(); ++i) {
        const RpKdvAy &a = k.aylar.at(i);
        const int no = rpAyNo(a.kod);
        etiketler << (no ? kKisa.at(no - 1) : a.kod);
        h << a.hesaplanan;
        in << a.indirilecek;
        dc << a.devredenCikis;
        od << a.odenecek;
        if (!secili && secim.ay && no == *secim.ay)
            secili = i;
    }
    // The click handler needs its own list, because k is only a reference and the chart lives on
    // after this function. QList shares its data, so the copy is cheap.
    QList<RpKdvAy> aylar = k.aylar;
    auto *grafik =
        raporCizgiGrafik(etiketler,
                         {{QStringLiteral("Hesaplanan"), QColor::fromRgba(Tema::Palet::zumrut500), h},
                          {QStringLiteral("İndirilecek"), QColor::fromRgba(Tema::Palet::kirmizi500), in},
                          {QStringLiteral("Devreden (çıkış)"), QColor::fromRgba(Tema::Palet::amber500), dc},
                          {QStringLiteral("Ödenecek"), QColor::fromRgba(Tema::Palet::mavi500), od}},
                         secili, [aylar, secim, degisince](int i) {
                             // value(i) returns a default row for an index outside the list, where
                             // at(i) would fail. A month that cannot be read leads to the whole
                             // year.
                             const int no = rpAyNo(aylar.value(i).kod);
                             degisince(no ? secim.ayla(no) : RpKdvSecimi{secim.yil, std::nullopt});
                         });
    d->addWidget(rpKart(Ikon{0xf201}, QStringLiteral("Aylık KDV Trendi"),
                        QString::number(k.yil) + QStringLiteral(" · aya tıklayarak seçin"), grafik));
    d->addWidget(ayTablosu(k, secim, degisince));
    return w;
}

} // namespace

// Steppers, pickers, chart and table all build a new selection from secim and report it through
// degisince; the tab never changes its own copy. The toolbar stands before the data arrives, and
// rpVeri calls for the body with the loaded report.
QWidget *rpKdvSekmesi(Kapsayici &oturum, RpKdvSecimi secim, Degisince degisince) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("rpKdvSekmesi"));
    auto *d = dpxDikeyDuzen(w, 12);
    // Both neighbours are worked out in advance. When kaydir hands back the same selection there
    // is nowhere further to go, and the comparison below passes false for that direction.
    const RpKdvSecimi geri = secim.kaydir(-1), ileri = secim.kaydir(1);
    QWidget *adim = rpAdimlayici(
        secim.etiket(), [degisince, geri] { degisince(geri); }, [degisince, ileri] { degisince(ileri); },
        !(geri == secim), !(ileri == secim),
        secim.ay ? QStringLiteral("Önceki ay") : QStringLiteral("Önceki yıl"),
        secim.ay ? QStringLiteral("Sonraki ay") : QStringLiteral("Sonraki yıl"), 150);
    QList<DpxSecenek<int>> yillar;
    // Newest year first, going back twelve years but not before 2000. A latest year of 2025 lists
    // 2025 to 2013, thirteen entries; 2010 would stop at 2000 with eleven.
    for (int y = rpEnCokYil(); y >= std::max(2000, rpEnCokYil() - 12); --y)
        yillar.append({y, QString::number(y)});
    auto *yil = new DpxSecici<int>(secim.yil, yillar,
                                   [secim, degisince](const int &y) { degisince(secim.yilla(y)); });
    yil->setObjectName(QStringLiteral("rpKdvYil"));
    yil->setFixedWidth(104);
    // The picker works with plain integers, so 0 stands for "no month". value_or(0) turns the
    // optional into it, and the handler turns 0 back into an empty month.
    QList<DpxSecenek<int>> aylar{{0, QStringLiteral("Tüm Yıl")}};
    for (int m = 1; m <= 12; ++m)
        aylar.append({m, rpAyAdi(m)});
    auto *ay = new DpxSecici<int>(secim.ay.value_or(0), aylar, [secim, degisince](const int &m) {
        degisince(m ? secim.ayla(m) : RpKdvSecimi{secim.yil, std::nullopt});
    });
    ay->setObjectName(QStringLiteral("rpKdvAySecici"));
    ay->setFixedWidth(132);
    // The export uses the selection this tab was built with, through the lambda's own copy.
    auto *csv = new RpCsvDugmesi(oturum, QStringLiteral("kdv"), [secim] { return secim.sorgu(); });
    const bool hak = rpYetki(oturum).raporAktar;
    // Judged with empty permissions until the report brings its own; the last callback below then
    // sets the visibility again.
    csv->setVisible(rpAktarimIzni(hak, RpIzinler::bos()));
    d->addWidget(rpAracCubugu({adim, yil, ay}, {csv}));
    QPointer<RpCsvDugmesi> csvP = csv;
    // Both the retry and the body builder keep this address, so oturum must live longer than the
    // tab.
    Kapsayici *k = &oturum;
    // The body builder is wrapped in a lambda because govde also needs the container, the
    // selection and the callback, while rpVeri passes only the report.
    d->addWidget(rpVeri<RpKdvSecimi, RpKdv>(
        rpKdvProvider(oturum), secim,
        {.webYolu = QStringLiteral("/raporlar/kdv"),
         .tekrarDene =
             [k] {
                 rpTazele(*k);
             }},
        [k, secim, degisince](const RpKdv &kdv) { return govde(*k, kdv, secim, degisince); },
        [csvP, hak](const RpKdv &kdv) {
            // Guards against a button that was destroyed before the data came in.
            if (csvP)
                csvP->setVisible(rpAktarimIzni(hak, kdv.izinler));
        }));
    d->addStretch(1);
    return w;
}

} // namespace tarvix
