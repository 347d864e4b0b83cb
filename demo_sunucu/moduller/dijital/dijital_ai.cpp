// The digital agency's AI answers, as the stand-in plays them: a draft built from the brief, a
// picture drawn at the asked aspect (the chosen product's n-th photo as its reference) and served
// from "/uploads/dijital-ai/…", the warehouse's products with their photos, the approval decision
// (only posts at least 60 s ahead with a picture are approved; the rest are listed with their
// reasons, some blank) and the month's posts waiting for that approval. The products come from
// dijital_toplu.cpp, which the bulk run shares.
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/dijital/dijital_ic.h"

#include <QRandomGenerator>

namespace tarvix::demo::dijital {

namespace {

std::string aiS8(const QString &t) {
    return t.toStdString();
}

QString aiQ(const Json &v) {
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed();
    if (v.is_number_integer())
        return QString::number(v.get<qint64>());
    return {};
}

qint64 aiTam(const Json &v) {
    if (v.is_number())
        return qint64(v.get<double>());
    return aiQ(v).toLongLong();
}

} // namespace

// The products with their photos are the bulk run's as well (dijital_toplu.cpp).

Json aiTaslakVerisi(Durum &d, const DemoIstek &i) {
    const Json &s = d.sozluk;
    QString konu = aiQ(i.alan("topic"));
    if (konu.isEmpty())
        konu = aiQ(i.alan("konu"));
    if (konu.isEmpty())
        konu = QStringLiteral("yeni sezon");
    const QString detay = aiQ(i.alan("details"));
    const QString cagri = aiQ(i.alan("cta"));
    const QString ton = aiQ(i.alan("tone"));
    QString metin = ton == u"samimi"
                        ? QStringLiteral("Merhaba! %1 ile bu hafta size özel sürprizlerimiz var.")
                        : QStringLiteral("Bu hafta %1 için hazırız! Size özel fırsatlarımızı kaçırmayın.");
    metin = metin.arg(konu);
    if (!detay.isEmpty())
        metin += u' ' + detay;
    metin += u' ' +
             (cagri.isEmpty() ? QString::fromStdString(s.value("kapanislar", Json::array({""}))[0]) : cagri);
    Json r{
        {"caption", aiS8(metin.trimmed())},
        {"visual_idea", aiS8(QStringLiteral("Gün ışığında, %1 temalı sade bir ürün fotoğrafı.").arg(konu))}};
    if (i.alan("include_hashtags") != Json(false)) {
        // Text one time, a list the next: the client reads both.
        if (d.sonrakiId++ % 2 == 0)
            r["hashtags"] = "#yenisezon, #kampanya #tarvix";
        else
            r["hashtags"] = Json::array({"#yenisezon", "#kampanya", "#tarvix"});
    }
    if (i.alan("include_alt") != Json(false))
        r["alt_text"] = aiS8(QStringLiteral("%1 temalı ürün görseli").arg(konu));
    return r;
}

Json aiGorselVerisi(Durum &d, const DemoIstek &i) {
    const QString oran = aiQ(i.alan("aspect_ratio"));
    const int g = oran == u"landscape" ? 768 : 512;
    const int y = oran == u"portrait" ? 768 : 512;
    const qint64 urun = aiTam(i.alan("product_id"));
    const qint64 sira = aiTam(i.alan("product_image_index"));
    const QString ad = QStringLiteral("ai-%1.png").arg(d.sonrakiId++);
    const QString etiket = urun > 0 ? QStringLiteral("Zelpa AI · ürün %1 · foto %2").arg(urun).arg(sira + 1)
                                    : QStringLiteral("Zelpa AI");
    d.medya.insert(QStringLiteral("ai/") + ad,
                   pngCiz(g, y, int((urun * 31 + sira * 77 + d.sonrakiId * 13) % 360), etiket));
    const QString yol = QStringLiteral("/uploads/dijital-ai/") + ad;
    return Json{{"url", aiS8(yol)}, {"rel", aiS8(yol.mid(1))}, {"type", "image"}};
}

DemoYanit aiResmi(Durum &d, const QString &ad) {
    if (const auto it = d.medya.constFind(QStringLiteral("ai/") + ad); it != d.medya.constEnd())
        return DemoYanit::ham(*it, "image/png");
    // A product's n-th photo, drawn when first asked for.
    if (ad.startsWith(QLatin1String("urun-")) && ad.endsWith(QLatin1String(".png"))) {
        const QStringList p = ad.chopped(4).split(u'-');
        if (p.size() == 3) {
            const qint64 id = p[1].toLongLong();
            const int n = p[2].toInt();
            QByteArray png =
                pngCiz(256, 256, int((id * 31 + n * 77) % 360), QStringLiteral("Ürün %1").arg(id));
            d.medya.insert(QStringLiteral("ai/") + ad, png);
            return DemoYanit::ham(png, "image/png");
        }
    }
    return DemoYanit::ham("yok", "text/plain", 404);
}

DemoYanit aiOnayYaniti(Durum &d, const DemoIstek &i) {
    const bool onayla = i.alan("aksiyon") == Json("onayla");
    if (!onayla && i.alan("aksiyon") != Json("reddet"))
        return zarfHata(422, QStringLiteral("Onayla ya da reddet seçin."));
    const QString sinir = demoSimdi().addSecs(60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    int etkilenen = 0;
    Json atlanan = Json::array();
    for (const Json &v : i.alan("ids").is_array() ? i.alan("ids") : Json::array()) {
        const qint64 id = aiTam(v);
        Json *g = bul(d.gonderiler, id);
        if (!g || (*g)["durum"] != "ai_onay_bekliyor") {
            atlanan.push_back({{"id", id}, {"sebep", g ? "AI onayı beklemiyor." : "Gönderi bulunamadı."}});
            continue;
        }
        if (onayla) {
            QString zaman = aiQ((*g)["planlanan_zaman"]).replace(u'T', u' ');
            if (zaman.size() == 16)
                zaman += QStringLiteral(":00");
            const bool gorselVar = !aiQ((*g).value("kapak", Json())).isEmpty() ||
                                   ((*g).value("medya", Json()).is_array() && !(*g)["medya"].empty());
            if (zaman < sinir) {
                atlanan.push_back({{"id", id}, {"sebep", "Planlanan saat geçmiş ya da çok yakın."}});
                continue;
            }
            if (!gorselVar) {
                // Some reasons come blank, as a real server's sometimes do.
                atlanan.push_back(
                    {{"id", id}, {"sebep", id % 2 ? "" : "Görseli olmayan içerik onaylanamaz."}});
                continue;
            }
        }
        (*g)["durum"] = onayla ? "beklemede" : "reddedildi";
        (*g)["eylemler"] = eylemler(onayla ? QStringLiteral("beklemede") : QStringLiteral("reddedildi"));
        if (!onayla)
            (*g)["red_sebebi"] = aiS8(aiQ(i.alan("sebep")));
        ++etkilenen;
    }
    const Json veri{{"etkilenen", etkilenen}, {"atlanan", atlanan}};
    if (!atlanan.empty())
        return DemoYanit::json(
            Json{{"success", false}, {"message", "Bazı içerikler atlandı."}, {"data", veri}});
    return zarfBasari(veri, onayla ? QStringLiteral("Onaylandı.") : QStringLiteral("Reddedildi."));
}

void aiBekleyenleriUret(Durum &d, const std::vector<const Json *> &bagliHesaplar) {
    if (bagliHesaplar.empty() || d.aiBekleyen <= 0)
        return;
    QRandomGenerator r(4242);
    const QDateTime simdi = demoSimdi();
    const QDate bugun = simdi.date();
    const QDate ilk = std::max(QDate(bugun.year(), bugun.month(), 1), bugun.addDays(-3));
    const QDate son(bugun.year(), bugun.month(), bugun.daysInMonth());
    const int gun = int(ilk.daysTo(son)) + 1;
    for (int k = 0; k < d.aiBekleyen; ++k) {
        const Json &h = *bagliHesaplar[size_t(k) % bagliHesaplar.size()];
        QDateTime zaman(ilk.addDays(k % gun), QTime(9 + r.bounded(11), r.bounded(4) * 15));
        // Every fourth a day or more ahead, so some can always be approved (on the month's last
        // day those fall into the next month).
        if (k % 4 == 0)
            zaman = QDateTime(bugun.addDays(1 + (k / 4) % 5), QTime(10 + (k / 4) % 8, 0));
        // A few a moment away, which count as past once the minute comes.
        if (k % 13 == 4)
            zaman = simdi.addSecs(30);
        const qint64 id = d.sonrakiId++;
        const QString gorsel = QStringLiteral("/demo/dijital-medya/gorsel-%1.png").arg(k % 12);
        Json g{{"id", id},
               {"kaynak", "gonderi"},
               {"hesap_id", h["id"]},
               {"cari_id", h["cari_id"]},
               {"cari_adi", h["cari_adi"]},
               {"platform", h["platform"]},
               {"kullanici_adi", h["kullanici_adi"]},
               {"hesap_durum", h["durum"]},
               {"icerik_turu", "post"},
               {"metin",
                aiS8(QStringLiteral("Zelpa AI taslağı #%1: yeni sezon ürünlerimizle tanışın.").arg(k + 1))},
               {"planlanan_zaman", aiS8(zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))},
               {"planlanan_saat", aiS8(zaman.toString(QStringLiteral("HH:mm:ss")))},
               {"ai", true},
               {"created_at", aiS8(simdi.addDays(-1).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))}};
        if (k % 9 == 2) {
            // Without a picture.
            g["kapak"] = "";
            g["medya"] = Json::array();
        } else if (k % 9 == 5) {
            // A video alone: it counts as having one, and its thumbnail shows the placeholder.
            g["kapak"] = "";
            g["medya"] = Json::array({{{"url", "/demo/dijital-medya/video-1.mp4"}, {"type", "video"}}});
        } else {
            g["kapak"] = aiS8(gorsel);
            g["medya"] = Json::array({{{"url", aiS8(gorsel)}, {"type", "image"}}});
        }
        g["durum"] = "ai_onay_bekliyor";
        g["eylemler"] = eylemler(QStringLiteral("ai_onay_bekliyor"));
        d.gonderiler.push_back(std::move(g));
    }
}

} // namespace tarvix::demo::dijital
