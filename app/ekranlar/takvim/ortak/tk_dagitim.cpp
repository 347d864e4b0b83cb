#include "app/ekranlar/takvim/ortak/tk_dagitim.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/takvim/ortak/tk_palet.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// A far end date must not make the walk unbounded: a view never shows more than 42 days.
constexpr int kEnCokAdim = 400;

bool saatVar(const QString &metin) {
    static const QRegularExpression saat(QStringLiteral("\\d{2}:\\d{2}"));
    return saat.match(metin).hasMatch();
}

int karsilastir(const QString &a, const QString &b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The event-type key whose custom colour a category takes, or none.
QString ozelRenkTuru(const QString &kategori) {
    if (kategori == u"hatirlatici")
        return QStringLiteral("reminder");
    if (kategori == u"toplanti")
        return QStringLiteral("meeting");
    if (kategori == u"gorev")
        return QStringLiteral("task");
    return {};
}

} // namespace

TkSiraAnahtari takvimSiraAnahtari(const TkEtkinlik &e) {
    TkSiraAnahtari k;
    const std::optional<QDateTime> bas = e.baslangicGunu();
    const std::optional<QDateTime> son = e.sonGun();
    if (bas)
        k.baslangic = bas->date();
    // Whole hours over 24, rounded, so a daylight-saving change does not alter the span.
    if (bas && son)
        k.aralik = int(std::lround(double(bas->secsTo(*son)) / 3600.0 / 24.0));
    k.tumGun = takvimTumGunMu(e);
    k.saat = tkSaatKes(tkMetin(azAlan(e.json(), "start_time")));
    k.baslik = e.baslik();
    return k;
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
    // Each day's list is an entry found by its date, not by its key text, in the walk.
    QHash<QDate, QList<const TkEtkinlik *> *> gunIcin;
    gunIcin.reserve(gunler.size());
    for (const QDate &g : gunler)
        gunIcin.insert(g, &sonuc[tkGunMetni(g)]);
    const QDate ilk = gunler.constFirst();
    const QDate son = gunler.constLast();

    QHash<const TkEtkinlik *, TkSiraAnahtari> anahtarlar;
    for (const TkEtkinlik *e : etkinlikler) {
        const std::optional<QDateTime> bas = e->baslangicGunu();
        const std::optional<QDateTime> sonGun = e->sonGun();
        if (!bas || !sonGun)
            continue;
        QDate g = std::max(bas->date(), ilk);
        const QDate bitis = sonGun->date();
        bool kondu = false;
        for (int adim = 0; adim < kEnCokAdim && g <= bitis && g <= son; ++adim, g = g.addDays(1))
            if (auto *liste = gunIcin.value(g)) {
                liste->append(e);
                kondu = true;
            }
        if (kondu)
            anahtarlar.insert(e, takvimSiraAnahtari(*e));
    }
    for (QList<const TkEtkinlik *> &liste : sonuc)
        std::stable_sort(liste.begin(), liste.end(), [&](const TkEtkinlik *a, const TkEtkinlik *b) {
            return takvimSirala(anahtarlar[a], anahtarlar[b]) < 0;
        });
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
    return tkBayrak(azAlan(e.json(), "all_day")) || !saatVar(tkMetin(azAlan(e.json(), "start_time")));
}

std::optional<QDateTime> takvimBitisAni(const TkEtkinlik &e) {
    const std::optional<QDateTime> bas = e.baslangic();
    if (!bas)
        return std::nullopt;
    const std::optional<QDateTime> son = e.bitis();
    if (son && *son > *bas)
        return son;
    return bas->addSecs(3600);
}

std::optional<std::pair<int, int>> takvimGunParcasi(const TkEtkinlik &e, const QDate &gun) {
    const std::optional<QDateTime> bas = e.baslangic();
    const std::optional<QDateTime> son = takvimBitisAni(e);
    if (!bas || !son)
        return std::nullopt;
    const QDateTime gece(gun, QTime(0, 0));
    const QDateTime sonrakiGece(gun.addDays(1), QTime(0, 0));
    const QDateTime b = std::max(*bas, gece);
    const QDateTime s = std::min(*son, sonrakiGece);
    if (s <= b)
        return std::nullopt;
    const auto dakika = [&](const QDateTime &an) {
        return an >= sonrakiGece ? 1440 : an.time().hour() * 60 + an.time().minute();
    };
    const int bd = dakika(b);
    const int sd = dakika(s);
    if (bd >= sd)
        return std::nullopt;
    return std::pair{bd, sd};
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
    return QStringLiteral("%1:%2")
        .arg(dakika / 60, 2, 10, QLatin1Char('0'))
        .arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

} // namespace tarvix
