// The company's device connections as the stand-in plays them: about 60 of every kind (the app on
// phones and desktops, the browser extension, the printer agent, one kind the client does not
// know), last seen from minutes to months before the stand-in's clock, some expired or revoked.
// The caller's own desktop connection is added for each caller and marked "bu_cihaz"; the server
// refuses to revoke it (403), as it refuses every read and write without the right.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/ayarlar/ayarlar_yetki.h"

#include <QDateTime>

#include <memory>

namespace tarvix::demo::ayarlar {

namespace {

// One instance serves both routes. The rows in "liste" stay as seeded; a revocation only adds a
// key to "kesilen", which liste() lays over the copies it sends.
struct Cihazlar {
    bool hazir = false;
    Json liste = Json::array();
    QList<QString> kesilen; // "kind:id" of revoked connections, also the callers' own
};

const char *const kKullanicilar[][2] = {{"Demo Yönetici", "demo@tarvix.local"},
                                        {"Kasa Görevlisi", "kasa@tarvix.local"},
                                        {"Depo Sorumlusu", "depo@tarvix.local"},
                                        {"Garson Ali", "garson@tarvix.local"},
                                        {"Muhasebe Ayşe", "muhasebe@tarvix.local"}};

// liste() parses this text again to decide who is live, so both must keep the same pattern.
// Fractions of a second are lost.
QString zaman(const QDateTime &simdi, qint64 saniyeOnce) {
    return simdi.addSecs(-saniyeOnce).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Fills the store on the first permitted request and does nothing on later ones, so the times are
// fixed relative to the clock at that moment.
void hazirla(Cihazlar &c) {
    if (c.hazir)
        return;
    c.hazir = true;
    const QDateTime simdi = demoSimdi();
    static const char *const telefonlar[][2] = {{"iPhone 14", "ios"},         {"Galaxy S23", "android"},
                                                {"Redmi Note 12", "android"}, {"Windows PC", "windows"},
                                                {"MacBook Air", "macos"},     {"Ubuntu Masaüstü", "linux"}};
    static const char *const sehirler[] = {"İstanbul", "İzmir", "Ankara", "Iğdır", "Bursa"};
    for (int n = 0; n < 60; ++n) {
        // The kiosk test comes first and takes every tenth row, six of the 60, from the three-way
        // cycle: n = 9 would otherwise be "mobil". Three neighbouring rows share an id (n = 0, 1,
        // 2 all get 1), so an id is unique only together with its kind.
        const char *tur = n % 10 == 9 ? "kiosk" : n % 3 == 0 ? "mobil" : n % 3 == 1 ? "eklenti" : "yazici";
        const auto &k = kKullanicilar[n % 5];
        // Minutes to months ago; the first few within the last ten minutes.
        const qint64 once = n < 6 ? n * 90 : qint64(n) * n * 1800;
        Json j{{"tur", tur},
               {"id", 1 + n / 3},
               {"kullanici", k[0]},
               {"email", k[1]},
               {"last_seen_at", zaman(simdi, once).toStdString()},
               {"last_ip", QStringLiteral("10.0.%1.%2").arg(n % 4).arg(10 + n).toStdString()},
               {"durum", n % 7 == 5    ? "suresi_doldu"
                         : n % 11 == 8 ? "iptal"
                                       : "aktif"},
               {"created_at", zaman(simdi, once + 86400 * 30).toStdString()}};
        const QString sehir = QString::fromUtf8(sehirler[n % 5]);
        // The view compares the characters; == on two plain char pointers would compare addresses.
        if (QByteArrayView(tur) == "mobil") {
            const auto &t = telefonlar[n % 6];
            j["cihaz"] = t[0];
            j["platform"] = t[1];
            j["detay"] = (QStringLiteral("Tarvix ") +
                          (QByteArrayView(t[1]) == "ios" || QByteArrayView(t[1]) == "android"
                               ? QStringLiteral("mobil 3.%1").arg(n % 9)
                               : QStringLiteral("masaüstü 2.%1").arg(n % 7)) +
                          QStringLiteral(" · ") + sehir)
                             .toStdString();
        } else if (QByteArrayView(tur) == "eklenti") {
            j["cihaz"] = "Chrome";
            j["detay"] = (QStringLiteral("Eklenti 1.%1 · ").arg(n % 5) + sehir).toStdString();
        } else if (QByteArrayView(tur) == "yazici") {
            j["cihaz"] = QStringLiteral("Depo Yazıcısı %1").arg(1 + n % 4).toStdString();
            j["detay"] = (QStringLiteral("Zebra ZD420 · ") + sehir + QStringLiteral(" şubesi")).toStdString();
        } else {
            // This kind gets neither "detay" nor "platform", so a client has to cope with both
            // keys missing.
            j["cihaz"] = "Mağaza kiosku";
        }
        c.liste.push_back(std::move(j));
    }
}

qint64 arayan(const DemoIstek &i) {
    return i.kullanici.is_object() ? i.kullanici.value("id", qint64(0)) : 0;
}

// The caller's own desktop connection: kind "mobil", id 9000 + the caller's id.
Json buCihaz(const DemoIstek &i) {
    // Seeded ids end at 20 (1 + 59 / 3), so 9000 and up cannot meet a seeded "mobil" row. Caller 1
    // gets the key "mobil:9001".
    const qint64 id = 9000 + arayan(i);
    return Json{{"tur", "mobil"},
                {"id", id},
                {"cihaz", "Bu bilgisayar"},
                {"platform", "linux"},
                {"detay", "Tarvix masaüstü · bu oturum"},
                {"durum", "aktif"},
                {"last_seen_at", demoSimdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()},
                {"last_ip", "127.0.0.1"},
                {"kullanici", i.kullanici.value("name", "")},
                {"email", i.kullanici.value("email", "")},
                {"bu_cihaz", true}};
}

// Builds the identity used for revoking, such as "yazici:1". The kind must be in it because ids
// repeat across kinds.
QString anahtar(const Json &j) {
    return QString::fromStdString(j.value("tur", "")) + u':' + QString::number(j.value("id", qint64(0)));
}

// Puts the caller's own connection first, then copies of the seeded rows with the revocations
// applied, and counts the live ones by kind.
Json liste(Cihazlar &c, const DemoIstek &i) {
    Json l = Json::array({buCihaz(i)});
    for (Json j : c.liste) {
        // Revoking overrides whatever state the row was seeded with. Only these rows carry
        // "revoked_at"; those seeded as "iptal" do not.
        if (c.kesilen.contains(anahtar(j)))
            j["durum"] = "iptal", j["revoked_at"] = "2026-01-01 00:00:00";
        l.push_back(std::move(j));
    }
    Json sayilar = Json::object();
    const QDateTime sinir = demoSimdi().addSecs(-600);
    // Counting runs over the finished copies, so a revoked connection drops out at once. With the
    // clock as at seeding, a caller sees mobil 3 (own, n = 0 and 3), eklenti 2, yazici 1 (n = 5 is
    // recent but expired) and kiosk 0.
    for (const Json &j : l) {
        const std::string tur = j.value("tur", "");
        // Sets a zero first, so a kind with no live connection still appears in the counts.
        if (!sayilar.contains(tur))
            sayilar[tur] = 0;
        const QDateTime son = QDateTime::fromString(QString::fromStdString(j.value("last_seen_at", "")),
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (j.value("durum", "") == "aktif" && son.isValid() && son >= sinir)
            sayilar[tur] = sayilar[tur].get<int>() + 1;
    }
    return Json{{"baglantilar", l},
                {"aktif_sayilar", sayilar},
                {"turler", Json::array({Json{{"kod", "mobil"}, {"ad", "Tarvix Uygulaması"}},
                                        Json{{"kod", "eklenti"}, {"ad", "Chrome Eklentisi"}},
                                        Json{{"kod", "yazici"}, {"ad", "Yazıcı Ajanı"}}})}};
}

} // namespace

// Both handlers hold the same shared store, so it lives as long as they do and one caller's
// revocation shows up for every other caller.
void cihazYollari(DemoSunucu &s) {
    auto c = std::make_shared<Cihazlar>();
    s.yol("GET", "/settings/devices", [c](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        hazirla(*c);
        return zarfBasari(liste(*c, i));
    });
    s.yol("POST", "/settings/devices/revoke", [c](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        // A revoke may arrive before any listing; without seeding here, every id would be unknown.
        hazirla(*c);
        const Json turJ = i.alan("tur");
        const QString tur = turJ.is_string() ? QString::fromStdString(turJ.get<std::string>()) : QString();
        // The id is read from text only: "4" gives 4, while anything else that does not parse
        // gives 0, which no seeded row has.
        const qint64 id =
            QString::fromStdString(i.alan("id").is_string() ? i.alan("id").get<std::string>() : std::string())
                .toLongLong();
        const QString a = tur + u':' + QString::number(id);
        // Has to come before the search: the own connection is not in the stored list and would
        // get 404 instead of 403.
        if (a == anahtar(buCihaz(i)))
            return zarfHata(403, QStringLiteral("Bu oturumun bağlantısı kesilemez; çıkış yapın."));
        bool var = false;
        for (const Json &j : c->liste)
            var = var || anahtar(j) == a;
        if (!var)
            return zarfHata(404, QStringLiteral("Bağlantı bulunamadı."));
        // Revoking the same connection twice succeeds both times but stores the key once.
        if (!c->kesilen.contains(a))
            c->kesilen.append(a);
        return zarfBasari(nullptr, QStringLiteral("Bağlantı kesildi."));
    });
}

} // namespace tarvix::demo::ayarlar
