// Issuing an invoice in the stand-in: POST "/faturalar/onizleme" computes the totals of a draft and
// hands out a token valid 15 minutes; POST "/faturalar/kes" issues that draft once. A 10-digit tax
// number the taxpayer registry (or an account) knows gets an e-Fatura, anything else an e-Arşiv;
// every kesKuyrukAraligi-th issue goes to the e-invoice queue instead, and queue items move on by
// the clock. The issue is a write of the module (its right, its request id): the same id answers
// the first result with "tekrar" true; a used token answers the same draft's first result the same
// way and another draft with 409 "onizleme_kullanildi".
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"
#include "demo_sunucu/moduller/fatura/fatura_durumu.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>

#include <cmath>

namespace tarvix::demo::fatura {

namespace {

using Durum = std::shared_ptr<FaturaDurumu>;

// 900000 ms. The same limit decides when an unused preview is dropped in onizle and when kes
// refuses one.
constexpr qint64 kOnizlemeOmruMs = 15 * 60 * 1000;
// How often the queue looks at the clock; each step is dated at its own moment all the same.
constexpr int kKuyrukYoklamaMs = 250;

// Rounds to two decimals, halves away from zero: 5.994 becomes 5.99. Every amount kept in a record
// or answer goes through it, so sums do not carry stray binary digits.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

qint64 simdiMs() {
    return demoSimdiMs();
}

// The clock's time as record text, moved by eklenecekMs; kuyrugaAl uses the shift to name the next
// attempt.
std::string simdiMetni(qint64 eklenecekMs = 0) {
    return std8(demoSimdi().addMSecs(eklenecekMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// The empty text is refused explicitly, because all_of is true for an empty range.
bool rakamlar(const QString &s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// A registered e-Fatura taxpayer: a 10-digit number the registry or an account knows.
bool kayitliMukellef(const DemoVeri &veri, const QString &vkn) {
    // An 11-digit number stops here, so its invoice becomes an e-Arşiv without a look at the
    // lists.
    if (vkn.size() != 10)
        return false;
    // Either list is enough, and the number may stand under either key in both. A document that is
    // not an array counts as having no match.
    for (const char *belge : {"cari/mukellefler", "cariler"}) {
        const Json &l = veri.belge(QString::fromLatin1(belge));
        if (l.is_array())
            for (const Json &m : l)
                if (fMetin(m, "vkn") == vkn || fMetin(m, "vergi_no") == vkn)
                    return true;
    }
    return false;
}

// The draft as it was computed: lines with their totals, the three sums.
struct Hesap {
    Json satirlar = Json::array();
    double matrah = 0, kdv = 0;
};

// Preview, issue and queue all compute through this one method, so the totals a user saw are the
// totals that are issued. Lines that are not objects are passed over, and lines that are no array
// give zero sums.
Hesap hesapla(const Json &taslak) {
    Hesap h;
    const Json lines = taslak.value("lines", Json::array());
    if (!lines.is_array())
        return h;
    for (const Json &l : lines) {
        if (!l.is_object())
            continue;
        const double miktar = fSayi(l, "qty"), fiyat = fSayi(l, "unitPrice"), oran = fSayi(l, "vatRate");
        // Each line is rounded before it is summed, net first and then the tax on the rounded net.
        // 3 × 9.99 at 20% gives net 29.97, tax 5.99 and total 35.96. Two such lines carry 11.98
        // tax, while the rate on their sum of 59.94 would give 11.99, so the order matters.
        const double net = kurus(miktar * fiyat);
        const double vergi = kurus(net * oran / 100.0);
        h.satirlar.push_back({{"name", l.value("name", "")},
                              {"qty", miktar},
                              {"unit", l.value("unit", "ADET")},
                              {"unit_price", fiyat},
                              {"vat_rate", oran},
                              {"excl_total", net},
                              {"vat_total", vergi},
                              {"incl_total", kurus(net + vergi)}});
        h.matrah += net;
        h.kdv += vergi;
    }
    h.matrah = kurus(h.matrah);
    h.kdv = kurus(h.kdv);
    return h;
}

// The draft without its token, as one digest: a token is for exactly this draft.
QByteArray taslakOzeti(Json govde) {
    // Works on its own copy, so the caller's body keeps its token. Dropping the token makes the
    // body sent to preview and the one sent to issue, which differ by it, give the same digest.
    // All other keys count, so a changed note also breaks the match. The body must be an object;
    // both callers make sure of that first.
    govde.erase("preview_token");
    return QCryptographicHash::hash(QByteArray::fromStdString(govde.dump()), QCryptographicHash::Sha256);
}

// Returns the first fault found, as the message for the user, or nothing when the draft can be
// computed. Only onizle calls it: kes needs no second check, since it accepts a draft only when
// its digest equals that of a preview that passed here.
std::optional<QString> taslakHatasi(const Json &t) {
    const QString vkn = fMetin(t, "tax_id");
    if ((vkn.size() != 10 && vkn.size() != 11) || !rakamlar(vkn))
        return QStringLiteral("VKN 10, TCKN 11 hane olmalı.");
    if (fMetin(t, "title").trimmed().isEmpty())
        return QStringLiteral("Alıcı ünvanı zorunlu.");
    const Json lines = t.value("lines", Json::array());
    if (!lines.is_array() || lines.empty())
        return QStringLiteral("En az bir kalem girin.");
    for (const Json &l : lines)
        if (!l.is_object() || fSayi(l, "qty") <= 0 || fSayi(l, "unitPrice") <= 0)
            return QStringLiteral("Kalemlerin miktarı ve birim fiyatı 0'dan büyük olmalı.");
    return std::nullopt;
}

std::string belgeTipi(const DemoVeri &veri, const Json &taslak) {
    return kayitliMukellef(veri, fMetin(taslak, "tax_id")) ? "EINVOICE" : "EARCHIVE";
}

const char *turEtiketi(const std::string &belgeTipi) {
    return belgeTipi == "EINVOICE" ? "e-Fatura" : "e-Arşiv";
}

// An outgoing invoice made from a draft, put first in the module's list; the record itself.
Json &gidenFaturaKur(FaturaDurumu &d, DemoVeri &veri, const Json &taslak, const std::string &tip) {
    // The counter moves before anything else, and the new id also feeds the invoice and envelope
    // numbers below.
    const qint64 id = ++d.sonId;
    const Hesap h = hesapla(taslak);
    Json satirlar = Json::array();
    Json dokum = Json::object();
    int sira = 0;
    for (const Json &s : h.satirlar) {
        satirlar.push_back({{"sira", ++sira},
                            {"ad", s["name"]},
                            {"birim", s["unit"]},
                            {"miktar", s["qty"]},
                            {"birim_fiyat", s["unit_price"]},
                            {"kdv_orani", s["vat_rate"]},
                            {"stok_kart_id", 0},
                            {"satir_net", s["excl_total"]},
                            {"kdv_tutari", s["vat_total"]},
                            {"iskonto_orani", 0},
                            {"iskonto_tutari", 0}});
        // Lines of the same rate share one entry of dokum, keyed by the rate as text. Two lines of
        // 100.00 and 50.00 at 20% both go to "20" and leave one entry with matrah 150.00 and kdv
        // 30.00. The values are then copied into an array, since the keys were needed just for the
        // grouping.
        const std::string oran = std8(QString::number(s["vat_rate"].get<double>()));
        Json &o = dokum[oran];
        o["oran"] = s["vat_rate"];
        o["matrah"] = kurus(o.value("matrah", 0.0) + s["excl_total"].get<double>());
        o["kdv"] = kurus(o.value("kdv", 0.0) + s["vat_total"].get<double>());
    }
    Json kdvDokumu = Json::array();
    for (const Json &o : dokum)
        kdvDokumu.push_back(o);
    const QString vkn = fMetin(taslak, "tax_id");
    // Stays 0 when no account has the tax number. The empty number is skipped so that it cannot
    // match an account whose own number reads as empty, and when several accounts share a number
    // the last one is kept.
    qint64 cariId = 0;
    if (const Json &cariler = veri.belge(QStringLiteral("cariler")); cariler.is_array())
        for (const Json &c : cariler)
            if (!vkn.isEmpty() && fMetin(c, "vergi_no") == vkn)
                cariId = fTam(c, "id");
    const QString tarih = fMetin(taslak, "invoice_date").isEmpty() ? demoBugun().toString(Qt::ISODate)
                                                                   : fMetin(taslak, "invoice_date");
    Json f{{"id", id},
           {"tur", "satis"},
           {"yon", "giden"},
           {"tarih", std8(tarih)},
           {"olusturma", simdiMetni()},
           {"guncelleme", simdiMetni()},
           {"cari_id", cariId},
           {"karsi", {{"unvan", taslak.value("title", "")}, {"vkn", std8(vkn)}}},
           {"belge_tipi", tip},
           {"kaynak", "INTEGRATION"},
           {"senaryo", tip == "EINVOICE" ? "TEMELFATURA" : "EARSIVFATURA"},
           {"tip", "SATIS"},
           {"para_birimi", "TRY"},
           {"satirlar", satirlar},
           {"kdv_dokumu", kdvDokumu},
           {"matrah", h.matrah},
           {"kdv", h.kdv},
           {"tutar", kurus(h.matrah + h.kdv)},
           {"odendi", false},
           {"status_code", "40"},
           {"durum_kodu", "40"},
           {"yanit", ""},
           {"gib_kodu", "1300"},
           {"uuid", std8(QUuid::createUuid().toString(QUuid::WithoutBraces))},
           {"zarf", tip == "EINVOICE" ? std8(QStringLiteral("ZRF%1").arg(id, 8, 10, QChar(u'0'))) : ""},
           {"no", std8(QStringLiteral("TRX%1%2").arg(demoBugun().year()).arg(id, 9, 10, QChar(u'0')))},
           {"notlar", taslak.value("note", "")},
           {"surum", 1},
           {"pazaryeri", ""}};
    Json &liste = veri.belge(QString::fromLatin1(kBelge));
    if (!liste.is_array())
        liste = Json::array();
    // Inserting at the front shifts the other records, so references taken into the list earlier
    // no longer hold. The one returned here is good until the list changes again; callers read
    // what they need from it at once.
    liste.insert(liste.begin(), std::move(f));
    // Tells the list's index to read the invoices again. It has to happen here because the timer
    // also issues invoices, outside any write route.
    ++d.listeSurumu;
    return liste[0];
}

// A moment of the stand-in's clock as its records write it.
std::string anMetni(qint64 ms) {
    return std8(QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// The default moment is worked out anew at each call, so an event without a given time is dated
// when it is created. kuyruguIlerlet passes the step's own time instead.
Json kuyrukOlayi(const char *olay, const QString &mesaj, const std::string &an = simdiMetni()) {
    return {{"at", an}, {"olay", olay}, {"mesaj", std8(mesaj)}};
}

// A queue item for a draft the integrator did not take yet.
Json &kuyrugaAl(FaturaDurumu &d, const Json &taslak, const std::string &tip) {
    // One above the highest id in the queue, and 1 for an empty queue; no counter is kept for it.
    // As new items go to the front, the position says nothing about the id.
    qint64 id = 0;
    for (const Json &k : d.kuyruk)
        id = std::max(id, fTam(k, "id"));
    const Hesap h = hesapla(taslak);
    Json kalemler = Json::array();
    for (const Json &s : h.satirlar)
        kalemler.push_back({{"ad", s["name"]},
                            {"birim", s["unit"]},
                            {"miktar", s["qty"]},
                            {"birim_fiyat", s["unit_price"]},
                            {"kdv_orani", s["vat_rate"]},
                            {"iskonto", 0},
                            {"toplam", s["incl_total"]}});
    Json k{{"id", id + 1},
           {"kaynak", "masaustu"},
           {"kaynak_ad", "Masaüstü"},
           {"belge_tipi", tip},
           {"durum", "bekliyor"},
           {"gonderilmis_olabilir", false},
           {"alici_vkn", taslak.value("tax_id", "")},
           {"alici_unvan", taslak.value("title", "")},
           {"fatura_tarihi", taslak.value("invoice_date", "")},
           {"para_birimi", "TRY"},
           {"matrah", h.matrah},
           {"kdv", h.kdv},
           {"tutar", kurus(h.matrah + h.kdv)},
           {"deneme_sayisi", 0},
           {"sonraki_deneme", simdiMetni(d.kuyrukAdimMs)},
           {"son_deneme", ""},
           {"son_hata", ""},
           {"fatura_no", ""},
           {"olusturma", simdiMetni()},
           {"e_fatura_id", 0},
           {"not", taslak.value("note", "")},
           {"kalemler", kalemler},
           {"gecmis",
            Json::array({kuyrukOlayi("kuyruga_alindi",
                                     QStringLiteral("Trendyol e-Faturam yanıt vermedi; kuyruğa alındı."))})},
           {"_taslak", taslak},
           {"_degisim_ms", simdiMs()}};
    d.kuyruk.insert(d.kuyruk.begin(), std::move(k));
    return d.kuyruk[0];
}

DemoYanit onizle(const DemoVeri &veri, FaturaDurumu &d, const DemoIstek &i) {
    // The right is checked here because this route is registered without faturaYazma, which does
    // that for the issue route.
    if (!faturaYetkili(i, "invoices.create"))
        return yetkiYok("invoices.create");
    const Json &t = i.govdeJson;
    if (!t.is_object())
        return zarfHata(422, QStringLiteral("Taslak okunamadı."));
    if (const std::optional<QString> hata = taslakHatasi(t))
        return zarfHata(422, *hata);
    const Hesap h = hesapla(t);
    // 16 bytes filled as four 32-bit numbers from the system's random source, giving a token of 32
    // hex characters. The size and the count of 4 must change together.
    QByteArray rastgele(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(rastgele.data()), 4);
    const QString token = QString::fromLatin1(rastgele.toHex());
    // Old tokens go: they could only be used within their 15 minutes anyway, unless they issued.
    for (auto it = d.onizlemeler.begin(); it != d.onizlemeler.end();)
        it =
            !it->sonuc && simdiMs() - it->zamanMs > kOnizlemeOmruMs ? d.onizlemeler.erase(it) : std::next(it);
    d.onizlemeler.insert(token, {taslakOzeti(t), simdiMs(), std::nullopt});
    return zarfBasari({{"tur", turEtiketi(belgeTipi(veri, t))},
                       {"tax_id", t.value("tax_id", "")},
                       {"title", t.value("title", "")},
                       {"invoice_date", t.value("invoice_date", "")},
                       {"lines", h.satirlar},
                       {"tax_excluded_amount", h.matrah},
                       {"tax_amount", h.kdv},
                       {"payable_amount", kurus(h.matrah + h.kdv)},
                       {"preview_token", std8(token)}});
}

DemoYanit kes(DemoVeri &veri, FaturaDurumu &d, const DemoIstek &i) {
    const Json &t = i.govdeJson;
    const QString token = t.is_object() ? fMetin(t, "preview_token") : QString();
    const auto it = d.onizlemeler.find(token);
    // A body that is not an object leaves the token empty and ends here, before taslakOzeti needs
    // an object.
    if (token.isEmpty() || it == d.onizlemeler.end())
        return zarfHata(422, QStringLiteral("Önizleme bulunamadı; faturayı yeniden önizleyin."),
                        Json{{"data", {{"kod", "onizleme_gecersiz"}}}});
    const QByteArray ozet = taslakOzeti(t);
    // The used case comes before the age check, so repeating a successful issue brings its answer
    // back even after the 15 minutes. Were the order reversed, a late repeat would be told the
    // preview had expired although its invoice exists.
    if (it->sonuc) {
        if (it->taslakOzeti != ozet)
            return zarfHata(
                409, QStringLiteral("Bu önizleme başka bir fatura için kullanıldı; yeniden önizleyin."),
                Json{{"data", {{"kod", "onizleme_kullanildi"}}}});
        // A copy, so the "tekrar" mark goes into this answer and the stored one stays as it first
        // was.
        DemoYanit ilk = *it->sonuc;
        if (ilk.govde.is_object() && ilk.govde["data"].is_object())
            ilk.govde["data"]["tekrar"] = true;
        return ilk;
    }
    if (it->taslakOzeti != ozet)
        return zarfHata(409, QStringLiteral("Fatura önizlemeden sonra değişmiş; yeniden önizleyin."),
                        Json{{"data", {{"kod", "onizleme_uyusmuyor"}}}});
    if (simdiMs() - it->zamanMs > kOnizlemeOmruMs)
        return zarfHata(422, QStringLiteral("Önizlemenin süresi doldu; faturayı yeniden önizleyin."),
                        Json{{"data", {{"kod", "onizleme_suresi_doldu"}}}});
    Json taslak = t;
    taslak.erase("preview_token");
    const std::string tip = belgeTipi(veri, taslak);
    // Counted after every refusal above, so rejected requests do not shift which issue goes to the
    // queue. With an interval of 3 the 3rd, 6th and 9th are queued; an interval of 0 queues none
    // and must be tested before the remainder is taken.
    ++d.kesilen;
    DemoYanit yanit;
    if (d.kesKuyrukAraligi > 0 && d.kesilen % d.kesKuyrukAraligi == 0) {
        const Json &k = kuyrugaAl(d, taslak, tip);
        yanit = zarfBasari({{"queued", true}, {"kuyruk_id", k["id"]}, {"tur", turEtiketi(tip)}},
                           QStringLiteral("Trendyol e-Faturam şu an yanıt vermiyor; fatura kuyruğa alındı ve "
                                          "otomatik kesilecek (Kuyruk #%1).")
                               .arg(fTam(k, "id")));
    } else {
        const Json &f = gidenFaturaKur(d, veri, taslak, tip);
        yanit = zarfBasari({{"queued", false},
                            {"invoice_uuid", f["uuid"]},
                            {"invoice_number", f["no"]},
                            {"id", f["id"]},
                            {"tur", turEtiketi(tip)}},
                           QStringLiteral("Fatura kesildi."));
    }
    // Storing the answer is what marks the token as used. The iterator found at the start still
    // holds, since neither branch above touches onizlemeler. A queued issue uses its token up as
    // well.
    it->sonuc = yanit;
    return yanit;
}

} // namespace

Json kuyrukCikti(const Json &k) {
    Json c = Json::object();
    for (auto it = k.begin(); it != k.end(); ++it)
        if (!it.key().starts_with('_'))
            c[it.key()] = it.value();
    // The actions follow from the state alone: "hata" can be retried, turned into a draft or
    // cancelled, "kontrol" can be sent on instead of retried, and an item being processed or
    // already issued allows nothing.
    const std::string durum = k.value("durum", "");
    c["eylemler"] = {{"dene", durum == "bekliyor" || durum == "hata"},
                     {"gonder", durum == "kontrol"},
                     {"taslak", durum == "kontrol" || durum == "hata"},
                     {"iptal", durum == "bekliyor" || durum == "kontrol" || durum == "hata"}};
    return c;
}

void kuyruguIlerlet(FaturaDurumu &d, DemoVeri &veri) {
    // Read once, so all items are measured against the same moment. Issuing below adds to the
    // invoice list and not to the queue, so the loop's references stay valid.
    const qint64 simdi = simdiMs();
    for (Json &k : d.kuyruk) {
        // Each step at its own moment, however long since the queue was last looked at: an item
        // queued three steps ago has been issued two steps ago, its history dated so.
        while (k.contains("_degisim_ms")) {
            const std::string durum = k.value("durum", "");
            // An item in any other state loses its stamp and stands still. Whoever puts it back on
            // its way has to set "_degisim_ms" again.
            if (durum != "bekliyor" && durum != "isleniyor") {
                k.erase("_degisim_ms");
                break;
            }
            // Due time counts from the previous step, not from now. With 20000 ms a step, an item
            // queued at 0 and looked at again at 50000 starts at 20000 and is issued at 40000,
            // both in this one call.
            const qint64 adim = fTam(k, "_degisim_ms") + d.kuyrukAdimMs;
            if (simdi < adim)
                break;
            const std::string an = anMetni(adim);
            // The stamp moves to the step's own time before the state changes, so the next round
            // of the loop measures from there.
            k["_degisim_ms"] = adim;
            if (durum == "bekliyor") {
                k["durum"] = "isleniyor";
                k["deneme_sayisi"] = fTam(k, "deneme_sayisi") + 1;
                k["son_deneme"] = an;
                k["sonraki_deneme"] = "";
                k["gecmis"].push_back(kuyrukOlayi("gonderim_basladi",
                                                  QStringLiteral("Trendyol e-Faturam'a gönderiliyor."), an));
                continue;
            }
            Json taslak = k.value("_taslak", Json::object());
            // Items that carry no stored draft get one rebuilt from the fields they show, and the
            // lines are then refilled from "kalemler" under the names hesapla reads.
            if (taslak.empty())
                taslak = {{"tax_id", k.value("alici_vkn", "")},
                          {"title", k.value("alici_unvan", "")},
                          {"invoice_date", k.value("fatura_tarihi", "")},
                          {"note", ""},
                          {"lines", Json::array()}};
            if (taslak["lines"].empty())
                for (const Json &kl : k.value("kalemler", Json::array()))
                    taslak["lines"].push_back({{"name", kl.value("ad", "")},
                                               {"qty", fSayi(kl, "miktar")},
                                               {"unit", kl.value("birim", "ADET")},
                                               {"unitPrice", fSayi(kl, "birim_fiyat")},
                                               {"vatRate", fSayi(kl, "kdv_orani")}});
            // The document type decided when the item was queued is used, without asking the
            // registry again.
            const Json &f = gidenFaturaKur(d, veri, taslak, k.value("belge_tipi", "EARCHIVE"));
            k["durum"] = "kesildi";
            k["fatura_no"] = f["no"];
            k["e_fatura_id"] = f["id"];
            k["son_hata"] = "";
            k["gecmis"].push_back(
                kuyrukOlayi("kesildi", QStringLiteral("Fatura kesildi: ") + fMetin(f, "no"), an));
            // Ends the while loop for this item and keeps later calls from issuing it a second
            // time.
            k.erase("_degisim_ms");
        }
    }
}

Json &gidenFaturaKes(FaturaDurumu &d, DemoVeri &veri, const Json &taslak) {
    return gidenFaturaKur(d, veri, taslak, belgeTipi(veri, taslak));
}

void kesKaydet(DemoSunucu &s, Durum d) {
    DemoVeri *veri = &s.veri();
    // The seed's items on their way start moving when the server starts.
    s.yuklenince([d](DemoVeri &) {
        // Stamped with the present time, so seeded items wait a full step after loading. Without
        // the stamp they would never move.
        for (Json &k : d->kuyruk)
            if (k.value("durum", "") == "bekliyor" || k.value("durum", "") == "isleniyor")
                k["_degisim_ms"] = simdiMs();
    });
    // The integrator works on its own: the queue moves on by the clock, so an item issued while
    // nobody reads the queue is in the invoice list all the same.
    auto *saat = new QTimer(&s);
    // Owned by the server, which is also the connection's context, so the timer and its callback
    // end with it. The callback shares ownership of the state but holds the data by plain pointer.
    saat->setInterval(kKuyrukYoklamaMs);
    QObject::connect(saat, &QTimer::timeout, &s, [veri, d] { kuyruguIlerlet(*d, *veri); });
    saat->start();
    s.yol("POST", "/faturalar/onizleme", [veri, d](const DemoIstek &i) { return onizle(*veri, *d, i); });
    // faturaYazma goes around the handler, so the right and a repeated request id are settled
    // before kes sees the token.
    s.yol("POST", "/faturalar/kes",
          faturaYazma(d, "invoices.create", [veri, d](const DemoIstek &i) { return kes(*veri, *d, i); }));
}

} // namespace tarvix::demo::fatura
