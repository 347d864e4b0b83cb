#include "app/ekranlar/takvim/ortak/tk_dagitim.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHash>

#include <algorithm>
#include <vector>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

namespace tarvix {

namespace {

// A far end date must not make the walk unbounded: a view never shows more than 42 days.
constexpr int kEnCokAdim = 400;

// The views read every event on each rebuild: these readers take what they need straight from
// the JSON texts, without regular expressions or local date-times, which cost most of a busy
// month's rebuild.
const std::string *metinDegeri(const Json &j, const char *ad) {
    const Json &v = azAlan(j, ad);
    return v.is_string() ? &v.get_ref<const std::string &>() : nullptr;
}

bool rakam(char c) {
    return c >= '0' && c <= '9';
}

int iki(const std::string &t, size_t i) {
    return (t[i] - '0') * 10 + (t[i + 1] - '0');
}

// The first HH:mm at the start or after a blank or a "T", as minutes; -1 when none. With
// herhangi, one anywhere in the text.
int saatOku(const std::string *t, bool herhangi = false) {
    if (!t)
        return -1;
    for (size_t i = 0; i + 5 <= t->size(); ++i) {
        if (!herhangi && i > 0 && (*t)[i - 1] != ' ' && (*t)[i - 1] != 'T')
            continue;
        if (rakam((*t)[i]) && rakam((*t)[i + 1]) && (*t)[i + 2] == ':' && rakam((*t)[i + 3]) &&
            rakam((*t)[i + 4]))
            return iki(*t, i) * 60 + iki(*t, i + 3);
    }
    return -1;
}

// The fields an event's days and order are read from, found in one walk of its object: a
// month's spread reads them for every event, and a search by key for each cost most of it.
struct Alanlar {
    const Json *baslangicGunu = nullptr;
    const Json *bitisGunu = nullptr;
    const Json *baslangicSaati = nullptr;
    const Json *bitisSaati = nullptr;
    const Json *tumGun = nullptr;
    const Json *baslik = nullptr;
};

// Whether the key is the literal ad: its length first, then its bytes.
template <size_t N> bool anahtarMi(const std::string &anahtar, const char (&ad)[N]) {
    return anahtar.size() == N - 1 && std::memcmp(anahtar.data(), ad, N - 1) == 0;
}

Alanlar alanlariBul(const Json &j) {
    Alanlar a;
    if (!j.is_object())
        return a;
    const auto koy = [](const Json *&yer, const Json &deger) {
        // The first of a key, as a search finds it.
        if (!yer)
            yer = &deger;
    };
    for (const auto &[anahtar, deger] : j.get_ref<const Json::object_t &>()) {
        // By length first: most keys are told apart by it at once.
        switch (anahtar.size()) {
        case 10:
            if (anahtarMi(anahtar, "start_date"))
                koy(a.baslangicGunu, deger);
            else if (anahtarMi(anahtar, "start_time"))
                koy(a.baslangicSaati, deger);
            break;
        case 8:
            if (anahtarMi(anahtar, "end_date"))
                koy(a.bitisGunu, deger);
            else if (anahtarMi(anahtar, "end_time"))
                koy(a.bitisSaati, deger);
            break;
        case 7:
            if (anahtarMi(anahtar, "all_day"))
                koy(a.tumGun, deger);
            break;
        case 5:
            if (anahtarMi(anahtar, "title"))
                koy(a.baslik, deger);
            break;
        default:
            break;
        }
    }
    return a;
}

const std::string *metinDegeri(const Json *v) {
    return v && v->is_string() ? &v->get_ref<const std::string &>() : nullptr;
}

// The yyyy-MM-dd start of a text (leading blanks skipped), not of year 0000.
std::optional<QDate> gunOku(const std::string *t) {
    if (!t)
        return std::nullopt;
    size_t i = 0;
    while (i < t->size() && std::isspace(static_cast<unsigned char>((*t)[i])))
        ++i;
    if (t->size() < i + 10)
        return std::nullopt;
    for (size_t k : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!rakam((*t)[i + k]))
            return std::nullopt;
    if ((*t)[i + 4] != '-' || (*t)[i + 7] != '-')
        return std::nullopt;
    const int yil = iki(*t, i) * 100 + iki(*t, i + 2);
    const QDate g(yil, iki(*t, i + 5), iki(*t, i + 8));
    return yil > 0 && g.isValid() ? std::optional<QDate>(g) : std::nullopt;
}

// One event's days and instants as minutes counted from a fixed day (wall clock, local time), and
// what its order key reads besides the title.
struct Zaman {
    std::optional<QDate> bas;
    std::optional<QDate> son; // the last day it covers
    std::optional<qint64> basAn;
    std::optional<qint64> bitisAn; // the effective end
    bool tumGun = false;           // as takvimTumGunMu tells it
    int basSaati = -1;             // the start time's minutes, -1 without one
};

qint64 an(const QDate &g, int dk) {
    return g.toJulianDay() * 1440 + dk;
}

Zaman zamanOku(const Alanlar &a) {
    Zaman z;
    const std::string *basSaatiMetni = metinDegeri(a.baslangicSaati);
    const bool tumGun = a.tumGun && tkBayrak(*a.tumGun);
    z.tumGun = tumGun || saatOku(basSaatiMetni, true) < 0;
    const int basSaati = saatOku(basSaatiMetni);
    z.basSaati = basSaati;
    z.bas = gunOku(metinDegeri(a.baslangicGunu));
    if (!z.bas)
        return z;
    const std::optional<QDate> bitisGunu = gunOku(metinDegeri(a.bitisGunu));
    const int bitisSaati = saatOku(metinDegeri(a.bitisSaati));
    // The last day: an end at 00:00 on a later day leaves that day out; an end before the start
    // is the start day.
    if (!bitisGunu || *bitisGunu < *z.bas)
        z.son = z.bas;
    else if (!tumGun && bitisSaati == 0 && *bitisGunu > *z.bas)
        z.son = bitisGunu->addDays(-1);
    else
        z.son = bitisGunu;
    z.basAn = an(*z.bas, !tumGun && basSaati >= 0 ? basSaati : 0);
    std::optional<qint64> bitis;
    const QDate bitisGun = bitisGunu ? *bitisGunu : *z.bas;
    if (bitisGunu || bitisSaati >= 0)
        bitis = an(bitisGun, !tumGun && bitisSaati >= 0 ? bitisSaati : 0);
    // Without an end after the start the event lasts an hour.
    z.bitisAn = bitis && *bitis > *z.basAn ? *bitis : *z.basAn + 60;
    return z;
}

Zaman zamanOku(const TkEtkinlik &e) {
    return zamanOku(alanlariBul(e.json()));
}

TkSiraAnahtari siraAnahtari(const TkEtkinlik &e, const Zaman &z) {
    TkSiraAnahtari k;
    if (z.bas)
        k.baslangic = *z.bas;
    if (z.bas && z.son)
        k.aralik = int(z.bas->daysTo(*z.son));
    k.tumGun = z.tumGun;
    if (z.basSaati >= 0)
        k.saat = takvimDakikaMetni(z.basSaati);
    k.baslik = e.baslik();
    return k;
}

// takvimSirala's order over what the spread has read already, without making the key's texts: the
// start time as minutes (none first, as an empty text sorts), and the title as its UTF-8 bytes
// where their order is the UTF-16 order QString compares in (no character from U+E000 up, whose
// bytes begin at 0xEE) and trimming would take nothing (a printable ASCII character at each end).
struct DagitimSirasi {
    qint64 gun = 0;
    qint64 aralik = 0;
    bool tumGun = false;
    int saat = -1;
    const std::string *baslikHam = nullptr; // when its bytes can be compared
    QString baslik;                         // otherwise

