// The quote stand-in's send centre: a quote's send data (archived PDFs, a history in every state,
// share links with their view and download counts, the customer's decisions), the pre-send
// check's findings, e-mail sends (recorded, nothing mailed) and WhatsApp sends (answered with a
// click-to-chat address on "wa.me"), share links, the PDF archive. The same channel and
// recipients under the same "tekrar_no" within ten minutes answer 409 "mukerrer" with the first
// send's id; lines without a price answer 409 "fiyat_bos" until "sifir_fiyat_onay" is 1; a quote
// awaiting approval answers 409 "onay_bekliyor" to a user without the approval right. The
// link-service switch answers 502 "g0f_gerekli" to every send or link that asks for a link; the
// WhatsApp-host switch answers an address on another host. A sent or shared quote is locked.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_istek.h"
#include "demo_sunucu/demo_yanit.h"
#include "demo_sunucu/moduller/teklif/teklif_ic.h"

#include <QUrl>

#include <algorithm>
#include <optional>
#include <random>

namespace tarvix::demo::teklif {

namespace {

// The fixed-width form sorts as text in time order. It carries no time zone.
std::string anMetni(const QDateTime &an) {
    return std8(an.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

std::string simdiMetni() {
    return anMetni(demoSimdi());
}

// Folds only ASCII A to Z, so the bytes of multi-byte UTF-8 letters pass through unchanged and the
// result doesn't depend on the locale.
std::string kucuk(std::string s) {
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// Keeps the last ten digits, so one number typed with "+90", with a leading 0 or bare gives the
// same text: "+90 532 000 00 12" and "0532 000 00 12" both become "5320000012". gonder counts on
// this for its length check, its duplicate key and the prefix it adds.
std::string rakamlar(const std::string &s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9')
            r += c;
    return r.size() > 10 ? r.substr(r.size() - 10) : r;
}

// Accepts a number or a numeric string. 3.7 is cut to 3, while a missing field, another type or
// text that doesn't parse as a whole number gives 0.
qint64 tamSayi(const Json &v) {
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number())
        return qint64(v.get<double>());
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>()).trimmed().toLongLong();
    return 0;
}

// A value of another type reads as empty text instead of throwing, so callers need only one check
// for missing and mistyped fields.
std::string metin(const Json &v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

// Accepts the number, boolean or text form of 1; the text "true" doesn't count.
bool bir(const Json &v) {
    return v == Json(1) || v == Json(true) || v == Json("1");
}

// The result points into cariler, so it is good only while that array lives and isn't changed. It
// is null when cariler isn't an array or holds no such id.
const Json *cariBul(const Json &cariler, qint64 id) {
    if (cariler.is_array())
        for (const Json &c : cariler)
            if (c.value("id", 0) == id)
                return &c;
    return nullptr;
}

// The address follows from the id alone: link 3 gives 9100 + 3 * 37 = 9211, so its last part is
// "9211-3". The id at the end keeps two links from sharing an address.
std::string linkAdresi(qint64 linkId) {
    return "https://teklif.tarvix.local/p/" + std::to_string(9100 + linkId * 37) + "-" +
           std::to_string(linkId);
}

// Takes the next link id and builds the entry, but doesn't store it; the caller must append it to
// the record's "linkler". The revision is the one the quote has at this moment.
Json yeniLink(Durum &d, const Json &belge, int gun, bool aksiyon, bool indirme) {
    const qint64 id = ++d.sonLinkId;
    return {{"id", id},
            {"revizyon", belge.value("revizyon_no", 0)},
            {"goruntuleme_sayisi", 0},
            {"indirme_sayisi", 0},
            {"gecerlilik_bitis", anMetni(demoSimdi().addDays(std::max(1, gun)))},
            {"son_goruntuleme_at", nullptr},
            {"url", linkAdresi(id)},
            {"aksiyon", aksiyon},
            {"indirme", indirme},
            {"iptal", false}};
}

} // namespace

// The seeded send data of a quote: sent quotes have a history, a link and, by their status, a
// decision; the first sent quote has the longest history.
Json &gonderimKaydi(Durum &d, const Json &belge) {
    const qint64 id = belge.value("id", 0);
    // The record is built once, on the first request for the quote. Later status changes don't
    // seed it again, so what was appended since is kept.
    if (const auto it = d.gonderimler.find(id); it != d.gonderimler.end())
        return it->second;
    // All four arrays exist even for an unsent quote, so callers can append to them and loop over
    // them without a check.
    Json g{{"arsiv", Json::array()},
           {"gecmis", Json::array()},
           {"linkler", Json::array()},
           {"kararlar", Json::array()}};
    const std::string durum = belge.value("durum_kod", "");
    const bool gonderilmis = belge.value("kilit", false) || durum == "kazanildi" || durum == "reddedildi" ||
                             durum == "revizyon" || durum == "kaybedildi";
    if (gonderilmis) {
        // Seeding with the quote's id gives the same counts and states on every run. The draws
        // share one sequence, so adding or moving a call to r() changes every value drawn after
        // it.
        std::mt19937 r(static_cast<unsigned>(id * 7919));
        // 0 means no quote holds the long history yet. The first sent quote whose record is
        // requested claims it, so the choice depends on the order of requests.
        const bool enUzun = d.enUzunGecmis == 0 || d.enUzunGecmis == id;
        if (enUzun)
            d.enUzunGecmis = id;
        // The long history has 200 entries, any other sent quote 1 to 4.
        const int adet = enUzun ? 200 : int(r() % 4) + 1;
        const QDateTime simdi = demoSimdi();
        static const char *const kDurumlar[] = {"gonderildi", "basarisiz", "gonderildi", "hazirlandi",
                                                "kuyrukta"};
        for (int n = 0; n < adet; ++n) {
            // Every third entry is WhatsApp, and n / 3 puts three entries under one "tekrar_no": 0
            // and 1 are e-mail and 2 is WhatsApp, all with number 0.
            const bool wa = n % 3 == 2;
            // The first entry is always a delivered one, so each sent quote has at least one
            // successful send.
            const std::string dur = n == 0 ? "gonderildi" : kDurumlar[r() % 5];
            // Entries run from oldest to newest, an hour apart. With four of them the first lies 4
            // h 10 min back and the last 1 h 10 min, so new sends appended later stay in time
            // order.
            const QDateTime an = simdi.addSecs(-3600LL * (adet - n) - 600);
            Json e{{"id", ++d.sonGonderimId},
                   {"tekrar_no", n / 3},
                   {"kanal", wa ? "whatsapp" : "eposta"},
                   {"alici_ad", belge.value("unvan", "")},
                   {"alici_adres", wa ? "+90 532 000 00 " + std::to_string(10 + id % 90)
                                      : "satinalma" + std::to_string(id % 10) + "@ornek.com.tr"},
                   {"durum", dur},
                   {"created_at", anMetni(an)},
                   {"gonderildi_at", dur == "gonderildi" ? Json(anMetni(an)) : Json(nullptr)}};
            if (dur == "basarisiz")
                e["hata_mesaji"] = "Alıcı sunucusu iletiyi geri çevirdi (550).";
            g["gecmis"].push_back(std::move(e));
        }
        const qint64 dosyaId = ++d.sonArsivId;
        // Ties the file id to its quote, because arsivPdf receives only the file id.
        d.arsivBelgesi[dosyaId] = id;
        // The file is dated five minutes before the oldest send, as the PDF has to exist before it
        // goes out.
        g["arsiv"].push_back({{"id", dosyaId},
                              {"revizyon", belge.value("revizyon_no", 0)},
                              {"boyut_bayt", 18000 + int(r() % 9000)},
                              {"durum", "gonderildi"},
                              {"dosya_adi", belge.value("teklif_no", std::string("teklif")) + ".pdf"},
                              {"created_at", anMetni(simdi.addSecs(-3600LL * adet - 900))}});
        Json l = yeniLink(d, belge, 15, true, true);
        l["goruntuleme_sayisi"] = int(r() % 9) + 1;
        l["indirme_sayisi"] = int(r() % 3);
        l["son_goruntuleme_at"] = anMetni(simdi.addSecs(-1800));
        g["linkler"].push_back(std::move(l));
        // Only these three statuses come from a customer's answer; any other sent quote, a lost
        // one included, keeps an empty "kararlar".
        const char *olay = durum == "kazanildi"    ? "kabul"
                           : durum == "reddedildi" ? "ret"
                           : durum == "revizyon"   ? "revizyon_talebi"
                                                   : nullptr;
        if (olay)
            g["kararlar"].push_back(
                {{"olay", olay},
                 {"imza_ad", "Ayşe Kaya"},
                 {"imza_unvan", "Satın Alma Müdürü"},
                 {"not_metni", durum == "revizyon" ? "Teslim süresi kısaltılabilir mi?" : ""},
                 {"created_at", anMetni(simdi.addSecs(-900))}});
    }
    return d.gonderimler.emplace(id, std::move(g)).first->second;
}

namespace {

bool onayBekler(const Json &belge) {
    // A missing "onay" becomes null here, and the is_object test below must come before value(),
    // which throws on anything but an object.
    const Json &o = belge.contains("onay") ? belge["onay"] : Json();
    return belge.value("durum_kod", "") == "onay_bekliyor" ||
           (o.is_object() && o.value("gerekli", false) && !o.value("onayli", false));
}

// Approval, the link service and unpriced lines, in that order; nullopt when the write may go.
std::optional<DemoYanit> engel(Durum &d, Json &belge, const DemoIstek &i, bool onayYetkili, bool linkIster) {
    // A user with the approval right passes, but the approval isn't recorded until the remaining
    // checks have passed.
    if (onayBekler(belge)) {
        if (!onayYetkili)
            return zarfHata(409, QStringLiteral("Belge yönetici onayı bekliyor."),
                            Json{{"data", {{"kod", "onay_bekliyor"}}}});
    }
    if (linkIster && d.baglantiYok)
        return zarfHata(502, QStringLiteral("Paylaşım bağlantısı servisi kapalı."),
                        Json{{"data", {{"kod", "g0f_gerekli"}}}});
    if (!bir(i.alan("sifir_fiyat_onay"))) {
        Json adlar = Json::array();
        for (const Json &k : d.kalemler[belge.value("id", 0)]) {
            const std::string tip = k.value("kalem_tipi", "urun");
            // Only product and service lines need a price. A line without a type counts as a
            // product, and one without a price as 0.
            if ((tip == "urun" || tip == "hizmet") && k.value("fiyat", 0.0) == 0.0)
                adlar.push_back(k.value("urun_adi", ""));
        }
        if (!adlar.empty())
            return zarfHata(409, QStringLiteral("Fiyatı girilmemiş kalem var."),
                            Json{{"data", {{"kod", "fiyat_bos"}, {"kalemler", adlar}}}});
    }
    // Reached only by a user with the approval right, since anyone else was turned away above.
    // Their send or link counts as the approval; the status itself is left for kilitle to change.
    if (onayBekler(belge) && belge.contains("onay") && belge["onay"].is_object())
        belge["onay"]["onayli"] = true;
    return std::nullopt;
}

// Only statuses from before a send move to "gonderildi". A quote already won, rejected or under
// revision keeps its status when sent again, and only its lock and update time are set.
void kilitle(Json &belge) {
    belge["kilit"] = true;
    const std::string durum = belge.value("durum_kod", "");
    if (durum == "hazirlik" || durum == "hazir" || durum == "onay_bekliyor" || durum == "onaylandi")
        belge["durum_kod"] = "gonderildi";
    belge["guncelleme_tarihi"] = simdiMetni();
}

} // namespace

DemoYanit gonderimVerisi(Durum &d, const Json &belge, const Json &cariler) {
    // A copy, so the default texts and contact details added below don't end up in the stored
    // record.
    Json v = gonderimKaydi(d, belge);
    const std::string no = belge.value("teklif_no", "");
    v["varsayilan_konu"] = no + " numaralı teklifimiz";
    // "{{link}}" stays as a placeholder, since no link exists until one is asked for. gonder fills
    // it in for WhatsApp messages.
    v["varsayilan_metin"] = "Sayın " + belge.value("unvan", std::string()) + ",\n\n" + no +
                            " numaralı teklifimizi bilgilerinize sunarız.\n{{link}}\n\nSaygılarımızla";
    v["wa_metin"] = "Merhaba, " + no + " numaralı teklifimiz: {{link}}";
    if (const Json *c = cariBul(cariler, belge.value("cari_id", 0))) {
        v["eposta"] = c->value("email", "");
        v["telefon"] = c->value("telefon", "");
    }
    return zarfBasari(v);
}

// Reports findings but refuses nothing itself; the refusals for sends and links come from engel.
Json kontrolBulgulari(Durum &d, const Json &belge, const Json &cariler) {
    const Json h = hesapla(d.kalemler[belge.value("id", 0)]);
    Json bulgular = Json::array();
    const auto ekle = [&bulgular](const char *seviye, const char *kod, std::string mesaj) {
        bulgular.push_back({{"seviye", seviye}, {"kod", kod}, {"mesaj", std::move(mesaj)}});
    };
    const int kalem = h["sayac"].value("kalem", 0);
    if (kalem == 0)
        ekle("engel", "kalem_yok", "Teklifte kalem yok.");
    if (const int fiyatsiz = h["sayac"].value("fiyatsiz", 0); fiyatsiz > 0)
        ekle("uyari", "fiyat_bos", std::to_string(fiyatsiz) + " kalemin fiyatı girilmemiş.");
    const Json *c = cariBul(cariler, belge.value("cari_id", 0));
    if (!c || c->value("email", "").empty())
        ekle("engel", "iletisim_yok", "Müşterinin e-posta adresi kayıtlı değil.");
    const std::string bitis = belge.value("gecerlilik_bitis", "");
    // ISO dates compare correctly as text. A quote that expires today isn't reported, because
    // equal texts aren't less.
    if (!bitis.empty() && bitis < std8(demoBugun().toString(Qt::ISODate)))
        ekle("uyari", "gecerlilik_gecti", "Geçerlilik tarihi geçmiş (" + bitis + ").");
    if (onayBekler(belge))
        ekle("engel", "onay_gerekli", "İskonto firmanın onay sınırının üzerinde; yönetici onayı gerekli.");
    if (belge.value("tl_iban", "").empty())
        ekle("bilgi", "banka_yok", "Belgede banka hesabı seçili değil.");
    // "gonderilebilir" follows the line count alone, not the levels of the findings.
    Json v{{"bulgular", bulgular}, {"gonderilebilir", kalem > 0}};
    if (belge.contains("onay"))
        v["onay"] = belge["onay"];
    return v;
}

// The input checks, engel and the duplicate test run before anything is added to the history, the
// links or the lock, so a refused send leaves no entry behind.
DemoYanit gonder(Durum &d, Json &belge, const DemoIstek &i, bool onayYetkili) {
    const std::string kanal = metin(i.alan("kanal"));
    if (kanal != "eposta" && kanal != "whatsapp")
        return zarfHata(422, QStringLiteral("Kanal eposta ya da whatsapp olmalı."));
    std::vector<std::string> alicilar;
    if (kanal == "eposta") {
        if (const Json &l = i.alan("alicilar"); l.is_array())
            for (const Json &a : l)
                if (const std::string s = kucuk(metin(a)); !s.empty())
                    alicilar.push_back(s);
        // One address without "@" refuses the whole list, so there is never a partial send.
        if (alicilar.empty() || std::any_of(alicilar.begin(), alicilar.end(), [](const std::string &a) {
                return a.find('@') == std::string::npos;
            }))
            return zarfHata(422, QStringLiteral("Geçerli bir e-posta adresi girin."));
    } else {
        const std::string tel = rakamlar(metin(i.alan("telefon")));
        if (tel.size() < 10)
            return zarfHata(422, QStringLiteral("Geçerli bir telefon numarası girin."));
        alicilar.push_back(tel);
    }
    const bool linkEkle = bir(i.alan("link_ekle"));
    if (auto e = engel(d, belge, i, onayYetkili, linkEkle))
        return *e;
    // Sorting makes the same recipients in another order give the same key.
    std::sort(alicilar.begin(), alicilar.end());
    // The key joins quote, channel, "tekrar_no" and recipients: quote 12 by e-mail with number 3
    // starts "12|eposta|3|". A new "tekrar_no" therefore allows a deliberate repeat at once.
    std::string anahtar = std::to_string(belge.value("id", 0)) + "|" + kanal + "|" +
                          std::to_string(tamSayi(i.alan("tekrar_no")));
    for (const std::string &a : alicilar)
        anahtar += "|" + a;
    const qint64 simdiMs = demoSimdiMs();
    // The window is 600,000 ms from the last accepted send. A refused repeat doesn't store a new
    // time, so retrying doesn't extend it.
    if (const auto it = d.sonGonderimler.find(anahtar);
        it != d.sonGonderimler.end() && simdiMs - it->second.second < 10 * 60 * 1000)
        return zarfHata(409, QStringLiteral("Bu teklif aynı alıcılara az önce gönderildi."),
                        Json{{"data", {{"mukerrer", true}, {"gonderim_id", it->second.first}}}});
    // Fetched before kilitle: if the record doesn't exist yet, an unsent quote must get an empty
    // one. Once locked it would count as sent and receive a seeded history.
    Json &g = gonderimKaydi(d, belge);
    std::string link;
    if (linkEkle) {
        Json l = yeniLink(d, belge, int(tamSayi(i.alan("gun"))), bir(i.alan("aksiyon")), true);
        link = l["url"].get<std::string>();
        g["linkler"].push_back(std::move(l));
    }
    const qint64 gid = ++d.sonGonderimId;
    std::string adres;
    for (const std::string &a : alicilar)
        adres += (adres.empty() ? "" : ", ") + a;
    const bool wa = kanal == "whatsapp";
    // A WhatsApp entry starts as "hazirlandi" without a sent time, because the user still has to
    // send the message; waOnayla completes it. It keeps the phone number as typed, while the key
    // uses the ten digits.
    g["gecmis"].push_back({{"id", gid},
                           {"tekrar_no", tamSayi(i.alan("tekrar_no"))},
                           {"kanal", kanal},
                           {"alici_ad", belge.value("unvan", "")},
                           {"alici_adres", wa ? metin(i.alan("telefon")) : adres},
                           {"durum", wa ? "hazirlandi" : "gonderildi"},
                           {"created_at", simdiMetni()},
                           {"gonderildi_at", wa ? Json(nullptr) : Json(simdiMetni())}});
    d.sonGonderimler[anahtar] = {gid, simdiMs};
    kilitle(belge);
    Json v{{"gonderim_id", gid}, {"mukerrer", false}, {"link", link}};
    if (wa) {
        QString mesaj = QString::fromStdString(metin(i.alan("mesaj")));
        // Without a requested link the placeholder is replaced by empty text.
        mesaj.replace(QStringLiteral("{{link}}"), QString::fromStdString(link));
        const QString host =
            d.waBaskaHost ? QStringLiteral("https://wa.example.net/send/") : QStringLiteral("https://wa.me/");
        // Percent-encoding keeps "&", spaces and line breaks of the message inside the one text
        // parameter. Its output is plain ASCII, so fromLatin1 loses nothing.
        v["url"] = std8(host + QStringLiteral("90") + QString::fromStdString(alicilar.front()) +
                        QStringLiteral("?text=") + QString::fromLatin1(QUrl::toPercentEncoding(mesaj)));
        v["not"] = "WhatsApp penceresinde mesajı gönderdikten sonra \"Gönderdim\" deyin.";
    }
    return zarfBasari(v, wa ? QStringLiteral("WhatsApp mesajı hazırlandı.")
                            : QStringLiteral("Teklif e-postayla gönderildi."));
}

DemoYanit linkOlustur(Durum &d, Json &belge, const DemoIstek &i, bool onayYetkili) {
    // Passing true makes the link-service switch apply to every call here, whatever the request
    // says.
    if (auto e = engel(d, belge, i, onayYetkili, true))
        return *e;
    Json &g = gonderimKaydi(d, belge);
    Json l = yeniLink(d, belge, int(tamSayi(i.alan("gun"))), bir(i.alan("aksiyon")), bir(i.alan("indirme")));
    // The address and id are read before the move below, which leaves l without its content.
    const std::string url = l["url"].get<std::string>();
    const qint64 id = l["id"].get<qint64>();
    g["linkler"].push_back(std::move(l));
    kilitle(belge);
    return zarfBasari(
        {{"link_id", id}, {"url", url}, {"arsiv", {{"iptal_link", 0}, {"arsivlenen", Json::array()}}}},
        QStringLiteral("Paylaşım bağlantısı oluşturuldu."));
}

// Link ids come from one counter for all quotes, so the id alone finds the link. It is marked, not
// removed, and cancelling it again succeeds as well.
DemoYanit linkIptal(Durum &d, qint64 linkId) {
    for (auto &[belgeId, g] : d.gonderimler)
        for (Json &l : g["linkler"])
            if (l.value("id", 0) == linkId) {
                l["iptal"] = true;
                return zarfBasari({{"link_id", linkId}, {"iptal", true}},
                                  QStringLiteral("Bağlantı iptal edildi."));
            }
    return zarfHata(404, QStringLiteral("Bağlantı bulunamadı."));
}

// Archiving goes through neither engel nor kilitle, so it works for a quote awaiting approval and
// leaves it editable. Only the size of the drawn PDF is kept, not its bytes.
DemoYanit pdfArsivle(Durum &d, Json &belge) {
    Json &g = gonderimKaydi(d, belge);
    const QByteArray pdf = pdfCiz(d, belge);
    const qint64 id = ++d.sonArsivId;
    Json dosya{{"id", id},
               {"revizyon", belge.value("revizyon_no", 0)},
               {"boyut_bayt", pdf.size()},
               {"durum", "aktif"},
               {"dosya_adi", belge.value("teklif_no", std::string("teklif")) + ".pdf"},
               {"created_at", simdiMetni()}};
    g["arsiv"].push_back(dosya);
    d.arsivBelgesi[id] = belge.value("id", 0);
    return zarfBasari({{"dosya", dosya}}, QStringLiteral("PDF arşivlendi."));
}

DemoYanit arsivPdf(Durum &d, qint64 dosyaId) {
    const auto it = d.arsivBelgesi.find(dosyaId);
    // An unknown file id and a quote that is gone both end as end(), so one test answers 404 for
    // either.
    const auto b = it == d.arsivBelgesi.end() ? d.belgeler.end() : d.belgeler.find(it->second);
    if (b == d.belgeler.end())
        return zarfHata(404, QStringLiteral("Arşiv dosyası bulunamadı."));
    // The PDF is drawn anew from the quote as it is now.
    return DemoYanit::ham(pdfCiz(d, b->second), "application/pdf");
}

// Finds the entry by id across all quotes, which works because sends share one counter. Confirming
// again succeeds and sets a newer sent time.
DemoYanit waOnayla(Durum &d, qint64 gonderimId) {
    for (auto &[belgeId, g] : d.gonderimler)
        for (Json &e : g["gecmis"])
            if (e.value("id", 0) == gonderimId) {
                e["durum"] = "gonderildi";
                e["gonderildi_at"] = simdiMetni();
                return zarfBasari({{"gonderim_id", gonderimId}, {"onaylandi", true}});
            }
    return zarfHata(404, QStringLiteral("Gönderim bulunamadı."));
}

} // namespace tarvix::demo::teklif
