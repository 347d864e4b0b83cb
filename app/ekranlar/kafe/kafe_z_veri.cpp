/*
 * Turns the JSON of the cash-session endpoints into value records and sends the requests that
 * fetch it. KafeZIstemci awaits the cafe client, then hands the raw reply to the static json
 * reader of the matching record, which calls the readers of its nested records in turn. The
 * readers share no state, so a reply can be read in isolation and in any order. They differ in
 * where they look when a section is missing, so a key or fallback added to one reader does not
 * reach the others. The client itself keeps nothing but its reference to the cafe client.
 */
#include "app/ekranlar/kafe/kafe_z_veri.h"

#include "app/ekranlar/kafe/kafe_adisyon.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <cmath>

namespace tarvix {

namespace {

// Below half a kuruş an amount counts as none.
constexpr double kZYarimKurus = 0.005;

QString zYontemEtiketi(const Json &kod) {
    return kafeOdemeYontemiEtiketi(kafeOdemeYontemiOku(kod));
}

// Turns each entry ksL yields into a row and filters nothing; a reader that must drop entries
// loops for itself, as KafeZSayfasi::json does.
template <typename T> QList<T> zListe(const Json &v) {
    QList<T> l;
    for (const Json &e : ksL(v))
        l.append(T::json(e));
    return l;
}

// The first of the keys whose value is not null.
Json zIlkDolu(const Json &m, KfAnahtarlar anahtarlar) {
    // Anything but an object gives null, so lookups can be nested without checking each level
    // first.
    if (!m.is_object())
        return nullptr;
    for (const std::string_view a : anahtarlar) {
        // Only null and absence move on to the next key. With {"z": null, "fis": {...}} and the
        // keys z, fis the result is the fis object, but an empty string, 0, false or {} ends the
        // search.
        const auto it = m.find(a);
        if (it != m.end() && !it->is_null())
            return *it;
    }
    return nullptr;
}

// The map with every entry of `ust` laid over it (the entries of `ust` win).
Json zUstuneKoy(Json taban, const Json &ust) {
    // `taban` is a copy, so the caller's value stays as it was. The overlay is one level deep: a
    // nested object in `ust` replaces the whole one below it, and a null in `ust` also overwrites.
    if (!taban.is_object())
        taban = Json::object();
    if (ust.is_object())
        for (auto it = ust.begin(); it != ust.end(); ++it)
            taban[it.key()] = it.value();
    return taban;
}

// A distribution given as a map of method code to amount, or as a list of entries.
QList<KafeTutarSatiri> zDagilim(const Json &v) {
    // A value that is neither object nor array gives an empty list. Zero is compared exactly here,
    // without the half-kuruş threshold used for the period and the stored closings.
    QList<KafeTutarSatiri> l;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            const double tutar = ksD(it.value());
            if (tutar != 0)
                l.append({zYontemEtiketi(Json(it.key())), tutar});
        }
    } else if (v.is_array()) {
        for (const Json &e : ksL(v)) {
            const double tutar = kfSayi(e, {"net", "tutar", "amount"});
            // A method whose sales and returns cancel out still gets a row: satis 50, iade 50, net
            // 0 is kept with the amount 0.
            if (tutar == 0 && kfSayi(e, {"satis", "iade"}) == 0)
                continue;
            // A label sent with the entry wins; the method code is translated only when there is
            // none.
            QString etiket = kfMetin(e, {"etiket", "label"});
            if (etiket.isEmpty())
                etiket = zYontemEtiketi(ksIlk(e, {"tip", "yontem"}));
            l.append({etiket, tutar});
        }
    }
    return l;
}

} // namespace

// ---- VAT ----

KafeKdvSatiri KafeKdvSatiri::json(const Json &m) {
    // The values fill the members by position, and all four are double, so reordering the struct's
    // members would swap figures without a compile error.
    return {kfSayi(m, {"oran"}), kfSayi(m, {"matrah"}), kfSayi(m, {"kdv"}), kfSayi(m, {"toplam"})};
}

KafeKdvSatiri KafeKdvSatiri::donemJson(const Json &m) {
    return {kfSayi(m, {"oran", "rate"}), kfSayi(m, {"matrah"}), kfSayi(m, {"kdv", "tutar"}),
            kfSayi(m, {"toplam"})};
}

// ---- Period ----

KafeYontemKirilimi KafeYontemKirilimi::json(const Json &m) {
    QString etiket = kfMetin(m, {"etiket", "label"});
    if (etiket.isEmpty())
        etiket = zYontemEtiketi(ksIlk(m, {"tip", "yontem"}));
    return {etiket, kfSayi(m, {"satis"}), kfSayi(m, {"iade"}), kfSayi(m, {"net", "tutar"})};
}

