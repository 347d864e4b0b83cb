// The assistant: the daily summary from veri/asistan/ozet.json with the day and the date of today,
// so the panel always opens on the current day, and the chat, answered from a small table of
// rules over the demo data (today's orders, parcels waiting, products out of stock, invoices,
// the day's reminders) in the server's style: HTML line breaks and entities, suggestion chips as
// "secenekler" or "chips" (labels, an in-app path, a web-panel address, an outside link).
//
// GET "/asistan/ozet"; POST "/asistan/chat" (form "message", "history"). Reads only: a question
// asked again under its "X-Istek-Kimligi" gets the first answer again, so a reply lost on the way
// and asked for again is not answered twice (the repeated answer's data carries "tekrar": true).
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <functional>
#include <memory>

namespace tarvix::demo::asistan {

namespace {

QString gunAdi(const QDate &tarih) {
    static const char16_t *const kGunler[] = {u"Pazartesi", u"Salı",      u"Çarşamba", u"Perşembe",
                                              u"Cuma",      u"Cumartesi", u"Pazar"};
    return QString::fromUtf16(kGunler[tarih.dayOfWeek() - 1]);
}

std::string s8(const QString &m) {
    return m.toStdString();
}

qint64 sayi(const Json &ozet, const char *ad) {
    const auto it = ozet.find(ad);
    return it != ozet.end() && it->is_number() ? it->get<qint64>() : 0;
}

// "trendyol 4, hepsiburada 2" of a per-source object, counts above 0.
QString kaynaklar(const Json &ozet, const char *ad) {
    QStringList parca;
    const auto it = ozet.find(ad);
    if (it != ozet.end() && it->is_object())
        for (const auto &[kaynak, adet] : it->items())
            if (adet.is_number() && adet.get<qint64>() > 0)
                parca.append(QStringLiteral("<b>%1</b> %2")
                                 .arg(QString::fromStdString(kaynak))
                                 .arg(adet.get<qint64>()));
    return parca.join(QStringLiteral(", "));
}

Json cip(const char *etiket, const char *url = nullptr) {
    Json c = {{"label", etiket}};
    if (url)
        c["url"] = url;
    return c;
}

struct Sohbet {
    DemoSunucu *sunucu = nullptr;
    QHash<QString, Json> yanitlar; // request id → the first answer's data
};

Json siparisler(const Json &ozet) {
    const qint64 bugun = sayi(ozet, "bugun");
    QString m = QStringLiteral("Bugün <b>%1</b> sipariş geldi.").arg(bugun);
    if (const QString k = kaynaklar(ozet, "bugun_kaynaklari"); !k.isEmpty())
        m += QStringLiteral("<br>Kaynaklara göre: ") + k + QLatin1Char('.');
    m += QStringLiteral("<br/>Kargo &amp; teslimat için bekleyenleri de sorabilirsiniz.");
    return {{"reply", s8(m)},
            {"chips",
             {cip("Kargo bekleyen"), cip("Siparişlere git", "/eticaret/siparisler"),
              cip("Panelde aç", "https://panel.tarvix.com.tr/siparisler?durum=yeni")}}};
}

Json kargo(const Json &ozet) {
    const qint64 adet = sayi(ozet, "kargosuz");
    QString m = adet > 0 ? QStringLiteral("Kargoya verilmeyi bekleyen <b>%1</b> sipariş var.").arg(adet)
                         : QStringLiteral("Kargo bekleyen sipariş yok; hepsi yolda.");
    if (const QString k = kaynaklar(ozet, "kargo_kaynaklari"); adet > 0 && !k.isEmpty())
        m += QStringLiteral("<BR>") + k + QLatin1Char('.');
    return {{"reply", s8(m)},
            {"chips",
             {cip("Kargo yönetimi", "/kargo-yonetimi"), "Bugünkü siparişler",
              cip("Kargo firmasının sayfası", "https://www.example.com/kargo-takip")}}};
}

Json stok(const Sohbet &s, const Json &ozet) {
    QStringList adlar;
    if (const DemoStok *st = s.sunucu->stok())
        for (const Json &kart : st->kartlar())
            if (kart.value("mevcut", 0.0) <= 0 && adlar.size() < 5)
                adlar.append(QString::fromStdString(kart.value("ad", std::string())).toHtmlEscaped());
    const qint64 adet = adlar.isEmpty() ? sayi(ozet, "out_stock") : qint64(adlar.size());
    QString m = QStringLiteral("Stoğu biten <b>%1</b> ürün var.").arg(adet);
    for (const QString &ad : adlar)
        m += QStringLiteral("<br>• ") + ad;
    m += QStringLiteral("<br>Tedarik planı için &quot;Stoğu azalanlar&quot; diyebilirsiniz.");
    return {{"reply", s8(m)},
            {"secenekler", {cip("Stoğu azalanlar"), cip("Tedarikçi siparişi öner")}},
            {"chips", {cip("Depoya git", "/depo")}}};
}

Json faturalar(const Sohbet &s, const Json &ozet) {
    const qint64 bekleyen = sayi(ozet, "pending_fat");
    QStringList nolar;
    const Json &liste = s.sunucu->veri().belge(QStringLiteral("faturalar"));
    if (liste.is_array())
        for (const Json &f : liste)
            if (f.value("tur", std::string()) == "alis" && f.value("gun_once", qint64(99)) < 7 &&
                nolar.size() < 3)
                nolar.append(QString::fromStdString(f.value("no", std::string())));
    QString m = QStringLiteral("Kabul ya da red yanıtı bekleyen <b>%1</b> fatura var.").arg(bekleyen);
    if (!nolar.isEmpty())
        m += QStringLiteral("<br>Son gelenler: ") + nolar.join(QStringLiteral(", "));
    return {{"reply", s8(m)}, {"chips", {cip("Faturalara git", "/faturalar"), "Bugünün gündemi"}}};
}

Json gundem(const Json &ozet) {
    const qint64 adet = sayi(ozet, "active_notif");
    const QString m = QStringLiteral("Bugün <b>%1</b> aktif hatırlatıcınız var.<br>Takvimden ayrıntılarını "
                                     "görebilirsiniz &lt;Takvim&gt;.")
                          .arg(adet);
    return {{"reply", s8(m)}, {"chips", {cip("Takvimi aç", "/takvim"), "Kargo bekleyen"}}};
}

Json bilinmeyen() {
    return {{"reply", s8(QStringLiteral("Bu soruyu henüz yanıtlayamıyorum.<br>Şunlardan birini deneyin:"))},
            {"chips",
             {"Bugünkü siparişler", "Kargo bekleyen", "Stoğu biten ürünler", "Yanıt bekleyen faturalar"}}};
}

Json yanitla(const Sohbet &s, const QString &soru) {
    Json ozet = s.sunucu->veri().belge(QStringLiteral("asistan/ozet"));
    if (!ozet.is_object())
        ozet = Json::object();
    const QString q = QLocale(QLocale::Turkish).toLower(soru);
    const auto var = [&q](const char16_t *k) {
        return q.contains(QString::fromUtf16(k));
    };
    if (var(u"kargo"))
        return kargo(ozet);
    if (var(u"stok") || var(u"stoğ"))
        return stok(s, ozet);
    if (var(u"fatura"))
        return faturalar(s, ozet);
    if (var(u"gündem") || var(u"hatırlatıcı"))
        return gundem(ozet);
    if (var(u"sipariş"))
        return siparisler(ozet);
    return bilinmeyen();
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/asistan/ozet", [&sunucu](const DemoIstek &) {
        Json ozet = sunucu.veri().belge(QStringLiteral("asistan/ozet"));
        if (!ozet.is_object())
            return zarfHata(500, QStringLiteral("Günlük özet verisi yok."));
        const QDate bugun = demoBugun();
        ozet["gun"] = gunAdi(bugun).toStdString();
        ozet["tarih"] = bugun.toString(Qt::ISODate).toStdString();
        return zarfBasari(std::move(ozet));
    });