    // b: the event's "title", null without one.
    static DagitimSirasi oku(const TkEtkinlik &e, const Zaman &z, const Json *b) {
        DagitimSirasi d;
        d.gun = z.bas->toJulianDay();
        d.aralik = z.son ? z.bas->daysTo(*z.son) : 0;
        d.tumGun = z.tumGun;
        d.saat = z.basSaati;
        const std::string *ham = b && b->is_string() ? &b->get_ref<const std::string &>() : nullptr;
        const auto basili = [](unsigned char c) {
            return c > 0x20 && c < 0x7F;
        };
        if (ham && !ham->empty() && basili(ham->front()) && basili(ham->back()) &&
            std::none_of(ham->begin(), ham->end(),
                         [](char c) { return static_cast<unsigned char>(c) >= 0xEE; }))
            d.baslikHam = ham;
        else if (!ham || !ham->empty())
            d.baslik = e.baslik();
        else
            d.baslikHam = ham; // empty: before every other title either way
        return d;
    }

    // Negative when a comes first, as takvimSirala.
    static int karsilastir(const DagitimSirasi &a, const DagitimSirasi &b) {
        if (a.gun != b.gun)
            return a.gun < b.gun ? -1 : 1;
        if (a.aralik != b.aralik)
            return a.aralik > b.aralik ? -1 : 1;
        if (a.tumGun != b.tumGun)
            return a.tumGun ? -1 : 1;
        if (a.saat != b.saat)
            return a.saat < b.saat ? -1 : 1;
        if (a.baslikHam && b.baslikHam) {
            const int k = a.baslikHam->compare(*b.baslikHam);
            return k < 0 ? -1 : (k > 0 ? 1 : 0);
        }
        const QString x = a.baslikHam ? QString::fromStdString(*a.baslikHam) : a.baslik;
        const QString y = b.baslikHam ? QString::fromStdString(*b.baslikHam) : b.baslik;
        return x < y ? -1 : (y < x ? 1 : 0);
    }
};

// tkGunMetni's yyyy-MM-dd of a day of years 1-9999, written by hand: a spread keys each shown
// day by it.
QString gunAnahtari(const QDate &gun) {
    const int y = gun.year(), m = gun.month(), d = gun.day();
    if (y < 1 || y > 9999)
        return tkGunMetni(gun);
    const char16_t metin[10] = {char16_t(u'0' + y / 1000),
                                char16_t(u'0' + y / 100 % 10),
                                char16_t(u'0' + y / 10 % 10),
                                char16_t(u'0' + y % 10),
                                u'-',
                                char16_t(u'0' + m / 10),
                                char16_t(u'0' + m % 10),
                                u'-',
                                char16_t(u'0' + d / 10),
                                char16_t(u'0' + d % 10)};
    return QString(reinterpret_cast<const QChar *>(metin), 10);
}

int karsilastir(const QString &a, const QString &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The event-type key whose custom colour a category takes, or none.
QString ozelRenkTuru(const QString &kategori) {
    return tablodakiMetin(
        kategori, {{u"hatirlatici", u"reminder"}, {u"toplanti", u"meeting"}, {u"gorev", u"task"}}, {});
}

} // namespace

TkSiraAnahtari takvimSiraAnahtari(const TkEtkinlik &e) {
    return siraAnahtari(e, zamanOku(e));
}

int takvimSirala(const TkSiraAnahtari &a, const TkSiraAnahtari &b) {
    if (a.baslangic.isValid() && b.baslangic.isValid() && a.baslangic != b.baslangic)
        return a.baslangic < b.baslangic ? -1 : 1;
    if (a.aralik != b.aralik)
        return a.aralik > b.aralik ? -1 : 1;
    if (a.tumGun != b.tumGun)
        return a.tumGun ? -1 : 1;
    if (const int s = karsilastir(a.saat, b.saat))
        return s;
    return karsilastir(a.baslik, b.baslik);
}

int takvimSirala(const TkEtkinlik &a, const TkEtkinlik &b) {
    return takvimSirala(takvimSiraAnahtari(a), takvimSiraAnahtari(b));
}

TkGunEtkinlikleri takvimGunlereDagit(const QList<const TkEtkinlik *> &etkinlikler,
                                     const QList<QDate> &gunler) {
    TkGunEtkinlikleri sonuc;
    if (gunler.isEmpty())
        return sonuc;
    // Each day's list is found in the walk by its day number: a slot of a table over the shown
    // span (a month's 42 days), or an entry of a hash for a span too long for one.
    qint64 ilkGun = gunler.constFirst().toJulianDay(), sonGun = ilkGun;
    for (const QDate &g : gunler) {
        ilkGun = std::min(ilkGun, g.toJulianDay());
        sonGun = std::max(sonGun, g.toJulianDay());
    }
    constexpr qint64 kEnUzunTablo = 1000;
    std::vector<QList<const TkEtkinlik *> *> tablo;
    QHash<qint64, QList<const TkEtkinlik *> *> gunIcin;
    if (sonGun - ilkGun < kEnUzunTablo)
        tablo.assign(size_t(sonGun - ilkGun + 1), nullptr);
    for (const QDate &g : gunler) {
        QList<const TkEtkinlik *> *liste = &sonuc[gunAnahtari(g)];
        if (!tablo.empty())
            tablo[size_t(g.toJulianDay() - ilkGun)] = liste;
        else
            gunIcin.insert(g.toJulianDay(), liste);
    }
    const auto gununListesi = [&](qint64 gun) -> QList<const TkEtkinlik *> * {
        if (!tablo.empty())
            return gun >= ilkGun && gun <= sonGun ? tablo[size_t(gun - ilkGun)] : nullptr;
        return gunIcin.value(gun);
    };
    const qint64 ilk = gunler.constFirst().toJulianDay();
    const qint64 son = gunler.constLast().toJulianDay();

    // The events that touch a shown day are put in order once, all together, and then dealt out
    // to their days in that order: a stable order of the whole keeps, on each day, the order a
    // stable sort of that day alone would give, with far fewer comparisons than a sort per day.
    struct Okunan {
        const TkEtkinlik *etkinlik;
        DagitimSirasi anahtar;
        qint64 ilk, son; // the shown span it covers, as day numbers
    };
    std::vector<Okunan> okunan;
    okunan.reserve(size_t(etkinlikler.size()));
    // How many events each day's list will take, so that each list is sized once.
    std::vector<int> adetler(tablo.size(), 0);
    for (const TkEtkinlik *e : etkinlikler) {
        const Alanlar a = alanlariBul(e->json());
        const Zaman z = zamanOku(a);
        if (!z.bas || !z.son)
            continue;
        const qint64 bas = std::max(z.bas->toJulianDay(), ilk);
        const qint64 bitis = std::min(z.son->toJulianDay(), son);
        qint64 g = bas;
        bool kondu = false;
        for (int adim = 0; adim < kEnCokAdim && g <= bitis; ++adim, ++g) {
            if (!gununListesi(g))
                continue;
            kondu = true;
            if (tablo.empty())
                break;
            ++adetler[size_t(g - ilkGun)];
        }
        if (kondu)
            okunan.push_back({e, DagitimSirasi::oku(*e, z, a.baslik), bas, bitis});
    }
    for (size_t i = 0; i < adetler.size(); ++i)
        if (adetler[i] > 0)
            tablo[i]->reserve(adetler[i]);
    std::vector<int> sira(okunan.size());
    for (size_t i = 0; i < sira.size(); ++i)
        sira[i] = int(i);
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        return DagitimSirasi::karsilastir(okunan[size_t(a)].anahtar, okunan[size_t(b)].anahtar) < 0;
    });
    for (int n : sira) {
        const Okunan &o = okunan[size_t(n)];
        qint64 g = o.ilk;
        for (int adim = 0; adim < kEnCokAdim && g <= o.son; ++adim, ++g)
            if (QList<const TkEtkinlik *> *liste = gununListesi(g))
                liste->append(o.etkinlik);
    }
    return sonuc;
}