KafeKullaniciTahsilati KafeKullaniciTahsilati::json(const Json &m) {
    QString ad = kfMetin(m, {"kullanici_adi", "ad"});
    // The id is not tested here, unlike in KafeZKullanici::json, which has a separate text for ids
    // below 1.
    if (ad.isEmpty())
        ad = QStringLiteral("Kullanıcı #") + QString::number(kfTam(m, {"kullanici_id"}));
    return {ad, kfSayi(m, {"tahsilat"}), kfSayi(m, {"iade"}), kfSayi(m, {"net"})};
}

// Looks at all three figures because net alone hides traffic: a sale of 50 and a return of 50
// leave net 0, yet the method stays. Absolute values keep negative nets too.
QList<KafeYontemKirilimi> KafeDonemOzeti::hareketliYontemler() const {
    QList<KafeYontemKirilimi> l;
    for (const KafeYontemKirilimi &y : yontemler)
        if (std::abs(y.net) >= kZYarimKurus || std::abs(y.satis) >= kZYarimKurus ||
            std::abs(y.iade) >= kZYarimKurus)
            l.append(y);
    return l;
}

// Serves both the live session's "ozet" and a stored Z's payload, so a key changed here affects
// both.
KafeDonemOzeti KafeDonemOzeti::json(const Json &m) {
    KafeDonemOzeti o;
    o.adisyonAdedi = kfTam(m, {"adisyon_adedi", "adisyon_sayisi"});
    o.iadeAdedi = kfTam(m, {"iade_adedi"});
    o.brutSatis = kfSayi(m, {"brut_satis"});
    o.iadeToplam = kfSayi(m, {"iade_toplam"});
    o.netSatis = kfSayi(m, {"net_satis", "ciro"});
    o.araToplam = kfSayi(m, {"ara_toplam"});
    o.indirim = kfSayi(m, {"indirim"});
    o.kdv = kfSayi(m, {"kdv"});
    // Looped by hand because zListe would call KafeKdvSatiri::json, which does not accept the
    // "rate" and "tutar" names a period's entry may use.
    for (const Json &e : ksL(ksIlk(m, {"kdv_dokum"})))
        o.kdvSatirlari.append(KafeKdvSatiri::donemJson(e));
    o.yontemler = zListe<KafeYontemKirilimi>(ksIlk(m, {"odeme_kirilimi"}));
    o.kullanicilar = zListe<KafeKullaniciTahsilati>(ksIlk(m, {"kullanicilar"}));
    o.beklenenNakit = kfSayi(m, {"beklenen_nakit", "expected_balance"});
    o.hareketSayisi = kfTam(m, {"hareket_sayisi"});
    return o;
}

// ---- Live session ----

KafeKasaOturumu KafeKasaOturumu::json(const Json &veri) {
    const Json oturum = azM(zIlkDolu(veri, {"oturum"}));
    const Json ozet = azM(zIlkDolu(veri, {"ozet"}));
    // A filled "ozet" is the only source of the totals. Without one, the session's entries are
    // laid over the whole reply, so the session wins: ciro 10 at the top and ciro 12 in "oturum"
    // give 12.
    const Json toplam = !ozet.empty() ? ozet : zUstuneKoy(azM(veri), oturum);

    KafeKasaOturumu o;
    o.id = kfTam(oturum, {"id", "oturum_id", "session_id"});
    o.acilis = kfMetin(oturum, {"acilis", "opened_at"});
    o.acan = kfMetin(oturum, {"acan", "opened_by"});
    const Json kasa = zIlkDolu(veri, {"kasa"});
    // "kasa" may be something other than an object; then there is no id to read and it stays 0,
    // while kfAd still gets the raw value for the name.
    o.kasaId = kasa.is_object() ? kfTam(kasa, {"id"}) : 0;
    o.kasaAdi = kfAd(kasa);
    o.paylasim = KafePaylasim::json(zIlkDolu(veri, {"paylasim"}));
    // Tests for the key itself, so that a count of 0 stays distinct from no count at all.
    if (toplam.is_object() && toplam.contains("hareket_sayisi"))
        o.hareketSayisi = ksI(toplam["hareket_sayisi"], 0);
    o.beklenenNakit = kfSayi(toplam, {"beklenen_nakit", "expected_balance", "expected_cash"});
    o.ciro = kfSayi(toplam, {"net_satis", "ciro", "brut_satis", "toplam", "total"});
    o.adisyonAdedi = kfTam(toplam, {"adisyon_adedi", "adisyon_sayisi", "order_count"});
    // The count at the top of the reply is preferred; the one among the totals is passed as the
    // fallback.
    o.acikAdisyon =
        kfTam(veri, {"acik_adisyon_sayisi", "acik_adisyon", "open_orders"}, kfTam(toplam, {"acik_adisyon"}));
    o.dagilim = zDagilim(zIlkDolu(toplam, {"odeme_kirilimi", "odeme_dagilimi", "odemeler"}));
    const Json sonZ = azM(zIlkDolu(veri, {"son_z"}));
    o.sonZNo = kfMetin(sonZ, {"z_no"});
    o.sonZTarih = kfMetin(sonZ, {"tarih"});
    if (veri.is_object() && veri.contains("kapatabilir"))
        o.kapatabilir = ksB(veri["kapatabilir"]);
    return o;
}

