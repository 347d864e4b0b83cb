// The settings endpoints of the server, as the stand-in plays them:
//  - "/settings/company": the company view (the profile made from veri/firma.json, the saved logo's
//    address, "duzenleyebilir", the countries and the logo rule) and its save, a multipart form of
//    the 21 fields, "logo" (an address the server downloads), "logo_remove" and a "logo_file"
//    part. The address is taken only for http(s) to a public host: loopback, private, link-local
//    and local names are refused with 422 "alan": "logo" (the real server must also check where
//    the name resolves before it downloads). A picked file is kept as bytes and served back at
//    GET "/ayarlar/logo". The fields the server checks answer 422 with "data"."alan".
//  - "/ayar-durum/e-fatura" (five integrators: one default, one with an error, one not set up,
//    one coming soon), its POST ".../varsayilan" {"entegrator"}, and "/ayar-durum/e-ticaret" (the
//    web site, and the sales channels as the channel table holds them, demo_kanallar.h: connected
//    ones active, passive ones passive, the others not set up; then the shipping connection). The
//    e-invoice status is read with the settings right or "invoices.view", the web store's with it,
//    "ecommerce.view" or "marketplace.view" (the sidebar leads a channel that is not connected
//    there).
// Rights: the owner holds all; anyone else needs "settings.manage_users" (demoYetkili), else every
// "/settings/" read and write and the default integrator's write answer 403 "yetki_yok" naming
// the right. Every write is carried out once per "X-Istek-Kimligi" (the same id answers its first
// result; another body under it gets 409). GET "/_demo/ayarlar/kayitlar" counts the company
// saves carried out, for tests. The users' endpoints are in ayarlar_kullanicilar.cpp.
#include "demo_sunucu/moduller/ayarlar/ayarlar_yetki.h"
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/demo_veri.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QUrl>

#include <functional>
#include <memory>

