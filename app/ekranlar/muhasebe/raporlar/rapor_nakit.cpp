/*
 * Turns the server's cash-flow and projection answers into plain records, then derives totals,
 * labels and weekly groups from them. The json functions go from the whole answer down to its
 * rows, reading fields through the lenient rp readers, so a missing or blank field becomes a
 * default instead of an error. Figures the server leaves out are worked out here, such as a
 * month's net or the projection's closing balance. RpProjeksiyon::json sorts the days once, and
 * the weekly grouping relies on that order.
 */
#include "app/ekranlar/muhasebe/raporlar/rapor_nakit.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

#include <QDate>
#include <QDateTime>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Returns a reference, either to the argument or to one shared empty object, so callers can bind
// it without a copy. The argument must outlive that reference. Any non-object value then reads as
// an object with no fields.
const Json &nesneVeyaBos(const Json &v) {
    static const Json kBos = Json::object();
    return v.is_object() ? v : kBos;
}

} // namespace

QString rpKisaAy(int ay) {
    static const char *const kAdlar[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                         "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    // The range is checked before the index is formed: 3 gives index 2, "Mar", while 0 or 13 gives
    // an empty text.
    return ay >= 1 && ay <= 12 ? QString::fromUtf8(kAdlar[ay - 1]) : QString();
}

RpNakitAy RpNakitAy::json(const Json &m) {
    RpNakitAy a;
    a.kod = rpAyKodu(m);
    a.hafta = rpS(m, {"hafta"});
    // The first key holding a value wins, and a 0 counts as a value: with "giris" 0 and "gelir" 50
    // the result is 0.
    a.giris = rpD(m, {"giris", "gelir", "tahsilat"});
    a.cikis = rpD(m, {"cikis", "gider", "odeme"});
    // A net figure that was sent is kept even when it is 0. Only an absent or null one is
    // computed, so 500 in and 200 out give 300.
    a.net = rpVar(m, {"net"}) ? rpD(m, {"net"}) : a.giris - a.cikis;
    a.kumulatif = rpD(m, {"kumulatif", "bakiye"});
    a.beklenenGiris = rpD(m, {"beklenen_giris"});
    a.beklenenCikis = rpD(m, {"beklenen_cikis"});
    return a;
}

RpNakitTur RpNakitTur::json(const Json &m) {
    return {.tur = rpS(m, {"tur", "etiket", "ad"}), .giris = rpD(m, {"giris"}), .cikis = rpD(m, {"cikis"})};
}

QString RpNakitTur::etiketi(const QString &tur) {
    // Several keys share a label on purpose, such as "cek" and "cek_senet". Keys outside the table
    // get a label made from their own text further down.
    static const QMap<QString, QString> kEtiketler{
        {QStringLiteral("tahsilat"), QStringLiteral("Tahsilat")},
        {QStringLiteral("odeme"), QStringLiteral("Ödeme")},
        {QStringLiteral("masraf"), QStringLiteral("Masraf")},
        {QStringLiteral("cek"), QStringLiteral("Çek / senet")},
        {QStringLiteral("cek_senet"), QStringLiteral("Çek / senet")},
        {QStringLiteral("beyanname"), QStringLiteral("Beyanname")},
        {QStringLiteral("manuel"), QStringLiteral("Manuel hareket")},
        {QStringLiteral("manuel_giris"), QStringLiteral("Manuel hareket")},
        {QStringLiteral("manuel_cikis"), QStringLiteral("Manuel hareket")},
        {QStringLiteral("acilis"), QStringLiteral("Açılış")},
        {QStringLiteral("avans"), QStringLiteral("Personel")},
        {QStringLiteral("personel"), QStringLiteral("Personel")},
    };
    // This check must come first, because reading the first character below needs a text that is
    // not empty.
    if (tur.isEmpty())
        return QStringLiteral("—");
    if (const auto it = kEtiketler.constFind(tur); it != kEtiketler.constEnd())
        return *it;
    // Plain upper-casing of the first letter, the way the server's keys are written ("i" → "I").
    QString t = tur;
    QChar ilk = t.at(0);
    if (ilk.unicode() < 128)
        ilk = QChar(QLatin1Char(char(std::toupper(ilk.toLatin1()))));
    else
        ilk = ilk.toUpper();
    // An unknown key such as "diger_gelir" becomes "Diger gelir".
    return ilk + t.mid(1).replace(u'_', u' ');
}

RpBuyukGider RpBuyukGider::json(const Json &m) {
    return {.unvan = rpS(m, {"unvan", "sender_title", "cari", "ad"}),
            .vkn = rpS(m, {"vkn", "sender_tax_id", "vergi_no"}),
            .adet = rpI(m, {"adet", "sayi", "fatura_adedi"}),
            .tutar = rpD(m, {"tutar", "toplam"})};
}

RpNakit RpNakit::json(const Json &veri, const QString &istenenMod) {
    const Json &d = nesneVeyaBos(veri);
    RpNakit n;
    n.mod = rpS(d, {"mod"});
    if (n.mod.isEmpty())
        n.mod = istenenMod;
    n.donem = RpDonemYanki::json(azAlan(d, "donem"));
    // A row is kept if it names a month or a week. One with neither cannot be placed on the time
    // axis and is dropped.
    for (const Json &m : crL(azAlan(d, "aylik")))
        if (RpNakitAy a = RpNakitAy::json(m); !a.kod.isEmpty() || !a.hafta.trimmed().isEmpty())
            n.aylik.append(std::move(a));
    n.acilis = rpD(d, {"acilis_bakiye", "acilis", "devir"});
    // Kept optional so that a closing balance of 0 differs from none at all; donemSonu falls back
    // only in the second case.
    n.kapanis = rpDn(d, {"kapanis_bakiye"});
    for (const Json &m : crL(azAlan(d, "turler")))
        n.turler.append(RpNakitTur::json(m));
    const Json &disi = nesneVeyaBos(azAlan(d, "nakit_disi"));
    n.pos = rpD(disi, {"pos"});
    n.krediKarti = rpD(disi, {"kredi_karti"});
    n.nakitDisiNotu = rpS(disi, {"not", "aciklama"});
    // Left unset when the key is absent, so an unknown count is not shown as 0.
    if (d.contains("hesap_sayisi"))
        n.hesapSayisi = rpI(d, {"hesap_sayisi"});
    if (const Json *g = rpAl(d, {"en_buyuk_gider", "en_buyuk_giderler"}))
        for (const Json &m : crL(*g))
            n.enBuyukGiderler.append(RpBuyukGider::json(m));
    n.uyarilar = rpUyarilar(azAlan(d, "uyarilar"));
    n.izinler = RpIzinler::json(azAlan(d, "izinler"));
    return n;
}

double RpNakit::toplamGiris() const {
    double t = 0;
    for (const RpNakitAy &a : aylik)
        t += a.giris;
    return t;
}

double RpNakit::toplamCikis() const {
    double t = 0;
    for (const RpNakitAy &a : aylik)
        t += a.cikis;
    return t;
}

// Prefers the server's closing balance, then the running balance of the last row, then the opening
// balance when there are no rows. The rows keep the order they arrived in, so the last one
// received decides.
double RpNakit::donemSonu() const {
    if (kapanis)
        return *kapanis;
    return aylik.isEmpty() ? acilis : aylik.last().kumulatif;
}

bool RpNakit::bos() const {
    // An empty list also counts as empty here, since all_of is true when there is nothing to test.
    // Each side is tested separately, so a month with 100 in and 100 out is not empty although its
    // net is 0.
    return std::all_of(aylik.begin(), aylik.end(), [](const RpNakitAy &a) {
        return std::abs(a.giris) < 0.005 && std::abs(a.cikis) < 0.005;
    });
}

bool RpNakit::beklenenVar() const {
    // The limit lies below 0.01, so the smallest two-decimal amount counts while rounding noise
    // does not. Negative expectations do not count.
    return std::any_of(aylik.begin(), aylik.end(),
                       [](const RpNakitAy &a) { return a.beklenenGiris > 0.004 || a.beklenenCikis > 0.004; });
}

QString RpProjeksiyonKalemi::kaynakEtiketiOf(const QString &k) {
    if (k == u"fatura_alacak" || k == u"alacak" || k == u"fatura")
        return QStringLiteral("Açık alacak");
    if (k == u"fatura_borc" || k == u"borc")
        return QStringLiteral("Açık borç");
    if (k == u"cek_alinan" || k == u"cek" || k == u"cek_senet")
        return QStringLiteral("Alınan çek/senet");
    if (k == u"cek_verilen")
        return QStringLiteral("Verilen çek/senet");
    if (k == u"masraf")
        return QStringLiteral("Masraf");
    if (k == u"beyanname")
        return QStringLiteral("Beyanname");
    // An unknown source is shown by its raw key instead of being hidden.
    return k;
}

RpProjeksiyonKalemi RpProjeksiyonKalemi::json(const Json &m, const QString &gununTarihi) {
    RpProjeksiyonKalemi k;
    k.kaynak = rpS(m, {"kaynak", "tur", "tip"});
    k.tarih = rpS(m, {"tarih"});
    // An item without its own date takes the date of the day that lists it.
    if (k.tarih.isEmpty())
        k.tarih = gununTarihi;
    k.aciklama = rpS(m, {"aciklama", "baslik", "ad", "unvan"});
    // Lower-cased because giris() compares with lower-case words only.
    k.yon = rpS(m, {"yon"}).toLower();
    k.rota = rpS(m, {"rota"});
    k.tutar = rpD(m, {"tutar"});
    return k;
}

RpProjeksiyonGun RpProjeksiyonGun::json(const Json &m) {
    RpProjeksiyonGun g;
    // The date has to be read before the items, which receive it as their fallback.
    g.tarih = rpS(m, {"tarih", "gun"});
    g.giris = rpD(m, {"giris", "beklenen_giris"});
    g.cikis = rpD(m, {"cikis", "beklenen_cikis"});
    g.bakiye = rpDn(m, {"bakiye"});
    if (const Json *l = rpAl(m, {"kalemler", "kaynak", "kaynaklar"}))
        for (const Json &k : crL(*l))
            g.kalemler.append(RpProjeksiyonKalemi::json(k, g.tarih));
    return g;
}

RpProjeksiyon RpProjeksiyon::json(const Json &veri) {
    const Json &d = nesneVeyaBos(veri);
    RpProjeksiyon p;
    p.bitis = rpS(d, {"bit", "bitis"});
    p.baslangicBakiye = rpD(d, {"baslangic_bakiye"});
    for (const Json &m : crL(azAlan(d, "gunluk")))
        if (RpProjeksiyonGun g = RpProjeksiyonGun::json(m); !g.tarih.isEmpty())
            p.gunler.append(std::move(g));
    // Dates are compared as text, which matches calendar order for YYYY-MM-DD. The stable sort
    // keeps entries of the same date in the order received, which decides whose balance haftalik
    // keeps.
    std::stable_sort(p.gunler.begin(), p.gunler.end(),
                     [](const RpProjeksiyonGun &a, const RpProjeksiyonGun &b) { return a.tarih < b.tarih; });
    const Json &ozet = azAlan(d, "ozet");
    if (ozet.is_object() && !ozet.empty()) {
        p.giris = rpD(ozet, {"giris"});
        p.cikis = rpD(ozet, {"cikis"});
    } else {
        // Without a usable summary the totals are the sums over the kept days.
        for (const RpProjeksiyonGun &g : p.gunler) {
            p.giris += g.giris;
            p.cikis += g.cikis;
        }
    }
    const std::optional<double> son = ozet.is_object() ? rpDn(ozet, {"bitis_bakiye"}) : std::nullopt;
    // Without a closing figure from the server, 1000 at the start plus 500 in minus 200 out gives
    // 1300. The totals must therefore be settled before this line.
    p.bitisBakiye = son ? *son : p.baslangicBakiye + p.giris - p.cikis;
    const Json &gecikmis = nesneVeyaBos(azAlan(d, "gecikmis"));
    p.gecikmisGiris = rpD(gecikmis, {"giris"});
    p.gecikmisCikis = rpD(gecikmis, {"cikis"});
    p.gecikmisAdet = rpI(gecikmis, {"kalem_sayisi", "adet"});
    const Json &kaynaklar = azAlan(d, "kaynaklar");
    if (kaynaklar.is_object())
        for (auto it = kaynaklar.begin(); it != kaynaklar.end(); ++it) {
            // rpD looks values up by key, so the bare value is wrapped in a one-field object to
            // get the same lenient number reading.
            const double t = rpD(Json{{"x", it.value()}}, {"x"});
            // The absolute value is tested so that negative amounts stay in the list.
            if (std::abs(t) > 0.004)
                p.kaynaklar.append({QString::fromStdString(it.key()), t});
        }
    const Json &tarihsiz = nesneVeyaBos(azAlan(d, "tarihsiz"));
    p.tarihsizAlacak = rpD(tarihsiz, {"alacak"});
    p.tarihsizBorc = rpD(tarihsiz, {"borc"});
    p.tarihsizNot = rpS(tarihsiz, {"not", "aciklama"});
    p.uyarilar = rpUyarilar(azAlan(d, "uyarilar"));
    return p;
}

QList<RpProjeksiyonKalemi> RpProjeksiyon::kalemler() const {
    QList<RpProjeksiyonKalemi> l;
    for (const RpProjeksiyonGun &g : gunler)
        l.append(g.kalemler);
    return l;
}

// Groups the days into weeks that start on Monday. Days whose date cannot be read are left out, so
// the weekly sums can be lower than the projection's totals.
QList<RpHafta> RpProjeksiyon::haftalik() const {
    QMap<QString, RpHafta> haftalar; // sorted by the week-start text
    for (const RpProjeksiyonGun &g : gunler) {
        QString t = g.tarih.trimmed();
        if (t.isEmpty() || t.startsWith(u"0000"))
            continue;
        // The ISO date-time form has a "T" between date and time, so "2025-03-07 10:00" is
        // rewritten before parsing.
        if (const qsizetype bosluk = t.indexOf(u' '); bosluk >= 0)
            t[bosluk] = u'T';
        QDate gun = QDate::fromString(t, Qt::ISODate);
        if (!gun.isValid())
            gun = QDateTime::fromString(t, Qt::ISODate).date();
        if (!gun.isValid())
            continue;
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. Friday 2025-03-07 is day 5 and moves
        // back 4 days to 2025-03-03; Sunday 2025-03-09 moves back 6 days to the same Monday.
        const QDate pazartesi = gun.addDays(1 - gun.dayOfWeek());
        const QString anahtar = pazartesi.toString(QStringLiteral("yyyy-MM-dd"));
        // The first day of a week creates its entry with zero sums; later days add to it.
        RpHafta &h = haftalar[anahtar];
        h.baslangic = anahtar;
        h.giris += g.giris;
        h.cikis += g.cikis;
        // Balances are not summed. The days come in ascending order, so the week ends up with its
        // latest known balance, and a day without one changes nothing.
        if (g.bakiye)
            h.bakiye = g.bakiye;
    }
    return haftalar.values();
}

QString _gunAy(const QString &metin) {
    // Text with a time part fails the strict day reading and so comes back whole.
    if (const std::optional<QDate> g = rpGunOku(metin))
        return g->toString(QStringLiteral("dd.MM"));
    return metin;
}

} // namespace tarvix
