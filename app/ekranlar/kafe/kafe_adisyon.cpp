/*
 * Turns the server's ticket JSON into typed values and builds the body that closes a ticket with
 * its payments. KafeAdisyon::json is the widest reader: it finds the ticket object, then hands
 * each line, payment and kitchen slip to that type's own json(). The readers accept several key
 * names and words per value and fall back to a default, so an unknown word never stops a ticket
 * from being read. The small queries on a read ticket work from its stored fields, and those over
 * its lines leave the cancelled ones out.
 */
#include "app/ekranlar/kafe/kafe_adisyon.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"

namespace tarvix {

namespace {

// The first of the keys whose value is present (not null); a present empty list still counts.
const Json &adisyonIlkVar(const Json &m, KfAnahtarlar anahtarlar) {
    // Static because the function returns a reference: a local null value would be gone by the
    // time the caller looked at it.
    static const Json bos;
    for (const std::string_view a : anahtarlar) {
        const Json &v = azAlan(m, a);
        if (!v.is_null())
            return v;
    }
    return bos;
}

std::optional<QDateTime> adisyonTarihi(const Json &m, KfAnahtarlar anahtarlar) {
    return ksTarihOku(kfMetin(m, anahtarlar));
}

// The option ids: from option objects when the options are a list of them, else "opsiyon_ids".
QList<qint64> opsiyonIdleriOku(const Json &m) {
    // A list of objects wins even when none of them has a usable id; "opsiyon_ids" is read only
    // when the options are missing, empty or plain values. So options ["Büyük"] with "opsiyon_ids"
    // [4, 7] give 4 and 7.
    QList<qint64> idler;
    const Json &ops = adisyonIlkVar(m, {"opsiyonlar", "options"});
    bool nesneVar = false;
    if (ops.is_array())
        for (const Json &e : ops)
            if (e.is_object()) {
                nesneVar = true;
                const qint64 id = kfTam(e, {"id"});
                if (id >= 1)
                    idler.append(id);
            }
    if (!ops.is_array() || !nesneVar) {
        const Json &liste = azAlan(m, "opsiyon_ids");
        if (liste.is_array())
            for (const Json &e : liste)
                idler.append(ksI(e, 0));
    }
    return idler;
}

} // namespace

// Takes Turkish and English words, compared after ksAramaAnahtari has normalised them. An empty or
// unknown word reads as yeni, so a new server status shows up as a new line until it is added
// here.
KafeKalemDurumu kafeKalemDurumuOku(const Json &v) {
    const QString k = ksAramaAnahtari(ksS(v));
    if (k == u"preparing" || k == u"hazirlaniyor" || k == u"in_progress")
        return KafeKalemDurumu::hazirlaniyor;
    if (k == u"ready" || k == u"hazir")
        return KafeKalemDurumu::hazir;
    if (k == u"delivered" || k == u"teslim" || k == u"teslim_edildi" || k == u"served")
        return KafeKalemDurumu::teslim;
    if (k == u"cancelled" || k == u"canceled" || k == u"iptal")
        return KafeKalemDurumu::iptal;
    return KafeKalemDurumu::yeni;
}

// The word written for each status is one kafeKalemDurumuOku reads back to the same status; keep
// the two in step when adding one.
QString kafeKalemDurumuKelimesi(KafeKalemDurumu durum) {
    switch (durum) {
    case KafeKalemDurumu::hazirlaniyor:
        return QStringLiteral("hazirlaniyor");
    case KafeKalemDurumu::hazir:
        return QStringLiteral("hazir");
    case KafeKalemDurumu::teslim:
        return QStringLiteral("teslim");
    case KafeKalemDurumu::iptal:
        return QStringLiteral("iptal");
    case KafeKalemDurumu::yeni:
        break;
    }
    return QStringLiteral("yeni");
}

// An unknown or missing word reads as nakit. KafeAdisyonOdemesi::json looks at the raw word again
// to tell such a payment from real cash.
KafeOdemeYontemi kafeOdemeYontemiOku(const Json &v) {
    const QString k = ksAramaAnahtari(ksS(v));
    if (k == u"kart" || k == u"card" || k == u"credit_card" || k == u"pos" || k == u"kredi_karti")
        return KafeOdemeYontemi::kart;
    if (k == u"yemek_karti" || k == u"meal" || k == u"meal_card" || k == u"yemek")
        return KafeOdemeYontemi::yemekKarti;
    if (k == u"havale" || k == u"transfer" || k == u"eft" || k == u"bank_transfer")
        return KafeOdemeYontemi::havale;
    if (k == u"cari" || k == u"veresiye" || k == u"account" || k == u"credit")
        return KafeOdemeYontemi::cari;
    if (k == u"diger" || k == u"other")
        return KafeOdemeYontemi::diger;
    return KafeOdemeYontemi::nakit;
}

QString kafeOdemeYontemiEtiketi(KafeOdemeYontemi yontem) {
    switch (yontem) {
    case KafeOdemeYontemi::kart:
        return QStringLiteral("Kart");
    case KafeOdemeYontemi::yemekKarti:
        return QStringLiteral("Yemek kartı");
    case KafeOdemeYontemi::havale:
        return QStringLiteral("Havale / EFT");
    case KafeOdemeYontemi::cari:
        return QStringLiteral("Cari hesap");
    case KafeOdemeYontemi::diger:
        return QStringLiteral("Diğer");
    case KafeOdemeYontemi::nakit:
        break;
    }
    return QStringLiteral("Nakit");
}

// These are the words sent to the server, apart from the labels shown to the user, so changing a
// label must not touch them. Each one is read back by kafeOdemeYontemiOku, except that "nakit"
// gets there through its default.
QString kafeOdemeYontemiKelimesi(KafeOdemeYontemi yontem) {
    switch (yontem) {
    case KafeOdemeYontemi::kart:
        return QStringLiteral("kart");
    case KafeOdemeYontemi::yemekKarti:
        return QStringLiteral("yemek_karti");
    case KafeOdemeYontemi::havale:
        return QStringLiteral("havale");
    case KafeOdemeYontemi::cari:
        return QStringLiteral("cari");
    case KafeOdemeYontemi::diger:
        return QStringLiteral("diger");
    case KafeOdemeYontemi::nakit:
        break;
    }
    return QStringLiteral("nakit");
}

Json KafeOdeme::toJson() const {
    Json j = Json::object();
    j["yontem"] = kafeOdemeYontemiKelimesi(yontem).toStdString();
    j["tutar"] = ksYuvarla(tutar, 2);
    // The amount handed over is written only when it was given; a missing key and a zero stay
    // different things.
    if (alinan)
        j["alinan"] = ksYuvarla(*alinan, 2);
    return j;
}

// The account goes once, at the top of the body, because toJson() leaves it out of the payments.
// The first account payment with a positive id decides: ids 0, 12 and 15 give "cari_id" 12. With
// none, the key is absent.
Json kfKapatGovdesi(const QList<KafeOdeme> &odemeler, double beklenenToplam) {
    Json liste = Json::array();
    std::optional<qint64> cari;
    for (const KafeOdeme &o : odemeler) {
        liste.push_back(o.toJson());
        if (!cari && o.yontem == KafeOdemeYontemi::cari && o.cariId > 0)
            cari = o.cariId;
    }
    Json govde = Json::object();
    govde["odemeler"] = liste;
    govde["beklenen_toplam"] = beklenenToplam;
    if (cari)
        govde["cari_id"] = *cari;
    return govde;
}

// Joins the variant, the options and the notes in that order, skipping what is empty. Variant
// "Büyük", option "Süt" and note "sıcak" give "Büyük · + Süt · Not: sıcak".
QString KafeKalem::ayrinti() const {
    QStringList parcalar;
    if (!varyant.isEmpty())
        parcalar << varyant;
    for (const QString &o : opsiyonlar)
        parcalar << QStringLiteral("+ ") + o;
    for (const QString &n : notlar)
        parcalar << QStringLiteral("Not: ") + n;
    return parcalar.join(QStringLiteral(" · "));
}

KafeKalem KafeKalem::json(const Json &m) {
    KafeKalem k;
    k.id = kfTam(m, {"id", "kalem_id", "order_item_id"});
    k.menuUrunId = kfTam(m, {"menu_urun_id", "menu_product_id"});
    // The variant comes either as an object with its own name and id or as flat fields on the
    // line. It has to be read before the name below, which is worked out with the variant's name.
    const Json &varyant = azAlan(m, "varyant");
    if (varyant.is_object()) {
        k.varyant = kfMetin(varyant, {"ad", "name", "variant_name"});
        k.varyantId = kfTam(varyant, {"id"});
    } else {
        k.varyant = kfMetin(m, {"varyant", "varyant_adi", "variant_name"});
        k.varyantId = kfTam(m, {"varyant_id"});
    }
    k.ad = kfKalemAdi(kfMetin(m, {"ad", "item_name", "name"}), k.varyant);
    // A line without a quantity counts as one; the price and the amount have no such default here.
    k.adet = kfSayi(m, {"adet", "quantity", "miktar"}, 1);
    k.birimFiyat = kfSayi(m, {"birim_fiyat", "unit_price"});
    k.tutar = kfSayi(m, {"tutar", "line_total", "toplam"});
    k.opsiyonlar = kfMetinler(adisyonIlkVar(m, {"opsiyonlar", "options"}));
    k.opsiyonIdleri = opsiyonIdleriOku(m);
    k.not_ = kfMetin(m, {"not", "note", "customer_note"});
    // The single note joins the list and duplicates are dropped, so a server that sends the same
    // text in both places has it shown once. not_ keeps the single note by itself.
    QStringList notlar = kfMetinler(adisyonIlkVar(m, {"notlar", "notes"}));
    if (!k.not_.isEmpty())
        notlar.append(k.not_);
    notlar.removeDuplicates();
    k.notlar = notlar;
    k.ikram = kfBayrak(m, {"ikram", "is_complimentary"});
    k.durum = kafeKalemDurumuOku(ksIlk(m, {"durum", "item_status", "status"}));
    // Either the flag or the status is enough to cancel a line, so the status must be read first.
    // The ticket's queries test only this flag.
    k.iptal = kfBayrak(m, {"iptal", "is_cancelled"}) || k.durum == KafeKalemDurumu::iptal;
    k.iptalSebebi = kfMetin(m, {"iptal_sebep", "iptal_sebebi", "cancel_reason"});
    // A line counts as sent by its flag or, when the flag is missing or false, by any non-empty
    // sending time.
    k.gonderildi = kfBayrak(m, {"gonderildi", "mutfaga_gonderildi"}) ||
                   !kfMetin(m, {"gonderim", "gonderim_at", "sent_to_kitchen_at"}).isEmpty();
    k.istasyon = kafeIstasyonOku(ksIlk(m, {"istasyon", "preparation_station", "prep_target"}));
    return k;
}

KafeAdisyonOdemesi KafeAdisyonOdemesi::json(const Json &m) {
    KafeAdisyonOdemesi o;
    const Json kelime = ksIlk(m, {"yontem", "tip", "method", "payment_method"});
    o.yontem = kafeOdemeYontemiOku(kelime);
    o.tutar = kfSayi(m, {"tutar", "amount"});
    // Reached for real cash and also for words the reader did not know. An unknown word such as
    // "kupon" keeps the method nakit but gets the server's label, or "Diğer" without one; real
    // cash and a missing word leave etiket unset.
    if (o.yontem == KafeOdemeYontemi::nakit) {
        const QString k = ksAramaAnahtari(ksS(kelime));
        if (!k.isEmpty() && k != u"nakit" && k != u"cash") {
            const QString etiket = kfMetin(m, {"etiket", "label"});
            o.etiket = etiket.isEmpty() ? QStringLiteral("Diğer") : etiket;
        }
    }
    return o;
}

KafeAdisyonFisi KafeAdisyonFisi::json(const Json &m) {
    KafeAdisyonFisi f;
    f.id = kfTam(m, {"id", "fis_id"});
    f.no = kfMetin(m, {"no", "fis_no"});
    f.istasyon = kafeIstasyonOku(azAlan(m, "istasyon"));
    f.basimDurumu = kfMetin(m, {"basim_durumu"});
    f.olusturma = adisyonTarihi(m, {"tarih", "created_at"});
    return f;
}

// Returns the longest wait in whole minutes and the number of slips waiting, or nothing when none
// has waited a full minute. Slips aged 45, 130 and 200 seconds give 3 minutes and 2 slips, the
// first being too young.
std::optional<std::pair<qint64, int>> kfBasilmayanFisler(const QList<KafeAdisyonFisi> &fisler,
                                                         const QDateTime &simdi,
                                                         std::chrono::milliseconds sunucuFarki) {
    // The slips' times are compared with the local time moved by the server's difference, so a
    // till whose clock is off does not report false waits.
    const QDateTime referans = simdi.addMSecs(sunucuFarki.count());
    qint64 enBuyuk = 0;
    int adet = 0;
    for (const KafeAdisyonFisi &f : fisler) {
        // Only the two states of a slip not yet printed count, and a slip without a readable time
        // is skipped because it has no age.
        if ((f.basimDurumu != u"bekliyor" && f.basimDurumu != u"alindi") || !f.olusturma)
            continue;
        const qint64 yas = f.olusturma->secsTo(referans);
        if (yas < 60)
            continue;
        ++adet;
        enBuyuk = std::max(enBuyuk, yas / 60);
    }
    if (adet == 0)
        return std::nullopt;
    return std::make_pair(enBuyuk, adet);
}

// Works from the opening time when there is one, so the figure grows between reads; otherwise it
// returns the minutes the server sent. Parts of a minute are dropped, 119 seconds giving 1, and an
// opening time ahead of the clock gives 0.
qint64 KafeMasaAdisyonu::dakika(const QDateTime &simdi, std::chrono::milliseconds sunucuFarki) const {
    if (!acilis)
        return acilisDk;
    const qint64 saniye = acilis->secsTo(simdi.addMSecs(sunucuFarki.count()));
    return saniye < 0 ? 0 : saniye / 60;
}

std::optional<KafeMasaAdisyonu> KafeMasaAdisyonu::json(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    KafeMasaAdisyonu a;
    a.id = kfTam(v, {"id", "adisyon_id", "order_id"});
    // Without a positive id there is no ticket, so the caller gets nothing rather than an empty
    // one.
    if (a.id < 1)
        return std::nullopt;
    a.no = kfMetin(v, {"no", "adisyon_no", "order_no"});
    a.toplam = kfSayi(v, {"toplam", "total", "grand_total"});
    a.garson = kfAd(ksIlk(v, {"garson", "garson_adi", "waiter", "waiter_name"}));
    a.acilisDk = kfTam(v, {"acilis_dk", "sure_dk", "dakika"});
    a.acilis = adisyonTarihi(v, {"acilis", "opened_at"});
    a.misafir = kfTam(v, {"misafir", "guest_count"});
    return a;
}

// Open is the default: only the listed closing words end a ticket, so an unknown or empty status
// leaves it open.
bool KafeAdisyon::acik() const {
    const QString k = ksAramaAnahtari(durum);
    return k != u"kapali" && k != u"closed" && k != u"paid" && k != u"iptal" && k != u"cancelled";
}

// The server's own figure wins whenever it was sent, even when it is 0. Otherwise it is the total
// less what was paid, so 170 and 50.5 give 119.5.
double KafeAdisyon::kalan() const {
    return kalanSunucu ? *kalanSunucu : ksYuvarla(toplam - odenen, 2);
}

QList<KafeKalem> KafeAdisyon::gorunenKalemler() const {
    QList<KafeKalem> sonuc;
    for (const KafeKalem &k : kalemler)
        if (!k.iptal)
            sonuc.append(k);
    return sonuc;
}

int KafeAdisyon::gonderilmemis() const {
    int n = 0;
    for (const KafeKalem &k : kalemler)
        if (!k.iptal && !k.gonderildi)
            ++n;
    return n;
}

// A ticket whose lines are all cancelled is empty too, the same as gorunenKalemler() returning
// nothing.
bool KafeAdisyon::bos() const {
    for (const KafeKalem &k : kalemler)
        if (!k.iptal)
            return false;
    return true;
}

KafeMasaAdisyonu KafeAdisyon::ozet() const {
    KafeMasaAdisyonu o;
    o.id = id;
    o.no = no;
    o.toplam = toplam;
    o.garson = garson;
    o.acilisDk = acilisDk;
    // The ticket keeps its opening time as text while the summary needs a time, so it is parsed
    // here.
    o.acilis = ksTarihOku(acilis);
    return o;
}

KafeAdisyon KafeAdisyon::json(const Json &m) {
    const Json &ic = azAlan(m, "adisyon");
    // The answer either wraps the ticket in "adisyon" or is the ticket itself. In the second case
    // i and m are the same object, and the two levels looked at below fall together.
    const Json &i = ic.is_object() ? ic : m;
    // Lists and rev: the outer level first, then the ticket itself.
    const auto disIc = [&](const char *anahtar) -> const Json & {
        const Json &dis = azAlan(m, anahtar);
        // Only a missing or null outer value gives way to the inner one; an empty outer list
        // stands and hides the inner list.
        return dis.is_null() ? azAlan(i, anahtar) : dis;
    };
    KafeAdisyon a;
    a.id = kfTam(i, {"id", "adisyon_id", "order_id"});
    a.no = kfMetin(i, {"no", "adisyon_no", "order_no"});
    const Json &masa = azAlan(i, "masa");
    const Json masaId = ksIlk(i, {"masa_id", "table_id"});
    // The flat table id goes before the id inside the "masa" object; the table's name below
    // follows the same order.
    a.masaId = masaId.is_null() ? kfTam(masa, {"id"}) : ksI(masaId, 0);
    a.masaAdi = kfMetin(i, {"masa_ad", "masa_adi", "table_name"});
    if (a.masaAdi.isEmpty())
        a.masaAdi = kfMetin(masa, {"ad", "name"});
    a.salonAdi = kfAd(ksIlk(i, {"salon_ad", "salon_adi", "salon_name", "salon"}));
    a.durum = kfMetin(i, {"durum", "status"});
    a.kapatanIstekId = kfMetin(i, {"kapatan_istek_id", "odeme_istek_id"});
    if (a.durum.isEmpty())
        a.durum = QStringLiteral("acik");
    a.garson = kfAd(ksIlk(i, {"garson", "garson_adi", "waiter_name"}));
    a.acilis = kfMetin(i, {"acilis", "opened_at", "created_at"});
    a.acilisDk = kfTam(i, {"acilis_dk", "sure_dk"});
    a.misafir = kfTam(i, {"misafir", "guest_count"});
    a.brut = kfSayi(i, {"brut", "ara_toplam", "subtotal"});
    const Json &indirim = azAlan(i, "indirim");
    // The discount is an object holding its amount or a plain number under one of several keys.
    a.indirim = indirim.is_object() ? kfSayi(indirim, {"tutar"})
                                    : kfSayi(i, {"indirim", "indirim_toplam", "discount_total"});
    a.ikram = kfSayi(i, {"ikram", "ikram_toplam", "complimentary_total"});
    a.kdv = kfSayi(i, {"kdv", "kdv_toplam", "tax_total"});
    a.toplam = kfSayi(i, {"toplam", "genel_toplam", "grand_total", "total"});
    a.odenen = kfSayi(i, {"odenen", "paid_total"});
    const Json kalan = ksIlk(i, {"kalan", "remaining"});
    // Set only when the server sent a value, because kalan() computes its own figure when this is
    // unset.
    if (!kalan.is_null())
        a.kalanSunucu = ksDn(kalan);
    const Json &kalemler = disIc("kalemler");
    for (const Json &e : ksL(kalemler.is_null() ? azAlan(i, "items") : kalemler))
        a.kalemler.append(KafeKalem::json(e));
    const Json &odemeler = disIc("odemeler");
    for (const Json &e : ksL(odemeler.is_null() ? azAlan(i, "payments") : odemeler))
        a.odemeler.append(KafeAdisyonOdemesi::json(e));
    for (const Json &e : ksL(disIc("fisler")))
        a.fisler.append(KafeAdisyonFisi::json(e));
    a.rev = kfRev(disIc("rev"));
    // Read from the outer object alone, as it belongs to the answer and not to the ticket inside
    // it.
    a.tekrar = ksB(azAlan(m, "tekrar"));
    return a;
}

// Gives a copy with the new revision and the old counts; the object it is called on stays as it
// was.
KafeRev KafeRev::revle(const QString &yeni) const {
    KafeRev r = *this;
    r.rev = yeni;
    return r;
}

KafeRev KafeRev::json(const Json &m) {
    KafeRev r;
    r.rev = kfRev(azAlan(m, "rev"));
    r.qrBekleyen = kfTam(m, {"qr_bekleyen"});
    r.mutfakYeni = kfTam(m, {"mutfak_yeni", "mutfak_bekleyen"});
    r.hazirBekleyen = kfTam(m, {"hazir_bekleyen"});
    r.cagriBekleyen = kfTam(m, {"cagri_bekleyen"});
    r.sunucuZamani = adisyonTarihi(m, {"sunucu_zamani"});
    return r;
}

// Lines that differ only in other fields share a hash and are told apart by equality. Whatever is
// mixed in must also be compared there, since equal values have to hash alike.
size_t qHash(const KafeKalem &k, size_t seed) noexcept {
    return qHashMulti(seed, k.id, k.ad, k.adet);
}

// Only the number of lines goes in, not their content, which keeps the hash cheap for long
// tickets.
size_t qHash(const KafeAdisyon &a, size_t seed) noexcept {
    return qHashMulti(seed, a.id, a.rev, a.toplam, a.kalemler.size());
}

size_t qHash(const KafeMasaAdisyonu &a, size_t seed) noexcept {
    return qHashMulti(seed, a.id, a.toplam);
}

// The server's time is left out, so two reads that differ only in it hash alike.
size_t qHash(const KafeRev &r, size_t seed) noexcept {
    return qHashMulti(seed, r.rev, r.qrBekleyen, r.mutfakYeni, r.hazirBekleyen, r.cagriBekleyen);
}

} // namespace tarvix