namespace tarvix::demo::ayarlar {

namespace {

const char *const kYetki = "settings.manage_users";
constexpr qint64 kLogoEnFazla = 2097152;

const TekrarKurali kIstekler{.belge = QStringLiteral("ayarlar/istekler"),
                             .alan = "",
                             .cakismaKodu = QStringLiteral("istek_kimligi_cakisma"),
                             .cakismaMesaji =
                                 QStringLiteral("Bu istek kimliği başka bir içerikle kullanılmış."),
                             .govdeyleKarsilastir = true,
                             .tekrarIsaretle = false};

const char *const kAlanlar[] = {"name",
                                "tax_number",
                                "tax_office",
                                "email",
                                "phone",
                                "website",
                                "address",
                                "city",
                                "country",
                                "kep_address",
                                "mersis_no",
                                "trade_registry_no",
                                "district",
                                "postal_code",
                                "authorized_name",
                                "authorized_title",
                                "authorized_email",
                                "authorized_phone",
                                "accounting_email",
                                "support_email",
                                "invoice_notes"};

struct Durum {
    DemoSunucu *sunucu = nullptr;
    Json profil;
    bool hazir = false;
    QByteArray logo;
    QByteArray logoTuru;
    QString logoAdresi; // an address given instead of a file
    int logoSurumu = 0;
    int kayitSayisi = 0;
    QString varsayilan;
};

using D = std::shared_ptr<Durum>;

DemoYanit alanHatasi(const char *alan, const QString &mesaj) {
    return zarfHata(422, mesaj, Json{{"data", {{"alan", alan}}}});
}

QString metin(const Json &j, const char *a) {
    const Json v = j.value(a, Json());
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

void hazirla(Durum &d) {
    if (d.hazir)
        return;
    d.hazir = true;
    const Json &f = d.sunucu->veri().belge(QStringLiteral("firma"));
    const std::pair<const char *, const char *> eslesme[] = {{"name", "unvan"},
                                                             {"tax_number", "vergi_no"},
                                                             {"tax_office", "vergi_dairesi"},
                                                             {"email", "eposta"},
                                                             {"phone", "telefon"},
                                                             {"website", "web"},
                                                             {"address", "adres"},
                                                             {"city", "il"},
                                                             {"mersis_no", "mersis_no"},
                                                             {"district", "ilce"},
                                                             {"postal_code", "posta_kodu"}};
    d.profil = Json{{"company_id", f.value("id", 1)}, {"company_uid", "anadolu-gida-7f3a"}, {"logo", ""}};
    for (const char *a : kAlanlar)
        d.profil[a] = "";
    for (const auto &[hedef, kaynak] : eslesme)
        d.profil[hedef] = metin(f, kaynak).toStdString();
    d.profil["country"] = "TR";
    d.profil["authorized_name"] = "Ayşe Yılmaz";
    d.profil["authorized_title"] = "Genel Müdür";
    for (const Json &e :
         d.sunucu->veri().belge(QStringLiteral("ayarlar/durum")).value("entegratorler", Json::array()))
        if (e.value("varsayilan", false))
            d.varsayilan = QString::fromStdString(e.value("anahtar", std::string()));
}

QString logoAdresi(const Durum &d, const DemoIstek &i) {
    if (!d.logoAdresi.isEmpty())
        return d.logoAdresi;
    if (d.logo.isEmpty())
        return {};
    const QString host = QString::fromLatin1(i.baslik("Host"));
    return QStringLiteral("http://") + host + QStringLiteral("/api/mobile/ayarlar/logo?v=") +
           QString::number(d.logoSurumu);
}

Json gorunum(Durum &d, const DemoIstek &i) {
    hazirla(d);
    const Json &belge = d.sunucu->veri().belge(QStringLiteral("ayarlar/durum"));
    return Json{
        {"profil", d.profil},
        {"logo_url", logoAdresi(d, i).toStdString()},
        {"duzenleyebilir", yetkili(i)},
        {"ulkeler", belge.value("ulkeler", Json::array())},
        {"logo_kurali", {{"en_fazla_bayt", kLogoEnFazla}, {"dosya", {"png", "jpg", "jpeg", "webp"}}}}};
}

// Whether the server may download from that host: none of this machine, of a private network or
// of a link, by address or by a name that stays local.
bool genelAdres(const QUrl &u) {
    const QString host = u.host().toLower();
    if (host.isEmpty())
        return false;
    QHostAddress a;
    if (!a.setAddress(host))
        return host != u"localhost" && !host.endsWith(QStringLiteral(".localhost")) &&
               !host.endsWith(QStringLiteral(".local")) && !host.endsWith(QStringLiteral(".internal")) &&
               host.contains(u'.');
    if (a.isLoopback() || a.isLinkLocal() || a.isNull() || a.isBroadcast() || a.isMulticast() ||
        a.isUniqueLocalUnicast() || a.isSiteLocal())
        return false;
    for (const char *ag :
         {"0.0.0.0/8", "10.0.0.0/8", "100.64.0.0/10", "172.16.0.0/12", "192.168.0.0/16", "169.254.0.0/16",
          "::ffff:127.0.0.0/104", "::ffff:10.0.0.0/104", "::ffff:192.168.0.0/112", "::ffff:169.254.0.0/112"})
        if (a.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(ag))))
            return false;
    return a != QHostAddress(QHostAddress::AnyIPv6);
}

DemoYanit firmaKaydet(Durum &d, const DemoIstek &i) {
    hazirla(d);
    const std::optional<QList<DemoParca>> parcalar = cokParca(i);
    if (!parcalar)
        return zarfHata(400, QStringLiteral("Form verisi okunamadı."));
    QHash<QString, QString> alanlar;
    const DemoParca *dosya = nullptr;
    for (const DemoParca &p : *parcalar) {
        if (p.dosyaAdi) {
            if (p.ad == u"logo_file")
                dosya = &p;
            continue;
        }
        alanlar.insert(p.ad, QString::fromUtf8(p.veri).trimmed());
    }
    const QString ad = alanlar.value(QStringLiteral("name"));
    if (ad.isEmpty())
        return alanHatasi("name", QStringLiteral("Firma ünvanı zorunludur."));
    static const QRegularExpression vergi(QStringLiteral("^[0-9]{10,11}$"));
    const QString vergiNo = alanlar.value(QStringLiteral("tax_number"));
    if (!vergiNo.isEmpty() && !vergi.match(vergiNo).hasMatch())
        return alanHatasi("tax_number", QStringLiteral("Vergi numarası 10 ya da 11 haneli olmalıdır."));
    static const QRegularExpression eposta(QStringLiteral("^[^\\s@]+@[^\\s@]+\\.[^\\s@]+$"));
    for (const char *a : {"email", "authorized_email", "accounting_email", "support_email"}) {
        const QString v = alanlar.value(QString::fromLatin1(a));
        if (!v.isEmpty() && !eposta.match(v).hasMatch())
            return alanHatasi(a, QStringLiteral("Geçerli bir e-posta adresi girin."));
    }
    const QString adres = alanlar.value(QStringLiteral("logo"));
    if (!dosya && !adres.isEmpty()) {
        const QUrl u(adres, QUrl::StrictMode);
        const QString sema = u.scheme().toLower();
        if (!u.isValid() || (sema != u"http" && sema != u"https") || !u.userInfo().isEmpty() ||
            !genelAdres(u))
            return alanHatasi("logo",
                              QStringLiteral("Logo adresi kabul edilmedi: yalnız herkese açık http(s) "
                                             "adreslerinden logo indirilebilir."));
    }
    if (dosya) {
        if (dosya->veri.isEmpty() || dosya->veri.size() > kLogoEnFazla)
            return alanHatasi("logo", QStringLiteral("Logo dosyası en fazla 2MB olabilir."));
        const QByteArray tur = resimTuru(dosya->veri);
        if (tur.isEmpty() || tur == "image/gif")
            return alanHatasi("logo",
                              QStringLiteral("Sadece PNG, JPG, JPEG veya WEBP logo yükleyebilirsiniz."));
        d.logo = dosya->veri;
        d.logoTuru = tur;
        d.logoAdresi.clear();
        ++d.logoSurumu;
        d.profil["logo"] = ("logo-" + QString::number(d.logoSurumu) + ".img").toStdString();
    } else if (alanlar.value(QStringLiteral("logo_remove")) == u"1") {
        d.logo.clear();
        d.logoAdresi.clear();
        d.profil["logo"] = "";
    } else if (!adres.isEmpty()) {
        // The real server downloads it; the stand-in shows the address as it came.
        d.logo.clear();
        d.logoAdresi = adres;
        d.profil["logo"] = adres.toStdString();
    }
    for (const char *a : kAlanlar)
        d.profil[a] = alanlar.value(QString::fromLatin1(a)).toStdString();
    ++d.kayitSayisi;
    return zarfBasari(gorunum(d, i), QStringLiteral("Firma bilgileri güncellendi."));
}

Json entegratorler(const Durum &d) {
    Json liste =
        d.sunucu->veri().belge(QStringLiteral("ayarlar/durum")).value("entegratorler", Json::array());
    for (Json &e : liste)
        e["varsayilan"] = QString::fromStdString(e.value("anahtar", std::string())) == d.varsayilan;
    return liste;
}

DemoYanit varsayilanYap(Durum &d, const DemoIstek &i) {
    hazirla(d);
    const QString anahtar = QString::fromStdString(
        i.alan("entegrator").is_string() ? i.alan("entegrator").get<std::string>() : std::string());
    for (const Json &e : entegratorler(d)) {
        if (QString::fromStdString(e.value("anahtar", std::string())) != anahtar)
            continue;
        if (!e.value("kurulu", false) || e.value("yakinda", false))
            return zarfHata(422, QStringLiteral("Bu entegratör kurulu değil."));
        d.varsayilan = anahtar;
        return zarfBasari(Json{{"varsayilan", anahtar.toStdString()}},
                          QString::fromStdString(e.value("ad", std::string())) +
                              QStringLiteral(" varsayılan entegratör yapıldı."));
    }
    return zarfHata(404, QStringLiteral("Entegratör bulunamadı."));
}

using Is = std::function<DemoYanit(Durum &, const DemoIstek &)>;

DemoIsleyici okuma(D d, Is is) {
    return [d, is](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        return is(*d, i);
    };
}

DemoIsleyici yazma(D d, const QString &tur, Is is) {
    return [d, tur, is](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (kimlik.isEmpty())
            return is(*d, i);
        const DemoIstek k = tekrarKarsilastirmasi(i);
        return tekrarsizYaz(d->sunucu->veri(), kIstekler, tur, kimlik, k, QString(),
                            [&] { return is(*d, i); });
    };
}

} // namespace

