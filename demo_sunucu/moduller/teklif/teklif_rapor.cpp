// The quote stand-in's report (GET "/teklif-ek/rapor"), computed at each request from its quotes,
// their sends and its contracts: the totals and this month's, the status mix by the statuses'
// Turkish names, twelve months of counts, net amounts per currency, the top customers and the
// funnel of the last 90 days. The "eksik" switch (POST "/_demo/teklif" {"rapor_eksik": true})
// marks the report incomplete and leaves the funnel out, so both looks can be seen.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tarvix::demo::teklif {

namespace {

std::string metinDegeri(const Json &v, const char *anahtar) {
    const auto it = v.find(anahtar);
    return it != v.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Several codes share one label, so the status mix groups them: hazir and onaylandi both count as
// "Hazırlık". A code not in the table falls under "Diğer". The returned pointers are literals and
// stay valid.
const char *durumAdi(const std::string &kod) {
    static const std::map<std::string, const char *> kAdlar{{"hazirlik", "Hazırlık"},
                                                            {"hazir", "Hazırlık"},
                                                            {"onay_bekliyor", "Hazırlık"},
                                                            {"onaylandi", "Hazırlık"},
                                                            {"potansiyel", "Potansiyel"},
                                                            {"gonderildi", "Potansiyel"},
                                                            {"goruntulendi", "Potansiyel"},
                                                            {"revizyon", "Potansiyel"},
                                                            {"ertelendi", "Ertelendi"},
                                                            {"kazanildi", "Satışa Dönüşen"},
                                                            {"sozlesmeye", "Satışa Dönüşen"},
                                                            {"imzalandi", "Satışa Dönüşen"},
                                                            {"kaybedildi", "Kaybedildi"},
                                                            {"reddedildi", "Kaybedildi"},
                                                            {"suresi_doldu", "Kaybedildi"},
                                                            {"iptal", "İptal"},
                                                            {"arsiv", "Arşiv"}};
    const auto it = kAdlar.find(kod);
    return it == kAdlar.end() ? "Diğer" : it->second;
}

// The one definition of a won document here, used for the conversion count, the customers, the
// funnel and the channels.
bool kazanildi(const std::string &kod) {
    return kod == "kazanildi" || kod == "sozlesmeye" || kod == "imzalandi";
}

// Counts a quote as sent when its present status implies it got that far, so won and lost quotes
// are included along with those still waiting.
bool gonderildi(const std::string &kod) {
    return kod == "gonderildi" || kod == "goruntulendi" || kod == "revizyon" || kod == "reddedildi" ||
           kazanildi(kod) || kod == "kaybedildi";
}

// The document's net: its selected lines after discount, before tax.
double net(const std::vector<Json> &kalemler) {
    double t = 0;
    for (const Json &k : kalemler) {
        // An optional line is left out only when secildi is false; without that field it counts as
        // selected.
        if (k.value("opsiyonel", false) && !k.value("secildi", true))
            continue;
        // Quantity 3 at a price of 100 with a 10 percent discount adds 270.
        t += k.value("miktar", 0.0) * k.value("fiyat", 0.0) * (1 - k.value("iskonto_orani", 0.0) / 100);
    }
    return std::round(t * 100) / 100;
}

// A percentage with one decimal: 1 of 3 gives 33.3. A zero denominator gives 0, so an empty report
// does not divide by zero.
double yuzde(qint64 pay, qint64 payda) {
    return payda > 0 ? std::round(1000.0 * double(pay) / double(payda)) / 10 : 0;
}

// Drops the map keys and keeps the values in key order. Nothing is lost, as each value carries its
// own name field.
Json satirlar(const std::map<std::string, Json> &m) {
    Json l = Json::array();
    for (const auto &[_, v] : m)
        l.push_back(v);
    return l;
}

} // namespace

// One pass over the documents fills the overall figures and, for recent quotes, the funnel. A
// second pass reads the send histories. The results are then turned into lists, and the funnel is
// attached last.
Json raporVerisi(Durum &d) {
    const QDate bugun = demoBugun();
    const std::string buAy = std8(bugun.toString(QStringLiteral("yyyy-MM")));
    // ISO dates sort as text in calendar order, so the window can be tested with a plain string
    // comparison. The day exactly 90 days back still belongs to it.
    const std::string huniBasi = std8(bugun.addDays(-90).toString(Qt::ISODate));

    qint64 toplam = 0, buAyAdet = 0, donusen = 0;
    std::map<std::string, qint64> dagilim;
    std::map<std::string, qint64> aylik;
    // The twelve months are created with 0 beforehand, so a month without quotes still appears.
    // The yyyy-MM keys keep the map in calendar order, oldest first.
    for (int n = 11; n >= 0; --n)
        aylik[std8(bugun.addMonths(-n).toString(QStringLiteral("yyyy-MM")))] = 0;
    std::map<std::string, double> tutar;
    // Customers are grouped by the unvan text, so quotes with the same title count as one customer
    // whatever else differs.
    struct Musteri {
        qint64 adet = 0, kazanilan = 0;
    };
    std::map<std::string, Musteri> musteriler;
    // Each counter must exist as a number from the start, because the increments below read it
    // with get, which throws on null.
    Json huni{{"olusturulan", 0}, {"gonderilen", 0}, {"goruntulenen", 0}, {"kabul", 0},
              {"sozlesmeye", 0},  {"revizyon", 0},   {"red", 0}};
    std::map<std::string, Json> kazanilanTutar, turler;
    qint64 sozlesme = 0, imzalanan = 0, yaklasan = 0;

    for (const auto &[id, b] : d.belgeler) {
        if (b.value("silindi", false))
            continue;
        const std::string kod = metinDegeri(b, "durum_kod");
        const std::string tur = metinDegeri(b, "belge_turu");
        // Contracts have their own three counters and leave the loop here, so they do not enter
        // the quote totals, amounts, customers or funnel.
        if (tur == "sozlesme") {
            ++sozlesme;
            if (kod == "imzalandi")
                ++imzalanan;
            else if (id % 7 == 0)
                ++yaklasan;
            continue;
        }
        ++toplam;
        const std::string gun = metinDegeri(b, "tarih");
        if (gun.compare(0, 7, buAy) == 0)
            ++buAyAdet;
        // find is used instead of the index operator so that a quote older than twelve months does
        // not add a month to the chart.
        if (auto it = aylik.find(gun.substr(0, 7)); it != aylik.end())
            ++it->second;
        if (kazanildi(kod))
            ++donusen;
        ++dagilim[durumAdi(kod)];
        const std::string para =
            metinDegeri(b, "para_birimi").empty() ? "TRY" : metinDegeri(b, "para_birimi");
        // A quote without a line list adds 0 to its currency but is still counted everywhere else.
        const auto kalemler = d.kalemler.find(id);
        const double tutari = kalemler == d.kalemler.end() ? 0 : net(kalemler->second);
        tutar[para] += tutari;
        Musteri &m = musteriler[metinDegeri(b, "unvan")];
        ++m.adet;
        m.kazanilan += kazanildi(kod) ? 1 : 0;

        // Above this point the figures cover all undeleted quotes; below it, only the last 90
        // days. An empty date sorts before every real one, so an undated quote stays out of the
        // window.
        if (gun < huniBasi)
            continue;
        huni["olusturulan"] = huni["olusturulan"].get<qint64>() + 1;
        // The stages overlap instead of excluding each other, as they are derived from the present
        // status. A quote with status kazanildi raises olusturulan, gonderilen, goruntulenen and
        // kabul by one each.
        if (gonderildi(kod))
            huni["gonderilen"] = huni["gonderilen"].get<qint64>() + 1;
        if (gonderildi(kod) && kod != "gonderildi")
            huni["goruntulenen"] = huni["goruntulenen"].get<qint64>() + 1;
        if (kazanildi(kod))
            huni["kabul"] = huni["kabul"].get<qint64>() + 1;
        if (kod == "sozlesmeye")
            huni["sozlesmeye"] = huni["sozlesmeye"].get<qint64>() + 1;
        if (kod == "revizyon")
            huni["revizyon"] = huni["revizyon"].get<qint64>() + 1;
        if (kod == "reddedildi" || kod == "kaybedildi")
            huni["red"] = huni["red"].get<qint64>() + 1;
        // The index operator creates a null entry for a new currency, which is then filled with
        // zeros before the sums read it. turler and kanallar below use the same pattern.
        Json &kt = kazanilanTutar[para];
        if (kt.is_null())
            kt = {{"para", para}, {"kazanilan", 0.0}, {"toplam", 0.0}};
        // toplam takes every quote of the window and kazanilan only the won ones, so kazanilan is
        // a part of toplam.
        kt["toplam"] = kt["toplam"].get<double>() + tutari;
        if (kazanildi(kod))
            kt["kazanilan"] = kt["kazanilan"].get<double>() + tutari;
        Json &t = turler[tur];
        if (t.is_null())
            t = {{"tur", tur}, {"adet", 0}, {"kazanilan", 0}};
        t["adet"] = t["adet"].get<qint64>() + 1;
        if (kazanildi(kod))
            t["kazanilan"] = t["kazanilan"].get<qint64>() + 1;
    }

    // The channels from the send histories the send centre keeps.
    std::map<std::string, Json> kanallar;
    for (const auto &[id, b] : d.belgeler) {
        const Json &g = gonderimKaydi(d, b);
        // A document whose send record has no history list adds nothing to the channels.
        const auto gecmis = g.find("gecmis");
        if (gecmis == g.end() || !gecmis->is_array())
            continue;
        const Json *belge = &b;
        for (const Json &e : *gecmis) {
            // Anything other than whatsapp counts as e-mail, including an entry without a channel.
            const std::string k = metinDegeri(e, "kanal") == "whatsapp" ? "WhatsApp" : "E-posta";
            Json &s = kanallar[k];
            if (s.is_null())
                s = {{"kanal", k}, {"basarili", 0}, {"adet", 0}, {"kabul", 0}};
            // The counts are per send, not per document: a won quote sent three times by e-mail
            // adds 3 to both adet and kabul.
            s["adet"] = s["adet"].get<qint64>() + 1;
            if (metinDegeri(e, "durum") == "gonderildi")
                s["basarili"] = s["basarili"].get<qint64>() + 1;
            if (belge && kazanildi(metinDegeri(*belge, "durum_kod")))
                s["kabul"] = s["kabul"].get<qint64>() + 1;
        }
    }

    Json dagilimListesi = Json::array();
    for (const auto &[ad, adet] : dagilim)
        dagilimListesi.push_back({{"durum", ad}, {"adet", adet}});
    Json aylikListesi = Json::array();
    for (const auto &[ay, adet] : aylik)
        aylikListesi.push_back({{"ay", ay}, {"adet", adet}});
    Json tutarListesi = Json::array();
    // Each quote's net is already rounded, but adding doubles can bring back tiny remainders, so
    // the sum is rounded again.
    for (const auto &[para, t] : tutar)
        tutarListesi.push_back({{"para", para}, {"net", std::round(t * 100) / 100}});
    // The map is ordered by name, so it is copied into a vector that can be sorted by count. Equal
    // counts fall back to the name, which keeps the top eight the same from one request to the
    // next.
    std::vector<std::pair<std::string, Musteri>> sirali(musteriler.begin(), musteriler.end());
    std::sort(sirali.begin(), sirali.end(), [](const auto &a, const auto &b) {
        return a.second.adet != b.second.adet ? a.second.adet > b.second.adet : a.first < b.first;
    });
    Json musteriListesi = Json::array();
    for (size_t n = 0; n < sirali.size() && n < 8; ++n)
        musteriListesi.push_back({{"musteri", sirali[n].first},
                                  {"adet", sirali[n].second.adet},
                                  {"kazanilan", sirali[n].second.kazanilan}});

    const qint64 olusturulan = huni["olusturulan"].get<qint64>();
    Json v{{"eksik", d.raporEksik},
           {"ozet", {{"toplam", toplam}, {"bu_ay", buAyAdet}, {"donusen", donusen}}},
           {"donusum_orani", yuzde(donusen, toplam)},
           {"durum_dagilim", dagilimListesi},
           {"aylik", aylikListesi},
           {"tutar", tutarListesi},
           {"en_cok_musteri", musteriListesi}};
    // The incomplete report ends here with the key "huni" absent, not null or empty.
    if (d.raporEksik)
        return v;
    // Each rate is measured against its own base. With 200 created, 100 sent, 60 viewed and 20
    // accepted, gonderim is 50, goruntulenme 60, kabul 20 and donusum 10. The average duration is
    // a fixed figure, null when nothing was accepted.
    v["huni"] = {
        {"gun", 90},
        {"huni", huni},
        {"oranlar",
         {{"gonderim", yuzde(huni["gonderilen"].get<qint64>(), olusturulan)},
          {"goruntulenme", yuzde(huni["goruntulenen"].get<qint64>(), huni["gonderilen"].get<qint64>())},
          {"kabul", yuzde(huni["kabul"].get<qint64>(), huni["gonderilen"].get<qint64>())},
          {"sozlesme", yuzde(huni["sozlesmeye"].get<qint64>(), huni["kabul"].get<qint64>())},
          {"donusum", yuzde(huni["kabul"].get<qint64>(), olusturulan)}}},
        {"sure", {{"ortalama_gun", huni["kabul"].get<qint64>() > 0 ? Json(6.5) : Json(nullptr)}}},
        {"tutar", satirlar(kazanilanTutar)},
        {"kanal", satirlar(kanallar)},
        {"tur", satirlar(turler)},
        {"sozlesme", {{"toplam", sozlesme}, {"imzalanan", imzalanan}, {"yaklasan_bitis", yaklasan}}}};
    return v;
}

} // namespace tarvix::demo::teklif
