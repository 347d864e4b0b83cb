// The assistant: the daily summary and the chat, answered from the same books the home page reads:
// today's orders and those waiting for shipment of each connected channel (demo_satislar.h), the
// incoming invoices waiting for the user's approval as the approval box counts them, the products
// out of stock on the warehouse's cards, and the day's reminders (veri/asistan/ozet.json). Each
// figure follows the user's rights as the home page's do. The chat answers in the server's style:
// HTML line breaks and entities, suggestion chips as "secenekler" or "chips" (labels, an in-app
// path, a web-panel address, an outside link).
//
// GET "/asistan/ozet"; POST "/asistan/chat" (form "message", "history"). Reads only: a question
// asked again under its "X-Istek-Kimligi" gets the first answer again, so a reply lost on the way
// and asked for again is not answered twice (the repeated answer's data carries "tekrar": true).
#include "demo_sunucu/demo_faturalar.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_satislar.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_stok.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/moduller/moduller.h"

#include <QDate>
#include <QHash>
#include <QLocale>

#include <functional>
#include <initializer_list>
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

// The owner, a super administrator, or a user holding one of the rights.
bool yetkili(const DemoIstek &i, std::initializer_list<const char *> haklar) {
    const Json e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    if (e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false)))
        return true;
    for (const char *h : haklar)
        if (demoYetkili(i, h))
            return true;
    return false;
}

// The day's figures for the user: the orders only to those who see orders or the store, the
// invoices to those with an approval box, the stock to the warehouse's users.
Json gununOzeti(DemoSunucu &s, const DemoIstek &i) {
    Json ozet = s.veri().belge(QStringLiteral("asistan/ozet"));
    if (!ozet.is_object())
        ozet = Json::object();
    qint64 bugun = 0, kargosuz = 0;
    Json bugunKaynaklari = Json::object(), kargoKaynaklari = Json::object();
    bool site = false;
    if (yetkili(i, {"orders.view", "marketplace.view", "ecommerce.view"}))
        for (const auto &[k, sayi] : bagliKanalSayilari(s)) {
            bugun += sayi.bugun;
            kargosuz += sayi.bekleyen;
            bugunKaynaklari[s8(k.ad)] = sayi.bugun;
            kargoKaynaklari[s8(k.ad)] = sayi.bekleyen;
            site = site || k.kod == u"web";
        }
    ozet["bugun"] = bugun;
    ozet["kargosuz"] = kargosuz;
    ozet["bugun_kaynaklari"] = bugunKaynaklari;
    ozet["kargo_kaynaklari"] = kargoKaynaklari;
    ozet["eticaret_aktif"] = site;
    DemoFaturalar *f = s.faturalar();
    ozet["pending_fat"] =
        f && yetkili(i, {"notifications.view", "invoices.approve"}) ? f->onaylar(i, 0).karar : 0;
    qint64 biten = 0;
    if (yetkili(i, {"depo.view", "depo.edit"}))
        if (const DemoStok *st = s.stok())
            for (const DemoStok::Miktar &m : st->miktarlar())
                biten += m.mevcut <= 0;
    ozet["out_stock"] = biten;
    return ozet;
}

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
    // The count is the summary's; the first five of them by name.
    const qint64 adet = sayi(ozet, "out_stock");
    QStringList adlar;
    if (const DemoStok *st = adet > 0 ? s.sunucu->stok() : nullptr)
        for (const DemoStok::Miktar &m : st->miktarlar())
            if (const std::optional<Json> kart =
                    m.mevcut <= 0 && adlar.size() < 5 ? st->kart(m.id) : std::nullopt)
                adlar.append(QString::fromStdString(kart->value("ad", std::string())).toHtmlEscaped());
    QString m = QStringLiteral("Stoğu biten <b>%1</b> ürün var.").arg(adet);
    for (const QString &ad : adlar)
        m += QStringLiteral("<br>• ") + ad;
    m += QStringLiteral("<br>Tedarik planı için &quot;Stoğu azalanlar&quot; diyebilirsiniz.");
    return {{"reply", s8(m)},
            {"secenekler", {cip("Stoğu azalanlar"), cip("Tedarikçi siparişi öner")}},
            {"chips", {cip("Depoya git", "/depo")}}};
}

Json faturalar(const Sohbet &s, const DemoIstek &i, const Json &ozet) {
    const qint64 bekleyen = sayi(ozet, "pending_fat");
    QStringList nolar;
    if (DemoFaturalar *f = s.sunucu->faturalar(); f && bekleyen > 0)
        nolar = f->onaylar(i, 3).sonNolar;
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

Json yanitla(const Sohbet &s, const DemoIstek &i, const QString &soru) {
    const Json ozet = gununOzeti(*s.sunucu, i);
    const QString q = QLocale(QLocale::Turkish).toLower(soru);
    const auto var = [&q](const char16_t *k) {
        return q.contains(QString::fromUtf16(k));
    };
    if (var(u"kargo"))
        return kargo(ozet);
    if (var(u"stok") || var(u"stoğ"))
        return stok(s, ozet);
    if (var(u"fatura"))
        return faturalar(s, i, ozet);
    if (var(u"gündem") || var(u"hatırlatıcı"))
        return gundem(ozet);
    if (var(u"sipariş"))
        return siparisler(ozet);
    return bilinmeyen();
}

} // namespace

void kaydet(DemoSunucu &sunucu) {
    sunucu.yol("GET", "/asistan/ozet", [&sunucu](const DemoIstek &i) {
        if (!sunucu.veri().belge(QStringLiteral("asistan/ozet")).is_object())
            return zarfHata(500, QStringLiteral("Günlük özet verisi yok."));
        Json ozet = gununOzeti(sunucu, i);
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
        Json veri = yanitla(*sohbet, i, soru);
        if (!kimlik.isEmpty())
            sohbet->yanitlar.insert(kimlik, veri);
        return zarfBasari(std::move(veri));
    });
}

} // namespace tarvix::demo::asistan