DemoYanit tekrarsiz(DemoSunucu &s, const DemoIstek &i, const QString &tur,
                    const std::function<DemoYanit()> &is) {
    const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
    if (kimlik.isEmpty())
        return is();
    // The raw body too: repeated keys ("permission_ids[]") keep only their last value as fields.
    DemoIstek k = i;
    if (k.govdeJson.is_object())
        k.govdeJson["_govde"] = i.govde.toStdString();
    return tekrarsizYaz(s.veri(), kIstekler, tur, kimlik, k, QString(), is);
}

bool sahip(const DemoIstek &i) {
    return i.kullanici.is_object() && i.kullanici.value("access", Json::object()).value("is_owner", false);
}

bool yetkili(const DemoIstek &i) {
    return sahip(i) || demoYetkili(i, kYetki);
}

DemoYanit yetkiYok() {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."),
                    Json{{"code", "yetki_yok"}, {"data", {{"yetki", kYetki}}}});
}

// The channels of the table (the web store's own site apart) as the status page lists them, the
// connections the table does not hold (shipping) after them; a connected channel was last tested
// this morning, a passive one on the day it was turned off.
Json eticaretDurumu(DemoSunucu &s) {
    Json durum = s.veri().belge(QStringLiteral("ayarlar/durum")).value("eticaret", Json::object());
    Json kanallar = Json::array();
    const QDate bugun = demoBugun();
    for (const DemoKanal &k : demoKanallar(s.veri())) {
        if (k.kod == u"web")
            continue;
        QString test;
        if (k.bagli())
            test = bugun.toString(Qt::ISODate) + QStringLiteral(" 08:15");
        else if (k.durum == DemoKanalDurumu::Pasif)
            test = bugun.addDays(-k.pasifGun).toString(Qt::ISODate);
        kanallar.push_back(
            {{"ad", std8(k.ad)}, {"aktif", k.bagli()}, {"kurulu", k.kurulu()}, {"son_test", std8(test)}});
    }
    for (const Json &k : durum.value("kanallar", Json::array()))
        kanallar.push_back(k);
    durum["kanallar"] = std::move(kanallar);
    return durum;
}