// Reads the session first and copies the shared fields from it, so the summary and its `oturum`
// agree on sharing, last Z, open tickets and the right to close. The register name, opening time
// and opener are read again with their own keys and may differ from the session's.
KafeKasaOzeti KafeKasaOzeti::json(const Json &veri) {
    KafeKasaOzeti o;
    o.oturum = KafeKasaOturumu::json(veri);
    o.kasaAdi = kfMetin(azM(zIlkDolu(veri, {"kasa"})), {"ad", "kasa_adi"});
    o.paylasim = o.oturum.paylasim;
    const Json oturum = azM(zIlkDolu(veri, {"oturum"}));
    o.oturumNo = kfMetin(oturum, {"no", "session_no"});
    o.acilis = kfMetin(oturum, {"acilis", "opened_at"});
    o.acan = kfMetin(oturum, {"acan"});
    o.donemBaslangic = kfMetin(azM(zIlkDolu(veri, {"donem"})), {"baslangic"});
    // Period totals come from "ozet" alone. The fallback to the session's entries applies only to
    // the totals inside `oturum`.
    o.donem = KafeDonemOzeti::json(azM(zIlkDolu(veri, {"ozet"})));
    o.sonZNo = o.oturum.sonZNo;
    o.sonZTarih = o.oturum.sonZTarih;
    o.acikAdisyon = o.oturum.acikAdisyon;
    o.kapatabilir = o.oturum.kapatabilir;
    return o;
}

// ---- Stored closings ----

double KafeZKaydi::netSatis() const {
    // Computed from the two stored figures, since the row reads no net of its own: gross 1250.50
    // with returns of 50.50 gives 1200.
    return ksYuvarla(brutSatis - iadeToplam);
}

KafeZKaydi KafeZKaydi::finansla(const QString &durum) const {
    KafeZKaydi k = *this;
    k.finansDurum = durum;
    return k;
}

KafeZKaydi KafeZKaydi::json(const Json &m) {
    struct Yontem {
        const char *anahtar;
        const char16_t *etiket;
    };
    // The order of this table is the order of the rows in `yontemler`.
    static constexpr Yontem kYontemler[] = {
        {"nakit_net", u"Nakit"},       {"kart_net", u"Kart"},     {"yemek_karti_net", u"Yemek Kartı"},
        {"havale_net", u"Havale/EFT"}, {"cari_net", u"Veresiye"}, {"diger_net", u"Diğer"},
    };
    KafeZKaydi k;
    k.id = kfTam(m, {"id"});
    k.kasaId = kfTam(m, {"kasa_id"});
    k.zNo = kfMetin(m, {"z_no"});
    k.acilis = kfMetin(m, {"acilis", "opened_at"});
    k.kapanis = kfMetin(m, {"kapanis", "closed_at"});
    k.adisyonAdedi = kfTam(m, {"adisyon_adedi"});
    k.iadeAdedi = kfTam(m, {"iade_adedi"});
    k.brutSatis = kfSayi(m, {"brut_satis"});
    k.iadeToplam = kfSayi(m, {"iade_toplam"});
    for (const Yontem &y : kYontemler) {
        const double tutar = kfSayi(m, {y.anahtar});
        // The sign does not matter: 0.004 is dropped, while -20, a method that returned more than
        // it sold, is kept.
        if (std::abs(tutar) >= kZYarimKurus)
            k.yontemler.append({QString::fromUtf16(y.etiket), tutar});
    }
    k.beklenenNakit = kfSayi(m, {"beklenen_nakit", "expected_balance"});
    k.sayilanNakit = kfSayi(m, {"sayilan_nakit", "counted_balance"});
    k.fark = kfSayi(m, {"fark", "difference_balance"});
    k.finansDurum = kfMetin(m, {"finans_durum"});
    k.kapatan = kfMetin(m, {"kapatan"});
    return k;
}

