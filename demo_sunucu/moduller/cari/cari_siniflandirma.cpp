/*
 * Registers the POST routes that add, rename and delete account classifications. The rows sit in
 * two lists of one document, "tip1" and "tip2", and accounts refer to them by id in
 * "siniflandirma_1" and "siniflandirma_2". A request passes the permission check first, then goes
 * to its handler directly or, when it has a request id, through tekrarsizYaz with the rule shared
 * with the account writes. The handlers find rows with bul and change them in place, so a rename
 * needs no change in the accounts, while a delete has to clear their references.
 */
#include "demo_sunucu/moduller/cari/cari_siniflandirma.h"

#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_tekrar.h"
#include "demo_sunucu/moduller/cari/cari_yazma.h"

#include <algorithm>

namespace tarvix::demo::cari {

namespace {

const QString kYetkiYok = QStringLiteral("Bu işlem için yetkiniz yok.");

// Needs an "access" object of version 2 whose permissions hold "customers.edit". A user or access
// value that is no object is refused.
bool duzenleyebilir(const DemoIstek &istek) {
    const Json erisim = istek.kullanici.is_object() ? istek.kullanici.value("access", Json()) : Json();
    if (!erisim.is_object() || erisim.value("version", 0) != 2)
        return false;
    const Json izinler = erisim.value("permissions", Json::array());
    return std::find(izinler.begin(), izinler.end(), Json("customers.edit")) != izinler.end();
}

// Whole numbers and numeric text give the id; anything else, fractional numbers included, gives 0.
qint64 tam(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).toLongLong();
    return 0;
}

// Gives the live array inside the document, creating the document object and the list when they
// are absent or of another type. Callers change the stored data through this reference.
Json &liste(DemoVeri &veri, int tip) {
    Json &b = veri.belge(QStringLiteral("cari/siniflandirma"));
    if (!b.is_object())
        b = Json::object();
    Json &l = b[tip == 2 ? "tip2" : "tip1"];
    if (!l.is_array())
        l = Json::array();
    return l;
}

// A null satir means no row was found. The pointer leads into the stored list, so it must not be
// used after rows are added to or removed from that list.
struct Bulunan {
    Json *satir = nullptr;
    int tip = 1;
};

Bulunan bul(DemoVeri &veri, qint64 id) {
    for (int tip : {1, 2})
        for (Json &s : liste(veri, tip))
            if (tam(s.value("id", Json())) == id)
                return {&s, tip};
    return {};
}

// Looks through both lists, since bul searches by id alone and an id must not occur in both. With
// 1 and 4 in one list and 2 and 6 in the other, the next is 7.
qint64 yeniId(DemoVeri &veri) {
    qint64 enBuyuk = 0;
    for (int tip : {1, 2})
        for (const Json &s : liste(veri, tip))
            enBuyuk = std::max(enBuyuk, tam(s.value("id", Json())));
    return enBuyuk + 1;
}

QString ad(const DemoIstek &istek) {
    return jsonMetni(istek.alan("baslik")).trimmed();
}

// Compares without regard to case and within one list, so the same name may stand in both. haric
// is the id of the row being renamed, or 0 for an addition.
bool ayniAdVar(DemoVeri &veri, int tip, const QString &baslik, qint64 haric) {
    for (const Json &s : liste(veri, tip))
        if (tam(s.value("id", Json())) != haric &&
            jsonMetni(s.value("baslik", Json())).compare(baslik, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Works on a copy, so "tip" and "duzenlenebilir" reach the answer but are not stored.
Json satirJson(const Json &s, int tip) {
    Json j = s;
    j["tip"] = tip;
    j["duzenlenebilir"] = !s.value("genel", false);
    return j;
}

DemoYanit alanHatasi(const QString &mesaj) {
    return zarfHata(422, mesaj, {{"hatalar", {{"baslik", std8(mesaj)}}}});
}

} // namespace

void siniflandirmaYazmalariniKaydet(DemoSunucu &sunucu, std::function<DemoVeri &()> hazirla) {
    using Isleyici = std::function<DemoYanit(DemoVeri &, const DemoIstek &)>;
    // A write with "X-Istek-Kimligi" is carried out once per id, as the account writes are: the
    // same body again answers the first result, another body under a used id is refused.
    const auto yol = [&sunucu, hazirla](const char *kalip, Isleyici isleyici) {
        const QString tur = QString::fromLatin1(kalip);
        // Handlers run after this function has returned, so the route keeps its own copies of
        // hazirla, isleyici and tur. The permission check comes before hazirla, so a refused
        // request does not touch the data.
        sunucu.yol(QStringLiteral("POST"), tur, [hazirla, isleyici, tur](const DemoIstek &istek) {
            if (!duzenleyebilir(istek))
                return zarfHata(403, kYetkiYok);
            DemoVeri &veri = hazirla();
            const QString id = QString::fromUtf8(istek.baslik("X-Istek-Kimligi")).trimmed();
            if (id.isEmpty())
                return isleyici(veri, istek);
            return tekrarsizYaz(veri, cariTekrarKurali(), tur, id, istek, QString(),
                                [&] { return isleyici(veri, istek); });
        });
    };

    yol("/cari-siniflandirma", [](DemoVeri &veri, const DemoIstek &i) {
        // Only 2 selects the second list; a missing or different value falls back to the first.
        const int tip = tam(i.alan("tip")) == 2 ? 2 : 1;
        const QString baslik = ad(i);
        if (baslik.isEmpty())
            return alanHatasi(QStringLiteral("Sınıflandırma adı zorunludur."));
        if (ayniAdVar(veri, tip, baslik, 0))
            return alanHatasi(QStringLiteral("Bu adla bir sınıflandırma zaten var."));
        const Json yeni{{"id", yeniId(veri)}, {"baslik", std8(baslik)}, {"genel", false}};
        liste(veri, tip).push_back(yeni);
        return zarfBasari(satirJson(yeni, tip), QStringLiteral("Sınıflandırma eklendi."), 201);
    });
    yol("/cari-siniflandirma/:id", [](DemoVeri &veri, const DemoIstek &i) {
        const Bulunan b = bul(veri, i.parametre(QStringLiteral("id")).toLongLong());
        if (!b.satir)
            return zarfHata(404, QStringLiteral("Sınıflandırma bulunamadı."));
        if (b.satir->value("genel", false))
            return zarfHata(403, QStringLiteral("Sistem geneli sınıflandırmalar değiştirilemez."));
        const QString baslik = ad(i);
        if (baslik.isEmpty())
            return alanHatasi(QStringLiteral("Sınıflandırma adı zorunludur."));
        // The row's own id is left out of the search, so changing only the case, "vip" to "VIP",
        // is accepted.
        if (ayniAdVar(veri, b.tip, baslik, tam(b.satir->value("id", Json()))))
            return alanHatasi(QStringLiteral("Bu adla bir sınıflandırma zaten var."));
        (*b.satir)["baslik"] = std8(baslik);
        return zarfBasari(satirJson(*b.satir, b.tip), QStringLiteral("Sınıflandırma güncellendi."));
    });
    yol("/cari-siniflandirma/:id/sil", [](DemoVeri &veri, const DemoIstek &i) {
        const qint64 id = i.parametre(QStringLiteral("id")).toLongLong();
        const Bulunan b = bul(veri, id);
        if (!b.satir)
            return zarfHata(404, QStringLiteral("Sınıflandırma bulunamadı."));
        if (b.satir->value("genel", false))
            return zarfHata(403, QStringLiteral("Sistem geneli sınıflandırmalar silinemez."));
        // The key follows the list the row was found in, so only the matching field of the
        // accounts is counted and cleared.
        const char *anahtar = b.tip == 2 ? "siniflandirma_2" : "siniflandirma_1";
        Json &cariler = veri.belge(QStringLiteral("cariler"));
        qint64 kullanan = 0;
        for (const Json &c : cariler)
            if (tam(c.value(anahtar, Json())) == id)
                ++kullanan;
        // Only the boolean true confirms; the text "true" or the number 1 does not. With three
        // accounts using the row, the first request gets a 409 with "kullanan" 3 and nothing has
        // changed yet.
        const Json onay = i.alan("onay");
        if (kullanan > 0 && onay != Json(true))
            return zarfHata(409, QStringLiteral("Bu sınıflandırma %1 caride seçili.").arg(kullanan),
                            {{"data", {{"onay_gerekli", true}, {"kullanan", kullanan}}}});
        // References have to go with the row: yeniId can give the id of a deleted highest row
        // again, and accounts still holding it would then show the new classification.
        for (Json &c : cariler)
            if (tam(c.value(anahtar, Json())) == id)
                c[anahtar] = nullptr;
        // Erasing moves the rows, so b.satir is not used from here on; the answer is built from id
        // and the count.
        Json &l = liste(veri, b.tip);
        l.erase(std::remove_if(l.begin(), l.end(),
                               [id](const Json &s) { return tam(s.value("id", Json())) == id; }),
                l.end());
        return zarfBasari({{"id", id}, {"kaldirilan_cari", kullanan}},
                          QStringLiteral("Sınıflandırma silindi."));
    });
}

} // namespace tarvix::demo::cari
