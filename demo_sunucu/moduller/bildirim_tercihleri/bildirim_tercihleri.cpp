// The notification sounds each user chose: GET gives the user's choices and the sounds on offer,
// POST changes one or more choices. Kept in memory per user, so a restart brings back the
// defaults. The error switch of "/_demo/ayar" (for example "hata_durumu": 404 with "yol_oneki":
// "/bildirim-tercihleri") makes the client fall back to its default sound.
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QHash>

#include <memory>

namespace tarvix::demo::bildirim_tercihleri {

namespace {

struct Ses {
    const char *kod;
    const char *ad;
};

constexpr Ses kSesler[] = {
    {"nazik", "Nazik"},       {"zil", "Zil"},       {"dijital", "Dijital"},   {"kristal", "Kristal"},
    {"alarm", "Alarm"},       {"kisa", "Kısa bip"}, {"damla", "Damla"},       {"pop", "Pop"},
    {"marimba", "Marimba"},   {"arp", "Arp"},       {"gong", "Gong"},         {"piyano", "Piyano"},
    {"yukselis", "Yükseliş"}, {"inis", "İniş"},     {"kus", "Kuş cıvıltısı"}, {"kasa", "Kasa (ka-çing)"},
    {"mesaj", "Mesaj"},       {"sonar", "Sonar"},   {"fanfar", "Fanfar"},     {"tiktak", "Tik-tak"},
    {"sessiz", "Sessiz"},
};

constexpr const char *kTurler[] = {"takvim_sesi", "siparis_sesi", "soru_sesi", "mesaj_sesi", "genel_sesi"};

// The match is exact and case-sensitive. "sistem" is not in the list, so the POST handler has to
// let it through with a test of its own.
bool sesVar(const std::string &kod) {
    for (const Ses &s : kSesler)
        if (kod == s.kod)
            return true;
    return false;
}

bool turVar(const std::string &tur) {
    for (const char *t : kTurler)
        if (tur == t)
            return true;
    return false;
}

// Stands in for a user who has saved nothing yet. Its keys are the ones turVar accepts, and
// "sistem" appears here although it is not among the sounds on offer.
Json varsayilan() {
    return Json{{"takvim_sesi", "nazik"},
                {"siparis_sesi", "kasa"},
                {"soru_sesi", "sistem"},
                {"mesaj_sesi", "mesaj"},
                {"genel_sesi", "sistem"}};
}

// Works on a copy, so the "sesler" list goes out with the answer but never into the stored
// choices.
Json yanitVerisi(const Json &secimler) {
    Json veri = secimler;
    Json sesler = Json::array();
    for (const Ses &s : kSesler)
        sesler.push_back(Json{{"kod", s.kod}, {"ad", s.ad}});
    veri["sesler"] = std::move(sesler);
    return veri;
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    // Both handlers hold this pointer, which keeps the map alive after kaydet returns and lets GET
    // see what POST stored.
    auto secimler = std::make_shared<QHash<qint64, Json>>();

    sunucu.yol("GET", "/bildirim-tercihleri", [secimler](const DemoIstek &istek) {
        return zarfBasari(yanitVerisi(secimler->value(*istek.kullaniciId, varsayilan())));
    });

    sunucu.yol("POST", "/bildirim-tercihleri", [secimler](const DemoIstek &istek) {
        const Json &govde = istek.govdeJson;
        if (!govde.is_object() || govde.empty())
            return zarfHata(422, QStringLiteral("Kaydedilecek bir ses seçimi gönderilmedi."));
        // Starts from the stored choices, so kinds the body leaves out keep their sound. The
        // changes stay in this copy until the whole body has passed: one bad entry among three
        // saves none of them.
        Json yeni = secimler->value(*istek.kullaniciId, varsayilan());
        for (auto it = govde.begin(); it != govde.end(); ++it) {
            if (!turVar(it.key()))
                return zarfHata(
                    422,
                    QStringLiteral("Bilinmeyen bildirim türü: %1").arg(QString::fromStdString(it.key())));
            // A value that is not a string becomes an empty code, which no sound has, so it ends
            // in the 422 below; the message shows the value as it was sent.
            const std::string kod = it->is_string() ? it->get<std::string>() : std::string();
            // "sistem" is accepted for four of the five kinds; "takvim_sesi" must name a sound
            // from the list.
            const bool sistem = kod == "sistem" && it.key() != "takvim_sesi";
            if (!sesVar(kod) && !sistem)
                return zarfHata(
                    422, QStringLiteral("Geçersiz ses seçimi: %1").arg(QString::fromStdString(it->dump())));
            yeni[it.key()] = kod;
        }
        secimler->insert(*istek.kullaniciId, yeni);
        return zarfBasari(yanitVerisi(yeni), QStringLiteral("Bildirim sesi kaydedildi."));
    });
}

} // namespace tarvix::demo::bildirim_tercihleri