TkGunEtkinlikleri takvimGunlereDagit(const QList<TkEtkinlik> &etkinlikler, const QList<QDate> &gunler) {
    QList<const TkEtkinlik *> isaretler;
    isaretler.reserve(etkinlikler.size());
    for (const TkEtkinlik &e : etkinlikler)
        isaretler << &e;
    return takvimGunlereDagit(isaretler, gunler);
}

TkGunTatilleri takvimTatilleriDagit(const QList<TkTatil> &tatiller) {
    TkGunTatilleri sonuc;
    for (const TkTatil &t : tatiller) {
        const QString gun = t.tarih();
        if (!gun.isEmpty())
            sonuc[gun].append(t);
    }
    return sonuc;
}

bool takvimTumGunMu(const TkEtkinlik &e) {
    return tkBayrak(azAlan(e.json(), "all_day")) || saatOku(metinDegeri(e.json(), "start_time"), true) < 0;
}

std::optional<QDateTime> takvimBitisAni(const TkEtkinlik &e) {
    const Zaman z = zamanOku(e);
    if (!z.bitisAn)
        return std::nullopt;
    const qint64 dk = *z.bitisAn;
    return QDateTime(QDate::fromJulianDay(dk / 1440), QTime(int(dk % 1440) / 60, int(dk % 60)));
}