KafeZSayfasi KafeZSayfasi::json(const Json &veri) {
    KafeZSayfasi s;
    for (const Json &e : ksL(zIlkDolu(veri, {"items"}))) {
        // An entry without a readable id of its own can be neither selected nor opened.
        const Json id = zIlkDolu(e, {"id"});
        if (ksI(id, 0) > 0)
            s.kayitlar.append(KafeZKaydi::json(e));
    }
    s.sayfa = azSayfa(azAlan(veri, "sayfa"));
    // The server's total, not lowered for entries skipped above, so it can exceed the number of
    // rows read.
    s.toplam = kfTam(veri, {"toplam"});
    return s;
}

// ---- Finance ----

QString KafeFinansKaydi::kalemEtiketi() const {
    if (kalem == u"nakit")
        return QStringLiteral("Nakit satış özeti");
    if (kalem == u"fark")
        return QStringLiteral("Kasa sayım farkı");
    if (kalem == u"kart")
        return QStringLiteral("Kart satış özeti");
    if (kalem == u"yemek_karti")
        return QStringLiteral("Yemek kartı satış özeti");
    if (kalem == u"havale")
        return QStringLiteral("Havale/EFT satış özeti");
    // An unknown item code is shown as it came rather than hidden.
    return kalem;
}

KafeFinansKaydi KafeFinansKaydi::json(const Json &m) {
    return {kfMetin(m, {"kalem"}), kfSayi(m, {"tutar"}), kfMetin(m, {"yon"}), kfMetin(m, {"durum"}),
            kfMetin(m, {"mesaj"})};
}

bool KafeFinansDurumu::islenebilir() const {
    // Lists the states that allow posting, so an empty or new status gives false until it is added
    // here.
    return durum == u"kismi" || durum == u"eslesme_yok" || durum == u"hata";
}

KafeFinansDurumu KafeFinansDurumu::json(const Json &m) {
    return {kfMetin(m, {"durum"}), zListe<KafeFinansKaydi>(zIlkDolu(m, {"kayitlar"})), kfMetin(m, {"uyari"})};
}

// ---- Z detail ----

KafeZDetayi KafeZDetayi::finansla(const KafeFinansDurumu &yeni) const {
    KafeZDetayi d = *this;
    d.finans = yeni;
    // The status is held twice, in `finans` and in the list row; both change together so that the
    // row and the detail do not disagree.
    d.kayit = kayit.finansla(yeni.durum);
    return d;
}

bool KafeZDetayi::yukVar() const {
    return yuk.is_object() && !yuk.empty() && !kfMetin(yuk, {"z_no"}).isEmpty();
}

// Draws on two sections: "kapanis" gives the stored row, "z" the receipt payload and its period
// totals. Note and closer are taken from the payload first and from the row only when empty there.
KafeZDetayi KafeZDetayi::json(const Json &veri) {
    const Json kapanis = azM(zIlkDolu(veri, {"kapanis"}));
    const Json z = azM(zIlkDolu(veri, {"z"}));
    KafeZDetayi d;
    d.kayit = KafeZKaydi::json(kapanis);
    d.yuk = z;
    d.ozet = KafeDonemOzeti::json(z);
    d.not_ = kfMetin(z, {"not"});
    if (d.not_.isEmpty())
        d.not_ = kfMetin(kapanis, {"note", "not"});
    d.kapatan = kfMetin(z, {"kapatan"});
    if (d.kapatan.isEmpty())
        d.kapatan = d.kayit.kapatan;
    d.baslangic = kfMetin(azM(zIlkDolu(z, {"donem"})), {"baslangic"});
    d.finans = KafeFinansDurumu::json(azM(zIlkDolu(veri, {"finans"})));
    return d;
}

KafeZKullanici KafeZKullanici::json(const Json &m) {
    QString ad = kfMetin(m, {"kullanici_adi"});
    if (ad.isEmpty()) {
        const qint64 id = kfTam(m, {"kullanici_id"});
        // An id of 7 gives "Kullanıcı #7"; 0 or a negative id names nobody.
        ad = id < 1 ? QStringLiteral("Bilinmiyor") : QStringLiteral("Kullanıcı #") + QString::number(id);
    }
    return {ad, kfSayi(m, {"tahsilat"}), kfSayi(m, {"iade"}), kfSayi(m, {"net"})};
}

