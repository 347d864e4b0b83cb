// The sidebar's menu: the demo company's modules, groups and sub-entries from veri/menu.json, as
// the server sends them to one user. Each module and sub-entry names in "_yetki" the rights any one
// of which opens it; a user holding none does not get it (the owner and a super administrator get
// everything; a sub-entry without rights of its own goes with its module, a module left with no
// sub-entry goes too, and so does a heading left with nothing under it). A user whose rights are not
// given one by one gets every module but those marked "_tek_tek" (the modules that refuse such a
// user). The marketplace entries follow the channel table (demo_kanallar.h): a channel that needs
// setting up is closed, "Kurulum Gerekli", and leads to its settings. Keys beginning with "_" are
// the stand-in's own and never sent.
#include "demo_sunucu/demo_kanallar.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

namespace tarvix::demo::menu {

namespace {

enum class Erisim { Hepsi, TekTek, Eski };

Erisim erisimi(const DemoIstek &i) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    if (!e.is_object())
        return Erisim::Eski;
    if (e.value("is_owner", false) || e.value("is_super_admin", false))
        return Erisim::Hepsi;
    return e.value("version", 0) == 2 ? Erisim::TekTek : Erisim::Eski;
}

// Whether the user may have the entry; an entry that names no rights goes with its parent.
bool acilir(const DemoIstek &i, Erisim erisim, const Json &oge, bool ust) {
    if (erisim == Erisim::Hepsi)
        return true;
    if (erisim == Erisim::Eski)
        return ust && !oge.value("_tek_tek", false);
    const auto y = oge.find("_yetki");
    if (y == oge.end() || !y->is_array())
        return ust;
    for (const Json &h : *y)
        if (h.is_string() && demoYetkili(i, h.get_ref<const std::string &>().c_str()))
            return true;
    return false;
}

void anahtarlariAt(Json &oge) {
    for (auto it = oge.begin(); it != oge.end();)
        it = it.key().starts_with('_') ? oge.erase(it) : std::next(it);
}

// The user's sub-entries of a module, headings only above something left.
Json altlar(const DemoIstek &i, Erisim erisim, const Json &liste, bool modulAcik,
            const QHash<QString, DemoKanal> &kanallar) {
    Json secilen = Json::array();
    for (const Json &a : liste) {
        if (!a.is_object())
            continue;
        if (a.value("ayrac", false)) {
            secilen.push_back(a);
            continue;
        }
        if (!acilir(i, erisim, a, modulAcik))
            continue;
        Json alt = a;
        if (const Json &py = a.value("pazaryeri", Json()); py.is_string()) {
            const auto k = kanallar.constFind(QString::fromStdString(py.get<std::string>()));
            const bool kurulumGerekli =
                k != kanallar.constEnd() && k->durum == DemoKanalDurumu::KurulumGerekli;
            alt["acik"] = !kurulumGerekli;
            alt["kurulum_gerekli"] = kurulumGerekli;
            alt["kurulum_rota"] = kurulumGerekli ? "/ayarlar/e-ticaret" : "";
        }
        secilen.push_back(std::move(alt));
    }
    // A heading stays only above an entry of its own.
    Json l = Json::array();
    for (size_t n = 0; n < secilen.size(); ++n) {
        if (secilen[n].value("ayrac", false) &&
            (n + 1 == secilen.size() || secilen[n + 1].value("ayrac", false)))
            continue;
        anahtarlariAt(secilen[n]);
        l.push_back(std::move(secilen[n]));
    }
    return l;
}

Json kullanicininMenusu(const DemoSunucu &s, const DemoIstek &i) {
    Json menu = s.veri().belge(QStringLiteral("menu"));
    QHash<QString, DemoKanal> kanallar;
    for (const DemoKanal &k : demoKanallar(s.veri()))
        kanallar.insert(k.kod, k);
    const Erisim erisim = erisimi(i);
    Json moduller = Json::array();
    for (const Json &m : menu.value("moduller", Json::array())) {
        if (!m.is_object())
            continue;
        const bool acik = acilir(i, erisim, m, true);
        const Json &liste = m.value("altlar", Json::array());
        Json modul = m;
        if (liste.is_array() && !liste.empty()) {
            modul["altlar"] = altlar(i, erisim, liste, acik, kanallar);
            if (modul["altlar"].empty())
                continue;
        } else if (!acik) {
            continue;
        }
        anahtarlariAt(modul);
        moduller.push_back(std::move(modul));
    }
    menu["moduller"] = std::move(moduller);
    return menu;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/menu", [&sunucu](const DemoIstek &i) {
        if (!sunucu.veri().belge(QStringLiteral("menu")).is_object())
            return zarfHata(500, QStringLiteral("Menü verisi yok."));
        Json menu = kullanicininMenusu(sunucu, i);
        // The company's name follows the company record, so editing one file renames it everywhere.
        const Json &firma = sunucu.veri().belge(QStringLiteral("firma"));
        if (firma.is_object() && firma.contains("kisa_ad") && menu["firma"].is_object())
            menu["firma"]["ad"] = firma["kisa_ad"];
        return zarfBasari(std::move(menu));
    });
}

} // namespace tarvix::demo::menu