bool okuyabilir(const DemoIstek &i, const char *hak) {
    return yetkili(i) || demoYetkili(i, hak);
}

void kaydet(DemoSunucu &s) {
    kullaniciYollari(s);
    cihazYollari(s);
    webServisYollari(s);
    disErisimYollari(s);
    auto d = std::make_shared<Durum>();
    d->sunucu = &s;
    s.yol("GET", "/settings/company",
          okuma(d, [](Durum &dd, const DemoIstek &i) { return zarfBasari(gorunum(dd, i)); }));
    s.yol("POST", "/settings/company", yazma(d, QStringLiteral("firma"), firmaKaydet));
    s.yol("GET", "/ayarlar/logo", [d](const DemoIstek &) {
        if (d->logo.isEmpty())
            return zarfHata(404, QStringLiteral("Logo yok."));
        return DemoYanit::ham(d->logo, d->logoTuru);
    });
    s.yol("GET", "/ayar-durum/e-fatura", [d](const DemoIstek &i) {
        if (!okuyabilir(i, "invoices.view"))
            return yetkiYok();
        hazirla(*d);
        return zarfBasari(Json{{"kartlar", entegratorler(*d)}, {"yazabilir", yetkili(i)}});
    });
    s.yol("POST", "/ayar-durum/e-fatura/varsayilan", yazma(d, QStringLiteral("varsayilan"), varsayilanYap));
    s.yol("GET", "/ayar-durum/e-ticaret", [d](const DemoIstek &i) {
        if (!okuyabilir(i, "ecommerce.view") && !demoYetkili(i, "marketplace.view"))
            return yetkiYok();
        return zarfBasari(eticaretDurumu(*d->sunucu));
    });
    s.yol("GET", "/_demo/ayarlar/kayitlar", [d](const DemoIstek &) {
        return zarfBasari(Json{{"firma_kaydi", d->kayitSayisi}});
    });
}

} // namespace tarvix::demo::ayarlar
