// The company's users as the stand-in plays them: made once from the demo company's sign-in
// records (the owner, the administrators, staff in every status, some passive or suspended), each
// with a group, a department, a user id and a last sign-in spread back from the stand-in's clock.
// The server's rules are kept even when a client skips its own gates: every read and write needs
// the right; the owner is never deactivated nor removed; nobody deactivates or removes their own
// account; only the owner sets the owner's password, and then with the right current one. The
// eight groups (the first two the system's, never deleted) count their users from the list;
// deleting a group leaves its users without one.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_veri.h"
#include "demo_sunucu/moduller/ayarlar/ayarlar_yetki.h"

#include <QDateTime>

#include <memory>

namespace tarvix::demo::ayarlar {

namespace {

struct AdliKimlik {
    qint64 id;
    const char *ad;
};

const AdliKimlik kGruplar[] = {{1, "Yönetici"}, {2, "Muhasebe"},         {3, "Satış"},  {4, "Depo"},
                               {5, "Kasa"},     {6, "İnsan Kaynakları"}, {7, "Üretim"}, {8, "İzleyici"}};
const AdliKimlik kDepartmanlar[] = {
    {1, "Yönetim"}, {2, "Finans"}, {3, "Satış"}, {4, "Lojistik"}, {5, "Üretim"}};

struct Kullanicilar {
    DemoSunucu *sunucu = nullptr;
    bool hazir = false;
    Json liste = Json::array();
    QList<qint64> silinenGruplar;
};

// The first two groups are the system's: they keep their names and cannot be deleted.
bool sistemGrubu(qint64 id) {
    return id <= 2;
}

const char *const kGrupAciklamalari[] = {
    "Tüm yetkiler",   "Muhasebe ve finans işleri", "Teklif ve sipariş", "Stok ve sevkiyat",
    "Kasa satışları", "Personel işleri",           "Üretim planlama",   "Yalnız görüntüleme"};

using K = std::shared_ptr<Kullanicilar>;

QString alanMetni(const Json &j, const char *a) {
    const Json v = j.value(a, Json());
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

qint64 kimlikOku(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed().toLongLong();
    return 0;
}

qint64 benimKimligim(const DemoIstek &i) {
    return i.kullanici.is_object() ? kimlikOku(i.kullanici.value("id", Json())) : 0;
}

void listeyiHazirla(Kullanicilar &k) {
    if (k.hazir)
        return;
    k.hazir = true;
    const QDateTime simdi = demoSimdi();
    int n = 0;
    for (const Json &u : k.sunucu->veri().belge(QStringLiteral("kullanicilar"))) {
        if (u.value("company_id", 0) != 1)
            continue;
        const QString ad = alanMetni(u, "name");
        const qsizetype bosluk = ad.lastIndexOf(u' ');
        const bool sahipMi = u.value("access", Json::object()).value("is_owner", false);
        const AdliKimlik &g = kGruplar[n % 8];
        const AdliKimlik &dp = kDepartmanlar[n % 5];
        Json j{{"id", u.value("id", 0)},
               {"first_name", (bosluk > 0 ? ad.left(bosluk) : ad).toStdString()},
               {"last_name", (bosluk > 0 ? ad.mid(bosluk + 1) : QString()).toStdString()},
               {"email", alanMetni(u, "email").toStdString()},
               {"status", sahipMi || n % 9 != 4 ? (n % 13 == 7 ? "suspended" : "active") : "inactive"},
               {"user_login_id", QStringLiteral("U%1").arg(1000 + n).toStdString()},
               {"employee_no", n % 3 == 0 ? QStringLiteral("P-%1").arg(200 + n).toStdString() : ""},
               {"is_owner", sahipMi}};
        if (n % 11 != 10) {
            j["role_id"] = g.id;
            j["role_name"] = g.ad;
        }
        if (n % 7 != 6) {
            j["department_id"] = dp.id;
            j["department_name"] = dp.ad;
        }
        // Minutes to months ago; a few never signed in.
        j["last_login_at"] = n % 10 == 9 ? std::string()
                                         : simdi.addSecs(-qint64(n) * n * 3607)
                                               .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                               .toStdString();
        k.liste.push_back(std::move(j));
        ++n;
    }
}

Json *bul(Kullanicilar &k, qint64 id) {
    for (Json &u : k.liste)
        if (kimlikOku(u.value("id", Json())) == id)
            return &u;
    return nullptr;
}

DemoYanit reddet(const QString &mesaj) {
    return zarfHata(403, mesaj, Json{{"code", "yasak"}});
}

using KullaniciIsi = std::function<DemoYanit(Kullanicilar &, const DemoIstek &, Json &)>;

// A write on one user named by "id": the right first, then the user must exist.
DemoIsleyici kullaniciYazmasi(K k, KullaniciIsi is) {
    return [k, is](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        Json *u = bul(*k, kimlikOku(i.alan("id")));
        if (!u)
            return zarfHata(404, QStringLiteral("Kullanıcı bulunamadı."));
        return is(*k, i, *u);
    };
}

bool kendisi(const DemoIstek &i, const Json &u) {
    return benimKimligim(i) == kimlikOku(u.value("id", Json()));
}

DemoYanit pasiflestir(Kullanicilar &, const DemoIstek &i, Json &u) {
    if (u.value("is_owner", false))
        return reddet(QStringLiteral("Şirket sahibi pasifleştirilemez."));
    if (kendisi(i, u))
        return reddet(QStringLiteral("Kendi hesabınızı pasifleştiremezsiniz."));
    u["status"] = "inactive";
    return zarfBasari(nullptr, QStringLiteral("Kullanıcı pasifleştirildi."));
}

DemoYanit kaldir(Kullanicilar &k, const DemoIstek &i, Json &u) {
    if (u.value("is_owner", false))
        return reddet(QStringLiteral("Şirket sahibi kaldırılamaz."));
    if (kendisi(i, u))
        return reddet(QStringLiteral("Kendi hesabınızı kaldıramazsınız."));
    const qint64 id = kimlikOku(u.value("id", Json()));
    for (auto it = k.liste.begin(); it != k.liste.end(); ++it)
        if (kimlikOku(it->value("id", Json())) == id) {
            k.liste.erase(it);
            break;
        }
    return zarfBasari(nullptr, QStringLiteral("Kullanıcı kaldırıldı."));
}

DemoYanit sifre(Kullanicilar &k, const DemoIstek &i, Json &u) {
    const qint64 id = kimlikOku(u.value("id", Json()));
    Json *giris = k.sunucu->veri().kullanici(id);
    if (u.value("is_owner", false)) {
        if (!kendisi(i, u))
            return reddet(QStringLiteral("Şirket sahibinin şifresini yalnız kendisi değiştirebilir."));
        const Json eski = i.alan("old_password");
        if (!giris || !eski.is_string() || eski.get<std::string>() != giris->value("password", std::string()))
            return zarfHata(422, QStringLiteral("Mevcut şifre yanlış."),
                            Json{{"data", {{"alan", "old_password"}}}});
    }
    const Json yeni = i.alan("new_password");
    const QString y = yeni.is_string() ? QString::fromStdString(yeni.get<std::string>()) : QString();
    if (y.size() < 8)
        return zarfHata(422, QStringLiteral("Şifre en az 8 karakter olmalı."),
                        Json{{"data", {{"alan", "new_password"}}}});
    if (i.alan("new_password_confirm") != yeni)
        return zarfHata(422, QStringLiteral("Şifreler uyuşmuyor."),
                        Json{{"data", {{"alan", "new_password_confirm"}}}});
    if (giris)
        (*giris)["password"] = yeni;
    return zarfBasari(nullptr, QStringLiteral("Şifre güncellendi."));
}

Json gruplar(const Kullanicilar &k) {
    Json liste = Json::array();
    int i = 0;
    for (const AdliKimlik &g : kGruplar) {
        const char *aciklama = kGrupAciklamalari[i++];
        if (k.silinenGruplar.contains(g.id))
            continue;
        int sayi = 0;
        for (const Json &u : k.liste)
            sayi += kimlikOku(u.value("role_id", Json())) == g.id;
        liste.push_back(Json{{"id", g.id},
                             {"name", g.ad},
                             {"description", aciklama},
                             {"user_count", sayi},
                             {"is_system", sistemGrubu(g.id)}});
    }
    return liste;
}

DemoYanit grupSil(Kullanicilar &k, const DemoIstek &i) {
    const qint64 id = kimlikOku(i.alan("id"));
    bool var = false;
    for (const AdliKimlik &g : kGruplar)
        var = var || (g.id == id && !k.silinenGruplar.contains(id));
    if (!var)
        return zarfHata(404, QStringLiteral("Kullanıcı grubu bulunamadı."));
    if (sistemGrubu(id))
        return reddet(QStringLiteral("Sistem grubu silinemez."));
    k.silinenGruplar.append(id);
    for (Json &u : k.liste)
        if (kimlikOku(u.value("role_id", Json())) == id) {
            u.erase("role_id");
            u.erase("role_name");
        }
    return zarfBasari(nullptr, QStringLiteral("Kullanıcı grubu silindi."));
}

} // namespace

void kullaniciYollari(DemoSunucu &s) {
    auto k = std::make_shared<Kullanicilar>();
    k->sunucu = &s;
    s.yol("GET", "/settings/users", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return zarfBasari(k->liste);
    });
    s.yol("GET", "/settings/groups", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return zarfBasari(gruplar(*k));
    });
    s.yol("POST", "/settings/roles/delete", [k](const DemoIstek &i) {
        if (!yetkili(i))
            return yetkiYok();
        listeyiHazirla(*k);
        return grupSil(*k, i);
    });
    s.yol("POST", "/settings/user/deactivate", kullaniciYazmasi(k, pasiflestir));
    s.yol("POST", "/settings/user/remove", kullaniciYazmasi(k, kaldir));
    s.yol("POST", "/settings/user/password", kullaniciYazmasi(k, sifre));
}

} // namespace tarvix::demo::ayarlar
