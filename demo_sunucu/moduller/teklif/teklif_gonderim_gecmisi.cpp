// The quote stand-in's send history: every send the send centre keeps (the seeded histories of the
// sent documents and every send made since), newest first, page by page. The send centre records a
// WhatsApp send as a click-to-chat link, so the history names its channel "whatsapp_link".
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <algorithm>
#include <vector>

namespace tarvix::demo::teklif {

namespace {

int sorguSayisi(const QUrlQuery &sorgu, const QString &ad, int varsayilan) {
    bool tamam = false;
    const int n = sorgu.queryItemValue(ad).trimmed().toInt(&tamam);
    return tamam ? n : varsayilan;
}

std::string metinDegeri(const Json &v, const char *anahtar) {
    const auto it = v.find(anahtar);
    return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

Json gonderimGecmisi(Durum &d, const QUrlQuery &sorgu) {
    const int sayfa = std::max(1, sorguSayisi(sorgu, QStringLiteral("sayfa"), 1));
    const int boyut = std::clamp(sorguSayisi(sorgu, QStringLiteral("boyut"), 50), 1, 200);

    struct Satir {
        const Json *gonderim;
        const Json *belge;
    };
    std::vector<Satir> satirlar;
    for (auto &[id, belge] : d.belgeler) {
        const Json &g = gonderimKaydi(d, belge);
        const auto gecmis = g.find("gecmis");
        if (gecmis == g.end() || !gecmis->is_array())
            continue;
        for (const Json &e : *gecmis)
            satirlar.push_back({&e, &belge});
    }
    // The times are "yyyy-MM-dd HH:mm:ss", so their text orders them; the higher id first on a tie.
    std::sort(satirlar.begin(), satirlar.end(), [](const Satir &a, const Satir &b) {
        const std::string ta = metinDegeri(*a.gonderim, "created_at");
        const std::string tb = metinDegeri(*b.gonderim, "created_at");
        if (ta != tb)
            return ta > tb;
        return a.gonderim->value("id", 0) > b.gonderim->value("id", 0);
    });

    Json kayitlar = Json::array();
    const size_t bas = size_t(sayfa - 1) * size_t(boyut);
    for (size_t n = bas; n < satirlar.size() && n < bas + size_t(boyut); ++n) {
        const Json &e = *satirlar[n].gonderim;
        const Json &b = *satirlar[n].belge;
        std::string kanal = metinDegeri(e, "kanal");
        if (kanal == "whatsapp")
            kanal = "whatsapp_link";
        Json k{{"id", e.value("id", 0)},
               {"belge_id", b.value("id", 0)},
               {"teklif_no", metinDegeri(b, "teklif_no")},
               {"belge_turu", metinDegeri(b, "belge_turu")},
               {"unvan", metinDegeri(b, "unvan")},
               {"kanal", kanal},
               {"alici_adres", metinDegeri(e, "alici_adres")},
               {"durum", metinDegeri(e, "durum")},
               {"created_at", metinDegeri(e, "created_at")}};
        if (const std::string hata = metinDegeri(e, "hata_mesaji"); !hata.empty())
            k["hata_mesaji"] = hata;
        kayitlar.push_back(std::move(k));
    }
    return {{"kayitlar", std::move(kayitlar)}, {"devami_var", bas + size_t(boyut) < satirlar.size()}};
}

} // namespace tarvix::demo::teklif