std::optional<std::pair<int, int>> takvimGunParcasi(const TkEtkinlik &e, const QDate &gun) {
    const Zaman z = zamanOku(e);
    if (!z.basAn || !z.bitisAn)
        return std::nullopt;
    const qint64 gece = an(gun, 0);
    const qint64 b = std::max(*z.basAn, gece);
    const qint64 s = std::min(*z.bitisAn, gece + 1440);
    if (s <= b)
        return std::nullopt;
    return std::pair{int(b - gece), int(s - gece)};
}

bool takvimMesaiGunu(const QDate &gun, const QList<int> &mesaiGunleri) {
    return mesaiGunleri.contains(gun.dayOfWeek() % 7);
}

TkKategori takvimEtkinlikKategorisi(const TkEtkinlik &e) {
    if (auto k = tkKategoriBul(tkMetin(azAlan(e.json(), "category")).trimmed()))
        return *k;
    if (auto k = tkKategoriBul(tkKategoriAnahtari(e.tur())))
        return *k;
    return *tkKategoriBul(QStringLiteral("toplanti"));
}

QRgb takvimKategoriRengi(const TkKategori &k, const TkOzelRenkler &ozel) {
    const QString tur = ozelRenkTuru(k.anahtar);
    if (!tur.isEmpty() && ozel.contains(tur))
        return ozel.value(tur);
    return k.renk;
}