KafeZOdeme KafeZOdeme::json(const Json &m) {
    const QString tip = kfMetin(m, {"tip"});
    QString etiket = kfMetin(m, {"etiket"});
    // Falls back to the raw code, not to the translated method label the period's rows use.
    if (etiket.isEmpty())
        etiket = tip;
    return {tip, etiket, kfSayi(m, {"satis"}), kfSayi(m, {"iade"}), kfSayi(m, {"net"})};
}

// ---- The close's reply ----

KafeKapanisSonucu KafeKapanisSonucu::json(const Json &veri) {
    const Json kapanisDegeri = zIlkDolu(veri, {"kapanis"});
    // Here the top level wins over "oturum", the reverse of the session read: fark 1 in "oturum"
    // and fark 2 at the top give 2. An empty "kapanis" object still counts as present and blocks
    // this fallback.
    const Json kapanis =
        kapanisDegeri.is_object() ? kapanisDegeri : zUstuneKoy(azM(zIlkDolu(veri, {"oturum"})), azM(veri));
    KafeKapanisSonucu s;
    s.zNo = kfMetin(kapanis, {"z_no", "no", "oturum_no"});
    s.beklenenNakit = kfSayi(kapanis, {"beklenen_nakit", "expected_balance"});
    s.sayilanNakit = kfSayi(kapanis, {"sayilan_nakit", "counted_cash"});
    s.fark = kfSayi(kapanis, {"fark", "difference"});
    // The repeat flag, open tickets, finance warning and receipt sit beside the closing in the
    // reply, so they are read from `veri`, not from `kapanis`.
    s.tekrar = ksB(zIlkDolu(veri, {"tekrar"}));
    s.acikAdisyon = kfTam(veri, {"acik_adisyon_sayisi"});
    s.finansUyari = kfMetin(azM(zIlkDolu(veri, {"finans"})), {"uyari"});
    s.fis = azM(zIlkDolu(veri, {"z", "fis", "receipt"}));
    return s;
}

// ---- Client ----

KafeZIstemci::KafeZIstemci(Kapsayici &kapsayici) : KafeZIstemci(kafeIstemciProvider(kapsayici)) {}

// The client is borrowed, not owned, and must outlive this object.
KafeZIstemci::KafeZIstemci(KafeIstemci &istemci) : istemci_(istemci) {}

QCoro::Task<KafeKasaOzeti> KafeZIstemci::ozet() {
    const Json veri = co_await istemci_.hamAl(QStringLiteral("kasa-oturumu"));
    co_return KafeKasaOzeti::json(veri);
}

QCoro::Task<KafeZSayfasi> KafeZIstemci::kapanislar(qint64 sayfa) {
    KafeIstemci::Sorgu sorgu;
    // A page below 1 is raised to 1, so 0 and -3 both ask for the first page.
    sorgu.append({QStringLiteral("sayfa"), QString::number(qMax<qint64>(1, sayfa))});
    sorgu.append({QStringLiteral("adet"), QString::number(kSayfaAdedi)});
    const Json veri = co_await istemci_.hamAl(QStringLiteral("kasa-oturumu/kapanislar"), std::move(sorgu));
    co_return KafeZSayfasi::json(veri);
}

QCoro::Task<KafeZDetayi> KafeZIstemci::detay(qint64 id) {
    const Json veri = co_await istemci_.hamAl(QStringLiteral("kasa-oturumu/") + QString::number(id));
    co_return KafeZDetayi::json(veri);
}

// The request id comes from the caller and is passed on unchanged; nothing is generated or resent
// here. The QString is taken by value because a coroutine copies such parameters into its frame,
// where they survive suspension.
QCoro::Task<KafeFinansDurumu> KafeZIstemci::finansIsle(qint64 id, QString istekId) {
    const QString yol = QStringLiteral("kasa-oturumu/") + QString::number(id) + QStringLiteral("/finans");
    const Json veri = co_await istemci_.hamYaz(yol, std::move(istekId));
    co_return KafeFinansDurumu::json(azM(zIlkDolu(veri, {"finans"})));
}

// A failure thrown by the awaited call passes straight to the caller, and no result is built from
// it.
QCoro::Task<KafeKapanisSonucu> KafeZIstemci::kapat(QString istekId, QString not_, double sayilanNakit) {
    const Json veri = co_await istemci_.kasaOturumuKapat(std::move(istekId), std::move(not_), sayilanNakit);
    co_return KafeKapanisSonucu::json(veri);
}

KafeZIstemci &kafeZIstemciProvider(Kapsayici &kapsayici) {
    return kapsayici.al<KafeZIstemci>();
}

} // namespace tarvix
