/*
 * Pairs a product's cells with the sales columns and works out from these pairs what a price earns
 * on each channel and how far the current prices spread. eslesenler supplies the pairs to onizle,
 * mevcutOzet and farkliFiyatCumlesi; the last two leave its web argument at false, so a web store
 * price never enters the spread or the sentence. ortakEnAzFiyat calls onizle again for each
 * candidate price and stops at the first one without a loss. No state is kept between calls
 * besides a constant table of Turkish word forms.
 */
#include "app/tarvix_shared/features/fiyat_yonetimi/toplu_fiyat_hesap.h"

#include "app/tarvix_shared/core/utils/format.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>

#include <cmath>

namespace tarvix {

namespace {

constexpr int kEnCokDeneme = 50;

// Halves away from zero, and never a negative zero.
double yuvarla(double deger, double olcek) {
    const double sonuc = std::round(deger * olcek) / olcek;
    return sonuc == 0 ? 0.0 : sonuc;
}

// The share of the list price the customer really pays: 80 against a list price of 100 gives 0.8.
// A missing, zero or negative price, or a customer price not below the list price, gives 1, which
// callers read as no campaign.
double kampanyaOrani(const FiyatHucre &h) {
    const double fiyat = h.fiyat.value_or(0);
    const double musteri = h.musteriFiyat.value_or(0);
    if (fiyat > 0 && musteri > 0 && musteri < fiyat)
        return musteri / fiyat;
    return 1.0;
}

QString ikiOndalik(double fiyat) {
    return QString::number(fiyat, 'f', 2);
}

} // namespace

// Carries the running campaign's ratio over to the previewed price: a cell at 100 with a customer
// price of 80, previewed at 120, gives 96.
std::optional<double> PazaryeriOnizleme::musteriOder() const {
    const double oran = kampanyaOrani(hucre);
    if (!fiyat || oran >= 1)
        return std::nullopt;
    return *fiyat * oran;
}

QList<EslesenHucre> eslesenler(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar, bool web) {
    QList<EslesenHucre> sonuc;
    for (const FiyatSutun &s : sutunlar) {
        if (s.web && !web)
            continue;
        // A column without a cell for this product is left out, so the result can be shorter than
        // the column list. Cell and column are copied into the pair, so the result does not depend
        // on urun staying alive.
        if (const FiyatHucre *h = urun.hucre(s.kod))
            sonuc.append({*h, s});
    }
    return sonuc;
}

std::optional<FiyatHucre> webHucresi(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar) {
    for (const FiyatSutun &s : sutunlar) {
        if (!s.web)
            continue;
        if (const FiyatHucre *h = urun.hucre(s.kod))
            return *h;
        // The first web column decides: when the product has no cell there, later web columns are
        // not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

KarSonuc karHesapla(double fiyat, double kargo, double kdv, double komisyon, double maliyet) {
    // kdv and komisyon are percentages. VAT is taken out of the difference between price and cost,
    // commission is charged on the full price, and shipping is subtracted as it stands. Price 120,
    // cost 60, VAT 20, commission 10 and shipping 10 give 60 / 1.2 - 12 - 10 = 28.
    const double net = (fiyat - maliyet) / (1 + kdv / 100) - fiyat * komisyon / 100 - kargo;
    KarSonuc s;
    s.kar = yuvarla(net, 100);
    // The margin comes from the unrounded net, so the rounding of kar does not carry into it; 28
    // on 120 gives 23.3. A price of 0 or less gets margin 0 instead of a division by zero.
    s.marj = fiyat > 0 ? yuvarla(net / fiyat * 100, 10) : 0.0;
    return s;
}

QList<PazaryeriOnizleme> onizle(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar, bool web,
                                std::optional<double> yeniFiyat) {
    const bool yeni = yeniFiyat && *yeniFiyat > 0;
    QList<PazaryeriOnizleme> sonuc;
    for (const auto &[hucre, sutun] : eslesenler(urun, sutunlar, web)) {
        PazaryeriOnizleme o{.sutun = sutun, .hucre = hucre};
        // A product without a cost gets the new price but no kar, and zarar() is then false for
        // it.
        if (yeni) {
            o.fiyat = *yeniFiyat;
            // While a campaign runs the customer pays less, and that is what the profit comes from.
            if (urun.maliyet > 0)
                o.kar = karHesapla(*yeniFiyat * kampanyaOrani(hucre), hucre.kargo, urun.kdv, hucre.komisyon,
                                   urun.maliyet);
        } else {
            o.fiyat = hucre.fiyat;
            // Without a profit from the server kar stays empty, even when a margin was sent.
            if (hucre.kar)
                o.kar = KarSonuc{.kar = *hucre.kar, .marj = hucre.marj.value_or(0)};
        }
        sonuc.append(std::move(o));
    }
    return sonuc;
}

std::optional<double> ortakEnAzFiyat(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar, bool web) {
    std::optional<double> baslangic;
    // The largest limit is the starting point because one common price has to satisfy the
    // strictest channel. Cells without a limit have no say here, but are still previewed in the
    // loop below.
    for (const auto &eslesen : eslesenler(urun, sutunlar, web))
        if (eslesen.first.minFiyat && (!baslangic || *eslesen.first.minFiyat > *baslangic))
            baslangic = eslesen.first.minFiyat;
    if (!baslangic)
        return std::nullopt;
    // 10.1 × 100 is 1010.0000000000001 in binary: without the allowance it would start at 10.11.
    double aday = std::ceil(*baslangic * 100 - 1e-7) / 100;
    // The start is a server figure rounded up to the cent, so the local formula can still show a
    // loss there. Each round previews all matched channels at the candidate and moves one cent up
    // on a loss. For a start of 42.371 the candidates are 42.38, 42.39 and so on.
    for (int deneme = 0; deneme < kEnCokDeneme; ++deneme) {
        const QList<PazaryeriOnizleme> onizlemeler = onizle(urun, sutunlar, web, aday);
        if (std::none_of(onizlemeler.cbegin(), onizlemeler.cend(),
                         [](const PazaryeriOnizleme &o) { return o.zarar(); }))
            return aday;
        // Rounding after each step keeps binary errors from adding up over the tries.
        aday = std::round((aday + 0.01) * 100) / 100;
    }
    return aday;
}

MevcutFiyatOzeti mevcutOzet(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar) {
    const QList<EslesenHucre> hucreler = eslesenler(urun, sutunlar);
    MevcutFiyatOzeti o;
    QSet<QString> metinler;
    for (const auto &eslesen : hucreler) {
        const std::optional<double> &f = eslesen.first.fiyat;
        if (!f)
            continue;
        ++o.fiyatli;
        o.enAz = o.enAz ? std::min(*o.enAz, *f) : *f;
        o.enCok = o.enCok ? std::max(*o.enCok, *f) : *f;
        // The printed text is the key, so 100 and 100.001 count as one price while enAz and enCok
        // keep the exact values.
        metinler.insert(ikiOndalik(*f));
    }
    o.farkli = int(metinler.size());
    // Counts matched cells without a price; a column the product has no cell for is in neither
    // number.
    o.fiyatsiz = int(hucreler.size()) - o.fiyatli;
    return o;
}

std::optional<QString> farkliFiyatCumlesi(const FiyatUrun &urun, const QList<FiyatSutun> &sutunlar) {
    struct Grup {
        QString metin;
        double fiyat;
        QList<FiyatSutun> sutunlar;
    };
    QList<Grup> gruplar;
    QList<FiyatSutun> fiyatsizlar;
    for (const auto &[hucre, sutun] : eslesenler(urun, sutunlar)) {
        if (!hucre.fiyat) {
            fiyatsizlar.append(sutun);
            continue;
        }
        const QString metin = ikiOndalik(*hucre.fiyat);
        // The linear search keeps the groups in column order, which is the order the sentence
        // names them in. A group shows the price of its first member.
        auto grup =
            std::find_if(gruplar.begin(), gruplar.end(), [&](const Grup &g) { return g.metin == metin; });
        if (grup == gruplar.end())
            gruplar.append({metin, *hucre.fiyat, {sutun}});
        else
            grup->sutunlar.append(sutun);
    }
    // Channels without a price do not make a difference by themselves: one price plus an empty
    // cell gives no sentence.
    if (gruplar.size() < 2)
        return std::nullopt;
    QStringList parcalar;
    for (const Grup &g : gruplar)
        parcalar.append(adlarDa(g.sutunlar) + QLatin1Char(' ') + tl(g.fiyat));
    QString cumle =
        QStringLiteral("Bak, ") + parcalar.join(QStringLiteral("; ")) + QStringLiteral(" girmişsin.");
    if (!fiyatsizlar.isEmpty())
        cumle += QLatin1Char(' ') + adlarDa(fiyatsizlar) + QStringLiteral(" fiyat yok.");
    return cumle;
}

QString adlarDa(const QList<FiyatSutun> &sutunlar) {
    if (sutunlar.isEmpty())
        return {};
    QStringList onceki;
    for (qsizetype i = 0; i + 1 < sutunlar.size(); ++i)
        onceki.append(sutunlar.at(i).label);
    const FiyatSutun &son = sutunlar.constLast();
    // Only the last name takes the locative ending; the names before it are plain labels.
    const QString sonEk = bulunmaEki(son.kod, son.label);
    return onceki.isEmpty() ? sonEk : onceki.join(QStringLiteral(", ")) + QStringLiteral(" ve ") + sonEk;
}

QString bulunmaEki(const QString &kod, const QString &ad) {
    // The Turkish ending changes with the sound of the name, so known channels have their whole
    // word here and ignore ad. An unknown kod gets its label with 'da.
    static const QHash<QString, QString> ekler{
        {QStringLiteral("trendyol"), QStringLiteral("Trendyol'da")},
        {QStringLiteral("hepsiburada"), QStringLiteral("Hepsiburada'da")},
        {QStringLiteral("n11"), QStringLiteral("n11'de")},
        {QStringLiteral("pttavm"), QStringLiteral("PTT AVM'de")},
        {QStringLiteral("trendruum"), QStringLiteral("Trendruum'da")},
        {QStringLiteral("pazarama"), QStringLiteral("Pazarama'da")},
        {QStringLiteral("website"), QStringLiteral("web sitesinde")},
    };
    return ekler.value(kod, ad + QStringLiteral("'da"));
}

QString tl(double tutar) {
    // The symbol after the amount, as every other screen writes money.
    return formatMoney(tutar, 2) + QStringLiteral(" ₺");
}

} // namespace tarvix
