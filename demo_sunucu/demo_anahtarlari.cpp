/*
 * Keeps the switches that make the server answer late, with an error or not at all, and turns them
 * to and from JSON. guncelle reads an update into a copy, with small readers checking the values,
 * and replaces the live switches only once the whole body has passed. For a request's path, uygula
 * asks the switches in turn whether they cover it, spends their counts and gathers the answers
 * into one decision. A value of 0 means off, and a switch whose count runs out falls back to that
 * state.
 */
#include "demo_sunucu/demo_anahtarlari.h"

#include <array>

namespace tarvix::demo {

namespace {

enum class Tur { Sure, HataDurumu, SunucuHatasi, Bayrak };

bool basarisiz(QString *hata, const QString &metin) {
    if (hata)
        *hata = metin;
    return false;
}

// Tested before each get<qint64>(), which throws on a string or an object; 3.0 fails too, as JSON
// holds it as a float.
bool tamsayiMi(const Json &deger) {
    return deger.is_number_integer();
}

// The switch's value from JSON, checked for its kind.
bool degerOku(Tur tur, const std::string &ad, const Json &j, int &deger, QString *hata) {
    const QString qad = QString::fromStdString(ad);
    // Null means off for each kind, so it is taken before the kind is checked.
    if (j.is_null()) {
        deger = 0;
        return true;
    }
    switch (tur) {
    case Tur::Bayrak:
        if (!j.is_boolean())
            return basarisiz(hata, QStringLiteral("%1 true ya da false olmalı.").arg(qad));
        deger = j.get<bool>() ? 1 : 0;
        return true;
    case Tur::Sure:
        if (!tamsayiMi(j) || j.get<qint64>() < 0 || j.get<qint64>() > DemoAnahtarlari::kEnUzunGecikmeMs)
            return basarisiz(hata, QStringLiteral("%1 0 ile %2 arasında bir tamsayı olmalı.")
                                       .arg(qad)
                                       .arg(DemoAnahtarlari::kEnUzunGecikmeMs));
        deger = int(j.get<qint64>());
        return true;
    case Tur::SunucuHatasi:
        if (!tamsayiMi(j) || (j.get<qint64>() != 0 && (j.get<qint64>() < 500 || j.get<qint64>() > 599)))
            return basarisiz(hata, QStringLiteral("%1 0 ya da 500 ile 599 arasında olmalı.").arg(qad));
        deger = int(j.get<qint64>());
        return true;
    case Tur::HataDurumu:
        // 404 passes here but not under SunucuHatasi, whose range starts at 500; 0 passes both, as
        // off.
        if (!tamsayiMi(j) || (j.get<qint64>() != 0 && (j.get<qint64>() < 400 || j.get<qint64>() > 599)))
            return basarisiz(hata, QStringLiteral("%1 0 ya da 400 ile 599 arasında olmalı.").arg(qad));
        deger = int(j.get<qint64>());
        return true;
    }
    return false;
}

bool onekOku(const Json &j, QString &onek, QString *hata) {
    if (j.is_null()) {
        onek.clear();
        return true;
    }
    if (!j.is_string())
        return basarisiz(hata, QStringLiteral("yol_oneki bir metin olmalı."));
    onek = DemoAnahtarlari::onekiDuzenle(jsonMetni(j));
    return true;
}

// Null leaves no count, which is not the same as 0: without a count the switch never runs out,
// while guncelle turns a switch with a count of 0 off.
bool kalanOku(const Json &j, std::optional<int> &kalan, QString *hata) {
    if (j.is_null()) {
        kalan.reset();
        return true;
    }
    if (!tamsayiMi(j) || j.get<qint64>() < 0 || j.get<qint64>() > 1000000)
        return basarisiz(hata, QStringLiteral("kalan 0 ya da pozitif bir tamsayı olmalı."));
    kalan = int(j.get<qint64>());
    return true;
}

Json anahtarJson(const DemoAnahtari &a, bool bayrak) {
    Json j = Json::object();
    j["deger"] = bayrak ? Json(a.acik()) : Json(a.deger);
    j["yol_oneki"] = a.yolOneki.isEmpty() ? Json(nullptr) : Json(std8(a.yolOneki));
    j["kalan"] = a.kalan ? Json(*a.kalan) : Json(nullptr);
    return j;
}

} // namespace

bool DemoAnahtari::uyar(const QString &yol) const {
    if (!acik() || (kalan && *kalan <= 0))
        return false;
    return yolOneki.isEmpty() || yol == yolOneki || yol.startsWith(yolOneki + QLatin1Char('/'));
}

bool DemoAnahtari::tuket(const QString &yol) {
    if (!uyar(yol))
        return false;
    // With kalan 2 the first request leaves 1 and the second reaches 0, which clears the value and
    // the prefix as well; that second request still counts as covered.
    if (kalan && --*kalan <= 0)
        *this = DemoAnahtari();
    return true;
}

DemoAnahtarlari::DemoAnahtarlari() = default;
DemoAnahtarlari::DemoAnahtarlari(const DemoAnahtarlari &) = default;
DemoAnahtarlari::DemoAnahtarlari(DemoAnahtarlari &&) noexcept = default;
DemoAnahtarlari &DemoAnahtarlari::operator=(const DemoAnahtarlari &) = default;
DemoAnahtarlari &DemoAnahtarlari::operator=(DemoAnahtarlari &&) noexcept = default;
DemoAnahtarlari::~DemoAnahtarlari() = default;

AnahtarKarari DemoAnahtarlari::uygula(const QString &yol) {
    AnahtarKarari karar;
    // Read before tuket, which sets deger to 0 on the last counted request; read afterwards, that
    // request would get a delay of 0.
    const int gecikmeMs = gecikme.deger;
    const int hataDurumu = hata.deger;
    if (gecikme.tuket(yol))
        karar.gecikmeMs = gecikmeMs;
    if (hata.tuket(yol))
        karar.hataDurumu = hataDurumu;
    karar.dusur = yazVeDusur.tuket(yol);
    const int yazVeHataDurumu = yazVeHata.deger;
    if (yazVeHata.tuket(yol))
        karar.yazVeHataDurumu = yazVeHataDurumu;
    karar.yarimKes = yazVeYarimKes.tuket(yol);
    karar.bozukGovde = yazVeBozukGovde.tuket(yol);
    karar.etiketle = etiketliMetin.tuket(yol);
    return karar;
}

Json DemoAnahtarlari::json() const {
    Json j = Json::object();
    j["gecikme_ms"] = anahtarJson(gecikme, false);
    j["hata_durumu"] = anahtarJson(hata, false);
    j["yaz_ve_dusur"] = anahtarJson(yazVeDusur, true);
    j["yaz_ve_hata"] = anahtarJson(yazVeHata, false);
    j["yaz_ve_yarim_kes"] = anahtarJson(yazVeYarimKes, true);
    j["yaz_ve_bozuk_govde"] = anahtarJson(yazVeBozukGovde, true);
    j["etiketli_metin"] = anahtarJson(etiketliMetin, true);
    return j;
}

QString DemoAnahtarlari::onekiDuzenle(const QString &onek) {
    QString sonuc = onek.trimmed();
    const QString api = QStringLiteral("/api/mobile");
    // Compared with the slash so that "/api/mobiles" keeps its start; "/api/mobile" alone becomes
    // empty and so covers every path.
    if (sonuc == api || sonuc.startsWith(api + QLatin1Char('/')))
        sonuc = sonuc.mid(api.size());
    // uyar adds its own slash after the prefix, so a kept "/kasa/" would look for "/kasa//" and
    // miss "/kasa/7".
    while (sonuc.endsWith(QLatin1Char('/')))
        sonuc.chop(1);
    if (!sonuc.isEmpty() && !sonuc.startsWith(QLatin1Char('/')))
        sonuc.prepend(QLatin1Char('/'));
    return sonuc;
}

bool DemoAnahtarlari::guncelle(const Json &govde, QString *hataMetni) {
    if (!govde.is_object())
        return basarisiz(hataMetni, QStringLiteral("Gövde bir JSON nesnesi olmalı."));

    DemoAnahtarlari yeni = *this;
    // Done before the switches are read, so {"sifirla": true, "gecikme_ms": 500} ends with only
    // the delay on.
    if (govde.contains("sifirla")) {
        if (!govde["sifirla"].is_boolean())
            return basarisiz(hataMetni, QStringLiteral("sifirla true ya da false olmalı."));
        if (govde["sifirla"].get<bool>())
            yeni.sifirla();
    }

    QString ortakOnek;
    std::optional<int> ortakKalan;
    if (govde.contains("yol_oneki") && !onekOku(govde["yol_oneki"], ortakOnek, hataMetni))
        return false;
    if (govde.contains("kalan") && !kalanOku(govde["kalan"], ortakKalan, hataMetni))
        return false;

    struct Tanim {
        const char *ad;
        Tur tur;
        DemoAnahtari *hedef;
    };
    // The pointers lead into yeni, so filling a target changes the copy, and the live switches
    // stay as they are until the final assignment.
    const std::array<Tanim, 7> tanimlar{{{"gecikme_ms", Tur::Sure, &yeni.gecikme},
                                         {"hata_durumu", Tur::HataDurumu, &yeni.hata},
                                         {"yaz_ve_dusur", Tur::Bayrak, &yeni.yazVeDusur},
                                         {"yaz_ve_hata", Tur::SunucuHatasi, &yeni.yazVeHata},
                                         {"yaz_ve_yarim_kes", Tur::Bayrak, &yeni.yazVeYarimKes},
                                         {"yaz_ve_bozuk_govde", Tur::Bayrak, &yeni.yazVeBozukGovde},
                                         {"etiketli_metin", Tur::Bayrak, &yeni.etiketliMetin}}};

    int anahtarSayisi = 0;
    for (const auto &[ad, deger] : govde.items()) {
        if (ad == "sifirla" || ad == "yol_oneki" || ad == "kalan")
            continue;
        // ad is a structured binding, which a lambda cannot capture by its plain name before
        // C++20, hence [&ad = ad].
        const auto tanim =
            std::find_if(tanimlar.begin(), tanimlar.end(), [&ad = ad](const Tanim &t) { return ad == t.ad; });
        if (tanim == tanimlar.end())
            return basarisiz(hataMetni,
                             QStringLiteral("Bilinmeyen ayar: %1").arg(QString::fromStdString(ad)));
        ++anahtarSayisi;

        // Starts from a fresh switch, not the current one, so limits from an earlier update do not
        // linger.
        DemoAnahtari anahtar;
        anahtar.yolOneki = ortakOnek;
        anahtar.kalan = ortakKalan;
        Json degerJson = deger;
        if (deger.is_object()) {
            // A yol_oneki or kalan that reads well fails its own condition and falls through to
            // the last test, which lets both names pass. Either one replaces the shared limit, and
            // null there removes it.
            for (const auto &[altAd, altDeger] : deger.items()) {
                if (altAd == "deger")
                    degerJson = altDeger;
                else if (altAd == "yol_oneki" && !onekOku(altDeger, anahtar.yolOneki, hataMetni))
                    return false;
                else if (altAd == "kalan" && !kalanOku(altDeger, anahtar.kalan, hataMetni))
                    return false;
                else if (altAd != "yol_oneki" && altAd != "kalan")
                    return basarisiz(hataMetni,
                                     QStringLiteral("Bilinmeyen ayar: %1.%2")
                                         .arg(QString::fromStdString(ad), QString::fromStdString(altAd)));
            }
            // Without "deger", degerJson would still hold the whole object; null turns the switch
            // off instead.
            if (!deger.contains("deger"))
                degerJson = nullptr;
        }
        if (!degerOku(tanim->tur, ad, degerJson, anahtar.deger, hataMetni))
            return false;
        // A switch that is off keeps no limits: 503 with a kalan of 0 is stored as a default
        // switch, and json() then shows null for both limits.
        if (!anahtar.acik() || (anahtar.kalan && *anahtar.kalan == 0))
            anahtar = DemoAnahtari();
        *tanim->hedef = anahtar;
    }
    // {"sifirla": true, "kalan": 3} is refused here, and the reset is dropped along with the copy.
    if (anahtarSayisi == 0 && (govde.contains("yol_oneki") || govde.contains("kalan")))
        return basarisiz(hataMetni, QStringLiteral("yol_oneki ve kalan bir anahtarla birlikte verilir."));

    *this = yeni;
    return true;
}

} // namespace tarvix::demo
