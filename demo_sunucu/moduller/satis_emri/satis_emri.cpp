// The sales orders of the demo quotes ("satis_emri/emirler"): the warehouse's preparation list and
// detail, the sales queue, and the commands. Lines of tracked stock are prepared up to what is
// prepared and reserved, untracked ones up to what is asked and not cancelled; "eksik" is what
// neither stock nor the reservation covers. Reads need "depo.view" or "invoices.view"; warehouse
// commands need "depo.edit", an outside invoice number "invoices.create" (the owner holds all),
// else 403 naming the right. A return carries "X-Istek-Kimligi": the same id with the same body
// answers the first outcome again ("tekrar" true) and books nothing, another body under it is
// refused with 409. POST "/_demo/satis-emri" {"e_fatura_aktif": true} makes the queue offer
// invoicing through the system.
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/demo_sunucu.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvix::demo::satis_emri {

namespace {

// Amounts are doubles, so sums such as 0.1 + 0.2 come out slightly off 0.3. The comparisons below
// allow this much slack, so a line prepared to 2.99999 of 3 still counts as complete.
constexpr double kTolerans = 0.00005;
const QString kBelge = QStringLiteral("satis_emri/emirler");

// One instance is made in kaydet() and shared by the handlers through a shared_ptr. It is held in
// memory, apart from the orders, which live in the DemoVeri document.
struct Durum {
    bool eFaturaAktif = false;
    // user | request id → the body's digest and the first answer
    QHash<QString, std::pair<QByteArray, DemoYanit>> iadeler;
};

// A missing or non-object "access" means not an owner. Either of the two flags is enough.
bool sahip(const DemoIstek &i) {
    const Json &e = i.kullanici.is_object() ? i.kullanici.value("access", Json::object()) : Json::object();
    return e.is_object() && (e.value("is_owner", false) || e.value("is_super_admin", false));
}

bool yetkili(const DemoIstek &i, const char *hak) {
    return sahip(i) || demoYetkili(i, hak);
}

DemoYanit yetkiYok(const char *hak) {
    return zarfHata(403, QStringLiteral("Bu işlem için yetkiniz yok."), Json{{"data", {{"yetenek", hak}}}});
}

// A missing, null or non-numeric field reads as 0, so a line without "iade" or "rezerve" simply
// has none of it and the sums need no special cases.
double sayi(const Json &v, const char *k) {
    const auto it = v.find(k);
    return it != v.end() && it->is_number() ? it->get<double>() : 0;
}

// As sayi(), but for ids; a fractional number is cut, 12.7 becoming 12.
qint64 tam(const Json &v, const char *k) {
    const auto it = v.find(k);
    return it != v.end() && it->is_number() ? it->get<qint64>() : 0;
}

std::string simdi() {
    return std8(demoSimdi().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

// Asked 10, cancelled 2, reserved 3 and prepared 4 leave 1 missing. An over-covered line gives 0
// instead of a negative amount. A line without "takipli" counts as tracked.
double eksik(const Json &k) {
    if (!k.value("takipli", true))
        return 0;
    return std::max(0.0, sayi(k, "miktar") - sayi(k, "iptal") - sayi(k, "rezerve") - sayi(k, "hazirlanan"));
}

// The limit is on the total prepared, not on the next step, which is why the amount already
// prepared is part of it: prepared 4 with 3 reserved allows up to 7. An untracked line with 10
// asked and 2 cancelled allows 8.
double hazirlikSiniri(const Json &k) {
    return k.value("takipli", true) ? sayi(k, "hazirlanan") + sayi(k, "rezerve")
                                    : sayi(k, "miktar") - sayi(k, "iptal");
}

// An unknown state gives an empty label instead of an error.
const char *etiket(const std::string &durum) {
    if (durum == "depo_bekliyor")
        return "Depo bekliyor";
    if (durum == "hazirlaniyor")
        return "Hazırlanıyor";
    if (durum == "fatura_bekliyor")
        return "Fatura bekliyor";
    if (durum == "faturalandi")
        return "Faturalandı";
    if (durum == "iptal")
        return "İptal";
    return "";
}

// Works on a copy, so the derived "eksik" goes out in the answer and is not stored with the line,
// where it would go stale.
Json kalemJson(const Json &k) {
    Json v = k;
    v["eksik"] = eksik(k);
    return v;
}

// Builds the list row: the order without its lines and events, plus totals over the lines. It
// reads "kalemler" through a const reference, which cannot create the key, so an order must
// already have that array.
Json ozet(const Json &e) {
    double toplam = 0, rezerve = 0, hazirlanan = 0, iptal = 0;
    for (const Json &k : e["kalemler"]) {
        toplam += sayi(k, "miktar");
        rezerve += sayi(k, "rezerve");
        hazirlanan += sayi(k, "hazirlanan");
        iptal += sayi(k, "iptal");
    }
    // The sums and the line count come from e, since the copy loses its lines here.
    Json v = e;
    v.erase("kalemler");
    v.erase("olaylar");
    v["durum_etiket"] = etiket(e.value("durum", ""));
    v["kalem_sayisi"] = e["kalemler"].size();
    v["toplam"] = toplam;
    v["rezerve"] = rezerve;
    v["hazirlanan"] = hazirlanan;
    v["iptal_adet"] = iptal;
    return v;
}

// Returns the stored array itself, so changes made through it are the booking. A document that is
// not an array is replaced by an empty one, which lets the callers loop without checking.
Json &emirler(DemoVeri &veri) {
    Json &b = veri.belge(kBelge);
    if (!b.is_array())
        b = Json::array();
    return b;
}

// The pointer leads into the stored array and holds only while no order is added or removed. An id
// of 0 also stands for a missing or unreadable id, so stored orders need a nonzero one.
Json *emirBul(DemoVeri &veri, qint64 id) {
    for (Json &e : emirler(veri))
        if (tam(e, "id") == id)
            return &e;
    return nullptr;
}

// The counts in "sayilar" cover all orders, whatever tab is asked for, while "emirler" holds only
// those in the wanted states. The two rights flags tell the client which actions this user may
// take.
DemoYanit liste(DemoVeri &veri, const Durum &d, const DemoIstek &i, const QStringList &durumlar) {
    Json sayilar = Json::object();
    Json secilen = Json::array();
    for (const Json &e : emirler(veri)) {
        const std::string durum = e.value("durum", "");
        sayilar[durum] = sayilar.value(durum, 0) + 1;
        if (durumlar.contains(QString::fromStdString(durum)))
            secilen.push_back(ozet(e));
    }
    return zarfBasari({{"emirler", secilen},
                       {"sayilar", sayilar},
                       {"e_fatura_aktif", d.eFaturaAktif},
                       {"kesebilir", yetkili(i, "invoices.create")},
                       {"yazabilir", yetkili(i, "depo.edit")}});
}

// Appends to the order's history. An event about the whole order passes an empty product name, and
// without an amount "miktar" goes in as null, which keeps it apart from a real 0.
void olayEkle(Json &e, const DemoIstek &i, const char *olay, const std::string &urun, const QString &aciklama,
              std::optional<double> miktar = std::nullopt) {
    e["olaylar"].push_back({{"olay", olay},
                            {"urun_adi", urun},
                            {"kisi", i.kullanici.is_object() ? i.kullanici.value("name", "") : ""},
                            {"aciklama", std8(aciklama)},
                            {"created_at", simdi()},
                            {"miktar", miktar ? Json(*miktar) : Json()}});
}

// After a preparation: every line covered → waiting for the invoice; something prepared → being
// prepared.
void durumuGuncelle(Json &e, const DemoIstek &i) {
    // A line asked 10 with 2 cancelled is complete at 8, and a fully cancelled one needs nothing.
    // If nothing is prepared and something is still open the state stays as it was, so setting all
    // targets back to 0 does not return an order from "hazirlaniyor" to "depo_bekliyor".
    bool tamam = true, baslandi = false;
    for (const Json &k : e["kalemler"]) {
        const double istenen = sayi(k, "miktar") - sayi(k, "iptal");
        tamam = tamam && sayi(k, "hazirlanan") >= istenen - kTolerans;
        baslandi = baslandi || sayi(k, "hazirlanan") > 0;
    }
    if (tamam) {
        e["durum"] = "fatura_bekliyor";
        e["hazirlandi_at"] = simdi();
        olayEkle(e, i, "hazirlandi", "", QStringLiteral("Tüm kalemler hazır"));
    } else if (baslandi) {
        e["durum"] = "hazirlaniyor";
    }
}

// A warehouse command on an open order: the right, the order, its state.
using Komut = std::function<DemoYanit(Json &emir, const DemoIstek &)>;
// Wraps a command with the shared checks. The right comes first, so a user without it gets 403
// whether or not the order exists. With acikOlmali false the command must check the state itself,
// as emirIptal, iade and harici do. The command edits the stored order directly and nothing rolls
// it back, so it has to finish its refusals before its first write. The veri pointer must outlive
// the handler.
DemoIsleyici komut(DemoVeri *veri, const char *hak, bool acikOlmali, Komut is) {
    return [veri, hak, acikOlmali, is](const DemoIstek &i) {
        if (!yetkili(i, hak))
            return yetkiYok(hak);
        Json *e = emirBul(*veri, i.alan("emir_id").is_number() ? i.alan("emir_id").get<qint64>() : 0);
        if (!e)
            return zarfHata(404, QStringLiteral("Satış emri bulunamadı."));
        const std::string durum = e->value("durum", "");
        if (acikOlmali && durum != "depo_bekliyor" && durum != "hazirlaniyor")
            return zarfHata(409, QStringLiteral("Bu emir artık hazırlanmıyor."));
        return is(*e, i);
    };
}

// "hedefler" maps line ids, as text, to the new prepared totals, not to increments. Lines it does
// not name keep their amount, and ids that match no line are ignored.
DemoYanit hazirla(Json &e, const DemoIstek &i) {
    const Json hedefler = i.alan("hedefler");
    if (!hedefler.is_object())
        return zarfHata(422, QStringLiteral("Hedef adetler eksik."));
    // Checked whole before anything changes.
    for (const Json &k : e["kalemler"]) {
        const std::string anahtar = std::to_string(tam(k, "id"));
        if (!hedefler.contains(anahtar))
            continue;
        const Json &h = hedefler[anahtar];
        if (!h.is_number() || h.get<double>() < 0)
            return zarfHata(422, QStringLiteral("Geçersiz adet."));
        if (h.get<double>() > hazirlikSiniri(k) + kTolerans)
            return zarfHata(422, QString::fromStdString(k.value("urun_adi", "")) +
                                     QStringLiteral(": en çok ") + QString::number(hazirlikSiniri(k)) +
                                     QStringLiteral(" hazırlanabilir."));
    }
    int degisen = 0;
    for (Json &k : e["kalemler"]) {
        const std::string anahtar = std::to_string(tam(k, "id"));
        if (!hedefler.contains(anahtar))
            continue;
        const double yeni = hedefler[anahtar].get<double>();
        const double eski = sayi(k, "hazirlanan");
        // An unchanged target writes no event, so saving the same form twice does not fill the
        // history.
        if (std::fabs(yeni - eski) < kTolerans)
            continue;
        // Tracked goods move between reserved and prepared, and their sum stays the same: with 4
        // prepared and 3 reserved, a target of 6 leaves 1 reserved, and a target of 2 puts it back
        // up to 5. Free stock is not touched, as reserving already took the goods out of it. The
        // floor of 0 absorbs a target that passed the limit only through the tolerance.
        if (k.value("takipli", true))
            k["rezerve"] = std::max(0.0, sayi(k, "rezerve") - (yeni - eski));
        k["hazirlanan"] = yeni;
        olayEkle(e, i, "hazirlandi", k.value("urun_adi", ""), QString(), yeni);
        ++degisen;
    }
    // Runs even when no amount changed, so an order whose lines are already covered moves on to
    // waiting for its invoice.
    durumuGuncelle(e, i);
    return zarfBasari(Json::object(),
                      degisen ? QStringLiteral("Hazırlık kaydedildi.") : QStringLiteral("Değişiklik yok."));
}

// Takes what each line lacks from that line's free stock, "mevcut", as far as it reaches: 5
// missing with 3 free reserves 3 and leaves 2 missing. Untracked lines drop out because eksik()
// gives 0 for them. The order's state does not change, since reserving is not preparing.
DemoYanit rezerveTamamla(Json &e, const DemoIstek &i) {
    double alinan = 0;
    for (Json &k : e["kalemler"]) {
        const double ek = std::min(eksik(k), sayi(k, "mevcut"));
        if (ek <= 0)
            continue;
        k["rezerve"] = sayi(k, "rezerve") + ek;
        k["mevcut"] = sayi(k, "mevcut") - ek;
        olayEkle(e, i, "rezerve", k.value("urun_adi", ""), QString(), ek);
        alinan += ek;
    }
    return zarfBasari(Json::object(), alinan > 0 ? QStringLiteral("Rezerv tamamlandı.")
                                                 : QStringLiteral("Stokta rezerve edilecek ürün yok."));
}

// Closes the order at what is prepared. With asked 10, cancelled 1, prepared 6 and reserved 2, the
// remainder of 3 is cancelled, making 4, and the 2 reserved go back to free stock. Asked less
// cancelled then equals the prepared 6.
DemoYanit kalanIptal(Json &e, const DemoIstek &i) {
    bool hazirVar = false;
    for (Json &k : e["kalemler"]) {
        const double kalan = sayi(k, "miktar") - sayi(k, "iptal") - sayi(k, "hazirlanan");
        if (kalan > kTolerans) {
            k["iptal"] = sayi(k, "iptal") + kalan;
            olayEkle(e, i, "iptal", k.value("urun_adi", ""), QStringLiteral("Kalan iptal edildi"), kalan);
        }
        // Done for lines without a remainder too, so no reservation outlives the preparation. The
        // reserve must be added back before it is set to 0.
        k["mevcut"] = sayi(k, "mevcut") + sayi(k, "rezerve");
        k["rezerve"] = 0;
        hazirVar = hazirVar || sayi(k, "hazirlanan") > 0;
    }
    // One line with something prepared is enough to go on to invoicing; with none, nothing is left
    // to invoice and the whole order counts as cancelled.
    e["durum"] = hazirVar ? "fatura_bekliyor" : "iptal";
    if (hazirVar)
        e["hazirlandi_at"] = simdi();
    return zarfBasari(Json::object(), QStringLiteral("Kalan adetler iptal edildi."));
}

// Unlike kalanIptal, this also undoes what was prepared, and it works on an order already waiting
// for its invoice. Once invoiced, the way back is iade().
DemoYanit emirIptal(Json &e, const DemoIstek &i) {
    const QString neden = jsonMetni(i.alan("neden")).trimmed();
    if (neden.isEmpty())
        return zarfHata(422, QStringLiteral("İptal nedeni yazın."));
    const std::string durum = e.value("durum", "");
    if (durum == "faturalandi" || durum == "iptal" || tam(e, "e_fatura_id") > 0)
        return zarfHata(409, QStringLiteral("Bu emir iptal edilemez."));
    // Free 1, reserved 2 and prepared 6 become free 9. Prepared goods of an untracked line are not
    // added, as no stock was taken for them. The new free amount has to be worked out before the
    // other fields are cleared.
    for (Json &k : e["kalemler"]) {
        k["mevcut"] =
            sayi(k, "mevcut") + sayi(k, "rezerve") + (k.value("takipli", true) ? sayi(k, "hazirlanan") : 0);
        k["iptal"] = sayi(k, "miktar");
        k["rezerve"] = 0;
        k["hazirlanan"] = 0;
    }
    e["durum"] = "iptal";
    olayEkle(e, i, "iptal", "", neden);
    return zarfBasari(Json::object(), QStringLiteral("Emir iptal edildi."));
}

// The order stays "faturalandi" and "hazirlanan" is left alone; returns add up in "iade", so
// several partial ones can follow each other.
DemoYanit iade(Json &e, const DemoIstek &i) {
    if (e.value("durum", "") != "faturalandi")
        return zarfHata(409, QStringLiteral("Yalnızca faturalanmış emirden iade alınır."));
    const Json adetler = i.alan("adetler");
    if (!adetler.is_object() || adetler.empty())
        return zarfHata(422, QStringLiteral("İade adedi girin."));
    // All rows are checked before the first is booked, so a bad row leaves the order untouched. An
    // id that matches no line is refused here, where hazirla() would ignore it.
    for (auto it = adetler.begin(); it != adetler.end(); ++it) {
        const Json *kalem = nullptr;
        for (const Json &k : e["kalemler"])
            if (std::to_string(tam(k, "id")) == it.key())
                kalem = &k;
        if (!kalem || !it.value().is_number() || it.value().get<double>() <= 0)
            return zarfHata(422, QStringLiteral("Geçersiz iade satırı."));
        // With 6 prepared and 2 already returned, at most 4 more can come back.
        if (it.value().get<double>() > sayi(*kalem, "hazirlanan") - sayi(*kalem, "iade") + kTolerans)
            return zarfHata(422, QString::fromStdString(kalem->value("urun_adi", "")) +
                                     QStringLiteral(": iade adedi hazırlanandan fazla."));
    }
    const QString neden = jsonMetni(i.alan("neden")).trimmed();
    for (Json &k : e["kalemler"]) {
        const std::string anahtar = std::to_string(tam(k, "id"));
        if (!adetler.contains(anahtar))
            continue;
        const double adet = adetler[anahtar].get<double>();
        k["iade"] = sayi(k, "iade") + adet;
        // Only tracked goods go back to free stock; for an untracked line just the returned amount
        // is noted.
        if (k.value("takipli", true))
            k["mevcut"] = sayi(k, "mevcut") + adet;
        olayEkle(e, i, "iade", k.value("urun_adi", ""), neden, adet);
    }
    return zarfBasari(Json{{"tekrar", false}}, QStringLiteral("İade alındı."));
}

// Records an invoice made elsewhere. It sets "e_fatura_id" to 0, so the number is the order's only
// invoice reference. From then on emirIptal() refuses the order and iade() accepts it.
DemoYanit harici(Json &e, const DemoIstek &i) {
    const QString no = jsonMetni(i.alan("fatura_no")).trimmed();
    if (no.isEmpty())
        return zarfHata(422, QStringLiteral("Fatura numarası girin."));
    if (no.size() > 64)
        return zarfHata(422, QStringLiteral("Fatura numarası en çok 64 karakter olabilir."));
    if (e.value("durum", "") != "fatura_bekliyor")
        return zarfHata(409, QStringLiteral("Bu emir fatura beklemiyor."));
    e["durum"] = "faturalandi";
    e["fatura_no"] = std8(no);
    e["e_fatura_id"] = 0;
    olayEkle(e, i, "faturalandi", "", QStringLiteral("Harici fatura ") + no);
    return zarfBasari(Json::object(), QStringLiteral("Fatura numarası kaydedildi."));
}

} // namespace

// The handlers keep the shared Durum alive through their copies of d, but hold veri as a plain
// pointer into the server, which must outlive them.
void kaydet(DemoSunucu &s) {
    auto d = std::make_shared<Durum>();
    DemoVeri *veri = &s.veri();
    // Either right opens all three reads; the right named in a refusal is the one that fits the
    // page asked for.
    const auto okuma = [](const DemoIstek &i) {
        return yetkili(i, "depo.view") || yetkili(i, "invoices.view");
    };
    s.yol("GET", "/satis-emri/hazirlik", [d, veri, okuma](const DemoIstek &i) {
        if (!okuma(i))
            return yetkiYok("depo.view");
        // A missing or unknown tab falls back to the open orders.
        const QString sekme = i.sorguDegeri(QStringLiteral("sekme"));
        const QStringList durumlar =
            sekme == u"hazir" ? QStringList{QStringLiteral("fatura_bekliyor"), QStringLiteral("faturalandi")}
            : sekme == u"iptal"
                ? QStringList{QStringLiteral("iptal")}
                : QStringList{QStringLiteral("depo_bekliyor"), QStringLiteral("hazirlaniyor")};
        return liste(*veri, *d, i, durumlar);
    });
    s.yol("GET", "/satis-emri/kuyruk", [d, veri, okuma](const DemoIstek &i) {
        if (!okuma(i))
            return yetkiYok("invoices.view");
        const bool kesilen = i.sorguDegeri(QStringLiteral("sekme")) == u"kesilen";
        return liste(*veri, *d, i,
                     {kesilen ? QStringLiteral("faturalandi") : QStringLiteral("fatura_bekliyor")});
    });
    s.yol("GET", "/satis-emri/hazirlik/:id", [veri, okuma](const DemoIstek &i) {
        if (!okuma(i))
            return yetkiYok("depo.view");
        // Text that is not a number turns into 0 and ends in the 404 below.
        const Json *e = emirBul(*veri, i.parametre(QStringLiteral("id")).toLongLong());
        if (!e)
            return zarfHata(404, QStringLiteral("Satış emri bulunamadı."));
        Json kalemler = Json::array();
        for (const Json &k : (*e)["kalemler"])
            kalemler.push_back(kalemJson(k));
        return zarfBasari({{"emir", ozet(*e)},
                           {"kalemler", kalemler},
                           {"olaylar", (*e)["olaylar"]},
                           {"yazabilir", yetkili(i, "depo.edit")}});
    });
    // The three preparation commands need an open order. The others pass false because they act on
    // later states: an order waiting for its invoice can still be cancelled, and a return needs an
    // invoiced one.
    s.yol("POST", "/satis-emri/hazirla", komut(veri, "depo.edit", true, hazirla));
    s.yol("POST", "/satis-emri/rezerve-tamamla", komut(veri, "depo.edit", true, rezerveTamamla));
    s.yol("POST", "/satis-emri/kalan-iptal", komut(veri, "depo.edit", true, kalanIptal));
    s.yol("POST", "/satis-emri/iptal", komut(veri, "depo.edit", false, emirIptal));
    s.yol("POST", "/satis-emri/harici", komut(veri, "invoices.create", false, harici));
    const DemoIsleyici iadeYaz = komut(veri, "depo.edit", false, iade);
    s.yol("POST", "/satis-emri/iade", [d, iadeYaz](const DemoIstek &i) {
        const QByteArray id = i.baslik("X-Istek-Kimligi").trimmed();
        // Without an id there is nothing to recognise a repeat by, so each such request is booked
        // as a new return.
        if (id.isEmpty())
            return iadeYaz(i);
        // The user id in front, as in "7|abc", keeps equal request ids of two users apart.
        const QString anahtar = QString::number(i.kullaniciId.value_or(0)) + u'|' + QString::fromLatin1(id);
        // The digest covers the raw bytes, so the same JSON with other spacing counts as another
        // body.
        const QByteArray ozetBayt = QCryptographicHash::hash(i.govde, QCryptographicHash::Sha256);
        // The lookup must come before iadeYaz: a known id is answered from memory and the order is
        // not touched again.
        if (const auto it = d->iadeler.constFind(anahtar); it != d->iadeler.constEnd()) {
            if (it->first != ozetBayt)
                return zarfHata(409, QStringLiteral("Bu istek başka bir içerikle zaten gönderilmiş."),
                                Json{{"data", {{"kod", "istek_kimligi_cakisma"}}}});
            // Changes a copy, so the stored first answer keeps "tekrar" false.
            DemoYanit tekrar = it->second;
            if (tekrar.govde.is_object() && tekrar.govde["data"].is_object())
                tekrar.govde["data"]["tekrar"] = true;
            return tekrar;
        }
        DemoYanit yanit = iadeYaz(i);
        // Only a booked return is remembered: a refusal may be sent again after a fix.
        if (yanit.durum == 200)
            d->iadeler.insert(anahtar, {ozetBayt, yanit});
        return yanit;
    });
    s.yol(
        "POST", "/_demo/satis-emri",
        [d](const DemoIstek &i) {
            // Anything but a boolean leaves the switch alone, and the answer then just reports its
            // current value.
            if (i.alan("e_fatura_aktif").is_boolean())
                d->eFaturaAktif = i.alan("e_fatura_aktif").get<bool>();
            return zarfBasari({{"e_fatura_aktif", d->eFaturaAktif}});
        },
        Yetki::Acik);
}

} // namespace tarvix::demo::satis_emri