QRgb takvimKategoriYazisi(const TkKategori &k, const TkOzelRenkler &ozel) {
    const QRgb r = takvimKategoriRengi(k, ozel);
    return r == k.renk ? k.koyuRenk : r;
}

QRgb takvimKategoriZemini(const TkKategori &k, const TkOzelRenkler &ozel) {
    const QRgb r = takvimKategoriRengi(k, ozel);
    return r == k.renk ? k.acikRenk : Tema::saydam(r, 0x1A);
}

TkOzelRenkler takvimOzelRenkler(const QList<std::pair<QString, quint32>> &renkler) {
    static const QList<std::pair<QString, QRgb>> kVarsayilan{
        {QStringLiteral("reminder"), TkPalet::gorunumHatirlatma},
        {QStringLiteral("meeting"), TkPalet::gorunumToplanti},
        {QStringLiteral("task"), TkPalet::gorunumGorev},
        {QStringLiteral("holiday"), TkPalet::gorunumTatil},
        {QStringLiteral("milestone"), TkPalet::gorunumKilometreTasi}};
    TkOzelRenkler sonuc;
    for (const auto &[tur, renk] : renkler)
        for (const auto &[anahtar, varsayilan] : kVarsayilan)
            if (tur == anahtar && renk != varsayilan)
                sonuc.insert(tur, renk);
    return sonuc;
}

QString takvimHex(QRgb renk) {
    return QLatin1Char('#') + QString::number(renk & 0xFFFFFFu, 16).rightJustified(6, QLatin1Char('0'));
}

TkEtkinlikPaleti takvimEtkinlikPaleti(const TkEtkinlik &e, const TkOzelRenkler &ozel) {
    const QString tur = e.tur();
    const QString renk = ozel.contains(tur) ? takvimHex(ozel.value(tur)) : e.renkHam().trimmed();
    return tkEtkinlikPaleti(renk, tur);
}

QRgb takvimTatilRengi(const TkTatil &t, const TkOzelRenkler &ozel) {
    if (t.tur() == u"national" && ozel.contains(QStringLiteral("holiday")))
        return ozel.value(QStringLiteral("holiday"));
    return t.renk();
}

QString takvimKucukHarf(const QString &metin) {
    return kucukHarfTr(metin);
}

QString takvimDakikaMetni(int dakika) {
    // Every event's order key takes one: written by hand rather than through arg().
    if (dakika >= 0 && dakika < 6000) {
        const char16_t metin[5] = {char16_t(u'0' + dakika / 600), char16_t(u'0' + dakika / 60 % 10), u':',
                                   char16_t(u'0' + dakika % 60 / 10), char16_t(u'0' + dakika % 10)};
        return QString(reinterpret_cast<const QChar *>(metin), 5);
    }
    return QStringLiteral("%1:%2")
        .arg(dakika / 60, 2, 10, QLatin1Char('0'))
        .arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

} // namespace tarvix