    auto sohbet = std::make_shared<Sohbet>();
    sohbet->sunucu = &sunucu;
    sunucu.yol("POST", "/asistan/chat", [sohbet](const DemoIstek &i) {
        const Json mesaj = i.alan("message");
        const QString soru =
            mesaj.is_string() ? QString::fromStdString(mesaj.get<std::string>()).trimmed() : QString();
        if (soru.isEmpty())
            return zarfHata(422, QStringLiteral("Soru boş olamaz."));
        const Json gecmis = i.alan("history");
        if (!gecmis.is_null() && !(gecmis.is_string() && Json::accept(gecmis.get<std::string>())))
            return zarfHata(422, QStringLiteral("Sohbet geçmişi okunamadı."));
        const QString kimlik = QString::fromLatin1(i.baslik("X-Istek-Kimligi")).trimmed();
        if (!kimlik.isEmpty())
            if (const auto it = sohbet->yanitlar.constFind(kimlik); it != sohbet->yanitlar.constEnd()) {
                Json tekrar = *it;
                tekrar["tekrar"] = true;
                return zarfBasari(std::move(tekrar));
            }
        Json veri = yanitla(*sohbet, soru);
        if (!kimlik.isEmpty())
            sohbet->yanitlar.insert(kimlik, veri);
        return zarfBasari(std::move(veri));
    });
}

} // namespace tarvix::demo::asistan
