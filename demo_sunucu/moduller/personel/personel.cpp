// Staff management (moduller/personel): the register of personel_uretici.cpp behind every
// "/personel/…" route of the desktop's staff client. Reads need "personnel.view"; each write its
// own right ("personnel.create", "edit", "delete", "approve"; a payout also "personnel.salary" and
// the finance rights), else 403 naming it in "yetenek"; the owner holds all. Without
// "personnel.salary" no answer carries a national id, IBAN, birth date, address or an amount. Every
// write is carried out once per "X-Istek-Kimligi": the same id and body get the first answer again,
// marked "tekrar"; another body under a used id is refused with 409 "istek_kimligi_cakisma". A
// payout writes its cash or bank exit through the finance stand-in (DemoFinans), so it shows on
// the cash and bank screens. POST "/_demo/personel" {"eski_sunucu": true} (or
// "--personel-eski-sunucu") makes every staff path an HTML 404, as on a server without the module;
// {"eski_zimmet": true} (or "--personel-eski-zimmet") only "/personel/zimmet";
// "--personel-sayisi N" makes N people with twenty records each.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/arama_katlama.h"
#include "demo_sunucu/moduller/personel/personel_ic.h"

#include <algorithm>

namespace tarvix::demo::personel {

namespace {

const TekrarKurali kIstekler{.belge = QStringLiteral("personel/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir işlemle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = true};

bool sahip(const DemoIstek &i) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
}

Json *bul(Json &liste, qint64 id) {
    for (Json &x : liste)
        if (tam(x["id"]) == id)
            return &x;
    return nullptr;
}

void yerleriKur(const Json &liste, QHash<qint64, qsizetype> &yerler) {
    yerler.clear();
    for (size_t i = 0; i < liste.size(); ++i)
        yerler.insert(tam(liste[i]["id"]), qsizetype(i));
}

// Only an ordering key: read as UTC, since a local-time reading asks the C library for the zone
// on every call (a stat of /etc/localtime each), which made a 100,000-record index take seconds.
double anSirasi(const QString &m) {
    const QDate g = QDate::fromString(m.left(10), Qt::ISODate);
    if (!g.isValid())
        return 0;
    const QTime s = m.size() >= 19 ? QTime::fromString(m.mid(11, 8), QStringLiteral("HH:mm:ss")) : QTime();
    return double(QDateTime(g, s.isValid() ? s : QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
}

} // namespace

Json *Durum::kisi(qint64 id) {
    const qsizetype yer = kisiYeri.value(id, -1);
    return yer < 0 ? nullptr : &kisiler[size_t(yer)];
}

Json *Durum::kayit(qint64 id) {
    const qsizetype yer = kayitYeri.value(id, -1);
    return yer < 0 ? nullptr : &kayitlar[size_t(yer)];
}

Json *Durum::departman(qint64 id) {
    return bul(departmanlar, id);
}

Json *Durum::pozisyon(qint64 id) {
    return bul(pozisyonlar, id);
}

Json *Durum::cihaz(qint64 id) {
    return bul(cihazlar, id);
}

void Durum::kisilerDegisti() {
    yerleriKur(kisiler, kisiYeri);
    ++kisiSurumu;
    // A record's search text holds its person's name.
    ++kayitSurumu;
}

void Durum::kayitlarDegisti() {
    yerleriKur(kayitlar, kayitYeri);
    ++kayitSurumu;
}

DemoListeDizini<KisiKaydi> &Durum::kisiListesi() {
    if (!kisiDizini) {
        using Dizin = DemoListeDizini<KisiKaydi>;
        Dizin::Sira adla;
        adla.metin = [](const KisiKaydi &x) {
            return QStringView(x.sira);
        };
        kisiDizini = std::make_unique<Dizin>(
            [](const Json &k) {
                KisiKaydi x;
                x.kayit = &k;
                x.id = tam(k["id"]);
                x.aktif = metin(k["durum"]) != u"pasif";
                x.departmanId = tam(k["departman_id"]);
                x.pozisyonId = tam(k["pozisyon_id"]);
                x.sira = katla(adSoyad(k));
                x.arama = x.sira + u' ' +
                          katla(metin(k["sicil_no"]) + u' ' + metin(k["eposta"]) + u' ' +
                                QString(metin(k["telefon"])).remove(u' '));
                return x;
            },
            std::map<QString, Dizin::Sira>{{QString(), adla}});
    }
    kisiDizini->guncelle(kisiler, kisiSurumu);
    return *kisiDizini;
}

DemoListeDizini<KayitKaydi> &Durum::kayitListesi() {
    if (!kayitDizini) {
        using Dizin = DemoListeDizini<KayitKaydi>;
        Dizin::Sira yeniden;
        yeniden.sayi = [](const KayitKaydi &x) {
            return x.tarih;
        };
        yeniden.azalan = true;
        kayitDizini = std::make_unique<Dizin>(
            [this](const Json &r) {
                KayitKaydi x;
                x.kayit = &r;
                x.id = tam(r["id"]);
                x.tur = metin(r["tur"]);
                x.durum = metin(r["durum"]);
                x.personelId = tam(r["personel_id"]);
                const QString bas = metin(r.value("baslangic", Json()));
                const QString tarih = bas.isEmpty() ? metin(r["olusturma"]) : bas;
                x.bas = tarih.left(10);
                const QString bit = metin(r.value("bitis", Json()));
                x.bit = bit.isEmpty() ? x.bas : bit.left(10);
                x.tarih = anSirasi(tarih);
                const Json *k = kisi(x.personelId);
                x.arama = katla((k ? adSoyad(*k) : QString()) + u' ' + metin(r["baslik"]));
                return x;
            },
            std::map<QString, Dizin::Sira>{{QString(), yeniden}});
    }
    kayitDizini->guncelle(kayitlar, kayitSurumu);
    return *kayitDizini;
}

bool yetkili(const DemoIstek &i, const char *eylem) {
    return sahip(i) || demoYetkili(i, (std::string("personnel.") + eylem).c_str());
}

bool nakitYetkili(const DemoIstek &i) {
    return sahip(i) || demoYetkili(i, "finance.create");
}

bool odemeYetkili(const DemoIstek &i) {
    return sahip(i) || demoYetkili(i, "finance.view");
}

Json izinler(const DemoIstek &i) {
    return {{"view", yetkili(i, "view")},       {"create", yetkili(i, "create")},
            {"edit", yetkili(i, "edit")},       {"delete", yetkili(i, "delete")},
            {"approve", yetkili(i, "approve")}, {"maas", yetkili(i, "salary")},
            {"nakit", nakitYetkili(i)},         {"odeme", odemeYetkili(i)}};
}

DemoYanit yetkiYok(const char *eylem) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                    Json{{"data", {{"yetenek", std::string("personnel.") + eylem}}}});
}

DemoYanit alanHatasi(const char *alan, const QString &mesaj) {
    return zarfHata(422, mesaj, Json{{"data", {{"hatalar", {{alan, std8(mesaj)}}}}}});
}

DemoYanit alanHatalari(const Json &hatalar) {
    return zarfHata(422, QString::fromStdString(hatalar.begin().value().get<std::string>()),
                    Json{{"data", {{"hatalar", hatalar}}}});
}

DemoIsleyici rota(Baglam b, const char *eylem, Is is) {
    return [b, eylem, is](const DemoIstek &i) {
        if (b.d->eskiSunucu || (b.d->eskiZimmet && i.yol == u"/personel/zimmet"))
            return DemoYanit::ham("<html><body><h1>404 Not Found</h1></body></html>",
                                  "text/html; charset=utf-8", 404);
        uret(*b.d, b.sunucu->veri());
        if (!yetkili(i, eylem))
            return yetkiYok(eylem);
        return is(*b.d, i);
    };
}

DemoIsleyici yazma(Baglam b, const char *eylem, Is is) {
    return rota(b, eylem, [b, is](Durum &d, const DemoIstek &i) {
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(d, i);
        return tekrarsizYaz(b.sunucu->veri(), kIstekler, i.yol, kimlik, i, QString(),
                            [&] { return is(d, i); });
    });
}

qint64 tam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number())
        return qint64(v.get<double>());
    if (v.is_string()) {
        bool ok = false;
        const qint64 s = QString::fromStdString(v.get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? s : 0;
    }
    return 0;
}

double sayi(const Json &v) {
    if (v.is_number())
        return v.get<double>();
    if (v.is_string()) {
        bool ok = false;
        const double s =
            QString::fromStdString(v.get<std::string>()).trimmed().replace(u',', u'.').toDouble(&ok);
        return ok ? s : 0;
    }
    return 0;
}

QString metin(const Json &v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()).trimmed() : QString();
}

QString kullaniciAdi(const DemoIstek &i) {
    return i.kullanici.is_object() ? metin(i.kullanici.value("name", Json())) : QString();
}

int isGunu(const QDate &bas, const QDate &bit) {
    int n = 0;
    for (QDate g = bas; g <= bit && n < 400; g = g.addDays(1))
        n += g.dayOfWeek() <= 5 ? 1 : 0;
    return n;
}

QString adiyla(const Json &liste, qint64 id) {
    for (const Json &x : liste)
        if (tam(x["id"]) == id)
            return metin(x["ad"]);
    return QString();
}

QString adSoyad(const Json &k) {
    return (metin(k["ad"]) + u' ' + metin(k["soyad"])).trimmed();
}

void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    if (s.ayarlar().personelSayisi > 0) {
        d->personelSayisi = std::clamp(s.ayarlar().personelSayisi, 1, 5000);
        d->kayitSayisi = d->personelSayisi * 20;
    }
    d->eskiSunucu = s.ayarlar().personelEskiSunucu;
    d->eskiZimmet = s.ayarlar().personelEskiZimmet;
    const Baglam b{&s, d};
    kisiYollari(b);
    kayitYollari(b);
    orgYollari(b);
    s.yol(
        "POST", "/_demo/personel",
        [d](const DemoIstek &i) {
            if (i.govdeJson.is_object() && i.govdeJson.contains("eski_sunucu"))
                d->eskiSunucu = i.alan("eski_sunucu") == Json(true);
            if (i.govdeJson.is_object() && i.govdeJson.contains("eski_zimmet"))
                d->eskiZimmet = i.alan("eski_zimmet") == Json(true);
            return zarfBasari({{"eski_sunucu", d->eskiSunucu}, {"eski_zimmet", d->eskiZimmet}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::personel
