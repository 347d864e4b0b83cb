/*
 * Reads the cafe's server answers into plain records and converts its enums to and from words and
 * labels. The kf readers at the top look a value up through alias keys and fall back to a default;
 * the json() functions further down are built on them. Those return nothing only where a record
 * would have no meaning, such as a register without an id, and otherwise fill in defaults. Apart
 * from the device id lookup, which asks the session, the functions work on their arguments and
 * keep no state between calls.
 */
#include "app/ekranlar/kafe/kafe_veri.h"

#include "app/core/siteyi_ac.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/yazdirma/yerel_baski_ayari_notifier.h"

#include <QDebug>

namespace tarvix {

namespace {

// A true flag: true, 1, "1" or "true".
bool bayrak(const Json &v) {
    return ksB(v);
}

} // namespace

QString kfMetin(const Json &m, KfAnahtarlar anahtarlar) {
    return ksS(ksIlk(m, anahtarlar));
}

// The default covers both a missing value and one that ksI cannot read, so a caller cannot tell
// the two apart.
qint64 kfTam(const Json &m, KfAnahtarlar anahtarlar, qint64 varsayilan) {
    const Json v = ksIlk(m, anahtarlar);
    if (v.is_null())
        return varsayilan;
    return ksI(v, varsayilan);
}

double kfSayi(const Json &m, KfAnahtarlar anahtarlar, double varsayilan) {
    const Json v = ksIlk(m, anahtarlar);
    if (v.is_null())
        return varsayilan;
    return ksDn(v).value_or(varsayilan);
}

// Walks the keys itself, because here a blank text counts as a value. {"aktif": false, "durum":
// "active"} gives false: the first non-null key settles it, and later aliases are not asked.
bool kfBayrak(const Json &m, KfAnahtarlar anahtarlar, bool varsayilan) {
    if (!m.is_object())
        return varsayilan;
    for (const std::string_view a : anahtarlar) {
        const auto it = m.find(std::string(a));
        if (it == m.end() || it->is_null())
            continue;
        if (bayrak(*it))
            return true;
        // Compared exactly, so these state words count only in lower case; any other text gives
        // false, not varsayilan.
        const QString t = ksS(*it);
        return t == u"active" || t == u"aktif";
    }
    return varsayilan;
}

QString kfAd(const Json &v) {
    if (v.is_object())
        return kfMetin(v, {"ad", "name", "ad_soyad"});
    return ksS(v);
}

QString kfRev(const Json &v) {
    return v.is_null() ? QString() : ksS(v);
}

// The whole text must be a number: " 42 " gives 42, while "42a", an empty text and a number too
// large for 64 bits give 0.
qint64 kfRevSayi(const QString &metin) {
    bool tamam = false;
    const qint64 sayi = metin.trimmed().toLongLong(&tamam);
    return tamam ? sayi : 0;
}

// "Latte (Büyük)" with the variant "Büyük" gives "Latte". The match is exact, including the space
// before the bracket, and a name made of nothing but the suffix is kept, so the result does not
// become empty that way.
QString kfKalemAdi(const QString &ad, const QString &varyant) {
    const QString v = varyant.trimmed();
    if (v.isEmpty())
        return ad;
    const QString son = QStringLiteral(" (") + v + QLatin1Char(')');
    if (ad.endsWith(son) && ad.size() > son.size())
        return ad.left(ad.size() - son.size());
    return ad;
}

QStringList kfMetinler(const Json &v) {
    QStringList sonuc;
    if (v.is_string()) {
        const QString metin = ksS(v);
        qsizetype bas = 0;
        // Runs one step past the last character so that the final piece is closed like the others;
        // the size test must come first, as at(i) is out of range there. "\r\n" yields an empty
        // piece between its two characters, which is dropped.
        for (qsizetype i = 0; i <= metin.size(); ++i) {
            if (i < metin.size() && !QStringView(u",;\n\r").contains(metin.at(i)))
                continue;
            const QString t = metin.mid(bas, i - bas).trimmed();
            if (!t.isEmpty())
                sonuc.append(t);
            bas = i + 1;
        }
        return sonuc;
    }
    if (!v.is_array())
        return sonuc;
    // Entries of a list are taken whole: a comma inside one does not split it, unlike in the text
    // form above.
    for (const Json &e : v) {
        const QString t =
            e.is_object() ? ksS(ksIlk(e, {"ad", "name", "metin", "note", "not", "deger"})) : ksS(e);
        if (!t.isEmpty())
            sonuc.append(t);
    }
    return sonuc;
}

QString kfGorsel(const Json &v) {
    const QString t = ksS(v);
    if (t.isEmpty())
        return {};
    if (t.startsWith(QLatin1String("http://")) || t.startsWith(QLatin1String("https://")))
        return t;
    // Leading slashes go and the base gets one at its end if it has none, so "/img/a.png" and
    // "img/a.png" lead to the same address with a single slash at the joint.
    qsizetype bas = 0;
    while (bas < t.size() && t.at(bas) == QLatin1Char('/'))
        ++bas;
    QString taban = webPanelAdresi().toString();
    if (!taban.endsWith(QLatin1Char('/')))
        taban += QLatin1Char('/');
    return taban + t.mid(bas);
}

// ---- Stations ----

KafeIstasyon kafeIstasyonOku(const Json &v) {
    // Takes the server's English words as well as the Turkish ones of kafeIstasyonKelimesi. A
    // missing or unknown station becomes the kitchen, so the entry still has a place to go.
    const QString k = ksAramaAnahtari(ksS(v));
    if (k == u"bar")
        return KafeIstasyon::bar;
    if (k == u"service" || k == u"servis")
        return KafeIstasyon::servis;
    if (k == u"cashier" || k == u"kasa")
        return KafeIstasyon::kasa;
    return KafeIstasyon::mutfak;
}

// The Turkish word, not the one product bodies carry: servis gives "servis" here but "service" in
// kafeIstasyonSunucuAdi. The printer settings window builds object names from it.
QString kafeIstasyonKelimesi(KafeIstasyon istasyon) {
    switch (istasyon) {
    case KafeIstasyon::bar:
        return QStringLiteral("bar");
    case KafeIstasyon::servis:
        return QStringLiteral("servis");
    case KafeIstasyon::kasa:
        return QStringLiteral("kasa");
    case KafeIstasyon::mutfak:
        break;
    }
    return QStringLiteral("mutfak");
}

QString kafeIstasyonEtiketi(KafeIstasyon istasyon) {
    switch (istasyon) {
    case KafeIstasyon::bar:
        return QStringLiteral("Bar");
    case KafeIstasyon::servis:
        return QStringLiteral("Servis");
    case KafeIstasyon::kasa:
        return QStringLiteral("Kasa");
    case KafeIstasyon::mutfak:
        break;
    }
    return QStringLiteral("Mutfak");
}

QString kafeEkranKelimesi(KafeEkran ekran) {
    switch (ekran) {
    case KafeEkran::mutfak:
        return QStringLiteral("kitchen");
    case KafeEkran::bar:
        return QStringLiteral("bar");
    case KafeEkran::tumu:
        break;
    }
    return QStringLiteral("all");
}

QString kafeEkranEtiketi(KafeEkran ekran) {
    switch (ekran) {
    case KafeEkran::mutfak:
        return QStringLiteral("Mutfak");
    case KafeEkran::bar:
        return QStringLiteral("Bar");
    case KafeEkran::tumu:
        break;
    }
    return QStringLiteral("Tümü");
}

KafeEkran kafeEkranOku(const Json &v) {
    // "kitchen", the word kafeEkranKelimesi writes for mutfak, has no branch of its own and comes
    // back through the final return, so changing that default would break reading it.
    const QString k = ksAramaAnahtari(ksS(v));
    if (k == u"bar")
        return KafeEkran::bar;
    if (k == u"all" || k == u"tumu" || k == u"hepsi")
        return KafeEkran::tumu;
    return KafeEkran::mutfak;
}

// ---- The register setting ----

QString kfKasaPaylasimMetni(const QString &sebep) {
    QString bas;
    // Only the first half of the sentence depends on the reason; an empty or unknown reason gets
    // the general wording.
    if (sebep == u"market_varsayilan")
        bas = QStringLiteral("Kafe tahsilatı Market (Kasa Satış) modülünün kasasına yazılamaz");
    else if (sebep == u"market_hareketi")
        bas = QStringLiteral("Kafe kasasında Market satışı var (Market'in açık dönemi)");
    else
        bas = QStringLiteral("Kafe kasası Market (Kasa Satış) ile ortak");
    return bas +
           QStringLiteral(": aynı çekmeceyi iki Z sayar, Kasa & Banka'ya çift yazılır. Kafe tahsilatı ve "
                          "Kafe Z'si için ayrı bir Kafe kasası seçilmeli ya da oluşturulmalı (Kafe kasası "
                          "ayarı — Kafe yöneticisi).");
}

std::optional<KafeKasaSecenegi> KafeKasaSecenegi::json(const Json &m) {
    if (!m.is_object())
        return std::nullopt;
    KafeKasaSecenegi k;
    k.id = kfTam(m, {"id", "kasa_id"});
    // A missing id reads as 0 and is refused here too. Past this point the id is at least 1, which
    // the substitute name relies on: id 7 without a name becomes "Kasa #7".
    if (k.id < 1)
        return std::nullopt;
    k.ad = kfMetin(m, {"ad", "kasa_adi", "name"});
    if (k.ad.isEmpty())
        k.ad = QStringLiteral("Kasa #") + QString::number(k.id);
    k.varsayilan = kfBayrak(m, {"varsayilan", "is_default"});
    // Counts as active unless the answer says otherwise, and "durum" may hold the word "aktif"
    // instead of a flag.
    k.aktif = kfBayrak(m, {"aktif", "durum"}, true);
    k.finansHesabiVar = kfTam(m, {"finans_hesap_id"}) > 0;
    return k;
}

std::optional<KafePaylasim> KafePaylasim::json(const Json &v) {
    if (!v.is_object())
        return std::nullopt;
    // An object without a reason still gives a value: its presence alone reports the sharing, and
    // metin() then uses the general sentence.
    return KafePaylasim{kfMetin(v, {"sebep"})};
}

// Empty in two cases: no register is in effect, or its id is not among the registers listed.
// Callers that need to tell them apart must look at etkinKasaId.
std::optional<KafeKasaSecenegi> KafeAyarlar::etkinKasa() const {
    if (!etkinKasaId)
        return std::nullopt;
    for (const KafeKasaSecenegi &k : kasalar)
        if (k.id == *etkinKasaId)
            return k;
    return std::nullopt;
}

KafeAyarlar KafeAyarlar::json(const Json &m) {
    KafeAyarlar a;
    const qint64 kasa = kfTam(m, {"kasa_id"});
    // Ids below 1 mean no register and leave the optional empty, so 0 does not pass for a chosen
    // one.
    if (kasa >= 1)
        a.kasaId = kasa;
    const qint64 etkin = kfTam(m, {"etkin_kasa_id"});
    if (etkin >= 1)
        a.etkinKasaId = etkin;
    a.paylasim = KafePaylasim::json(azAlan(m, "kasa_paylasim"));
    const Json &liste = azAlan(m, "kasalar");
    if (liste.is_array())
        for (const Json &e : liste)
            if (std::optional<KafeKasaSecenegi> k = KafeKasaSecenegi::json(e))
                a.kasalar.append(*k);
    return a;
}

// ---- QR ordering ----

KafeQrMod kafeQrModCoz(const QString &kelime) {
    // A word this program does not know closes ordering and leaves the menu alone, so an unknown
    // mode never turns ordering on.
    if (kelime == u"garson_onayli")
        return KafeQrMod::garsonOnayli;
    if (kelime == u"dogrudan")
        return KafeQrMod::dogrudan;
    return KafeQrMod::kapali;
}

QString kafeQrModKelimesi(KafeQrMod mod) {
    switch (mod) {
    case KafeQrMod::garsonOnayli:
        return QStringLiteral("garson_onayli");
    case KafeQrMod::dogrudan:
        return QStringLiteral("dogrudan");
    case KafeQrMod::kapali:
        break;
    }
    return QStringLiteral("kapali");
}

QString kafeQrModEtiketi(KafeQrMod mod) {
    switch (mod) {
    case KafeQrMod::garsonOnayli:
        return QStringLiteral("Garson onaylı");
    case KafeQrMod::dogrudan:
        return QStringLiteral("Doğrudan mutfağa");
    case KafeQrMod::kapali:
        break;
    }
    return QStringLiteral("Kapalı (yalnız menü)");
}

QString kafeQrModMetni(KafeQrMod mod) {
    switch (mod) {
    case KafeQrMod::garsonOnayli:
        return QStringLiteral("KafeQrMod.garsonOnayli");
    case KafeQrMod::dogrudan:
        return QStringLiteral("KafeQrMod.dogrudan");
    case KafeQrMod::kapali:
        break;
    }
    return QStringLiteral("KafeQrMod.kapali");
}

KafeQrAyarlar KafeQrAyarlar::json(const Json &veri) {
    const Json a = azM(azAlan(veri, "ayarlar"));
    KafeQrAyarlar q;
    // The defaults given for the flags match the member defaults of KafeQrAyarlar, so an answer
    // without settings reads like a fresh record. Change both together.
    q.menuAktif = kfBayrak(a, {"qr_menu_aktif"}, true);
    q.mod = kafeQrModCoz(ksS(azAlan(a, "qr_siparis_modu")));
    q.fiyatGoster = kfBayrak(a, {"fiyat_goster"}, true);
    q.stoksuzlariGizle = kfBayrak(a, {"stoksuzlari_gizle"});
    q.temaRengi = kfMetin(a, {"tema_rengi"});
    q.logoUrl = kfMetin(a, {"logo_url"});
    q.kapakUrl = kfMetin(a, {"kapak_url"});
    q.isletmeAdi = kfMetin(a, {"isletme_adi"});
    q.calismaSaatleri = kfMetin(a, {"calisma_saatleri"});
    q.wifiAdi = kfMetin(a, {"wifi_adi"});
    q.wifiSifre = kfMetin(a, {"wifi_sifre"});
    q.instagramUrl = kfMetin(a, {"instagram_url"});
    // Read from the outer object, since the order note lies beside "ayarlar" and not inside it.
    q.siparisNotu = kfMetin(veri, {"qr_siparis_notu"});
    return q;
}

QDebug operator<<(QDebug d, const KafeQrAyarlar &a) {
    // Puts the stream's spacing back on return, so nospace() does not leak into what the caller
    // prints next.
    QDebugStateSaver saklayici(d);
    d.nospace() << "KafeQrAyarlar(menuAktif=" << a.menuAktif << ", mod=" << kafeQrModMetni(a.mod)
                << ", fiyatGoster=" << a.fiyatGoster << ", isletmeAdi=" << a.isletmeAdi
                << ", wifiAdi=" << a.wifiAdi
                << ", wifiSifre=" << (a.wifiSifre.isEmpty() ? "<yok>" : "<gizli>") << ')';
    return d;
}

// ---- Kitchen printers ----

KafeYaziciTanimi KafeYaziciTanimi::json(const Json &m) {
    KafeYaziciTanimi y;
    y.istasyon = kafeIstasyonOku(azAlan(m, "istasyon"));
    y.cihazAdi = kfMetin(m, {"cihaz_adi", "cihaz"});
    y.buCihaz = kfBayrak(m, {"bu_cihaz"});
    y.sonGorulme = kfMetin(m, {"son_gorulme"});
    return y;
}

std::optional<KafeYaziciTanimi> KafeYaziciListesi::istasyon(KafeIstasyon aranan) const {
    // The first entry wins if a station is listed twice.
    for (const KafeYaziciTanimi &y : yazicilar)
        if (y.istasyon == aranan)
            return y;
    return std::nullopt;
}

KafeYaziciListesi KafeYaziciListesi::json(const Json &veri) {
    KafeYaziciListesi l;
    for (const Json &m : ksL(azAlan(veri, "yazicilar")))
        l.yazicilar.append(KafeYaziciTanimi::json(m));
    const Json &bu = azAlan(veri, "bu_cihaz_istasyonlari");
    if (bu.is_array())
        for (const Json &e : bu)
            l.buCihazIstasyonlari.insert(kafeIstasyonOku(e));
    // The stations of this computer come from two places, the separate list and the flag on each
    // printer. They are merged into a set, so a station named by both counts once and one named by
    // either is not lost.
    for (const KafeYaziciTanimi &y : l.yazicilar)
        if (y.buCihaz)
            l.buCihazIstasyonlari.insert(y.istasyon);
    return l;
}

// The key is split at the middle dot; the part before it and the joined rest are cleaned
// separately and put together with ":". "KASA PC·{ab}" gives "KASA-PC:ab". The same key gives the
// same id each time, and any change to these steps changes the ids of computers already assigned.
QString kfCihazUid(const QString &cihazAnahtari) {
    const auto temizle = [](QString x) {
        x = x.trimmed();
        static const std::pair<char16_t, char> kHarfler[] = {
            {u'İ', 'I'}, {u'ı', 'i'}, {u'Ş', 'S'}, {u'ş', 's'}, {u'Ğ', 'G'}, {u'ğ', 'g'},
            {u'Ü', 'U'}, {u'ü', 'u'}, {u'Ö', 'O'}, {u'ö', 'o'}, {u'Ç', 'C'}, {u'ç', 'c'}};
        // Must run before the filter below, which would turn these letters into "-": "Şube"
        // becomes "Sube" and not "ube".
        for (const auto &[tr, latin] : kHarfler)
            x.replace(QChar(tr), QLatin1Char(latin));
        // Every run of other characters becomes one "-" (by hand: the cafe's printer service reads
        // this at sign-in, and a pattern would bring the expression engine into memory).
        QString y;
        y.reserve(x.size());
        bool digerde = false;
        for (const QChar c : std::as_const(x)) {
            const char16_t u = c.unicode();
            const bool izinli = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
                                (u >= u'0' && u <= u'9') || u == u'_' || u == u'.' || u == u':' || u == u'-';
            if (izinli)
                y += c;
            else if (!digerde)
                y += QLatin1Char('-');
            // Set after both branches, so only the first of several foreign characters writes a
            // "-". A "-" already in the text is an allowed character and is kept, so "a -b" gives
            // "a--b".
            digerde = !izinli;
        }
        x = y;
        while (x.startsWith(QLatin1Char('-')))
            x.remove(0, 1);
        while (x.endsWith(QLatin1Char('-')))
            x.chop(1);
        return x;
    };
    const QStringList parcalar = cihazAnahtari.split(QChar(0x00B7));
    QString bas = temizle(parcalar.value(0));
    if (bas.size() > 60)
        bas = bas.left(60);
    const QString kalan = parcalar.size() > 1 ? temizle(parcalar.mid(1).join(QLatin1Char('-'))) : QString();
    QString id = kalan.isEmpty() ? bas : (bas.isEmpty() ? kalan : bas + QLatin1Char(':') + kalan);
    // Cuts from the front so that the part after the colon survives. A first part of 60 and a rest
    // of 80 make 141 characters; what stays is the last 19 of the first part, the colon and all
    // 80.
    if (id.size() > 100)
        id = id.right(100);
    // Repeats until the id has six characters: "ab" becomes "pc-ab" and then "pc-pc-ab", and an
    // empty id ends as "pc-pc-".
    while (id.size() < 6)
        id.prepend(QStringLiteral("pc-"));
    return id;
}

QString kfBuCihazUid(Kapsayici &kapsayici) {
    return kfCihazUid(cihazAnahtariProvider(kapsayici));
}

// ---- Closing a ticket ----

KafeKapatSonucu KafeKapatSonucu::json(const Json &veri) {
    // zatenKapali is not read from the answer and stays false here; setting it is left to the
    // caller.
    KafeKapatSonucu s;
    s.odemeNo = kfMetin(veri, {"odeme_no", "payment_no", "satis_no", "fis_no"});
    s.paraUstu = kfSayi(veri, {"para_ustu", "change"});
    s.satisId = kfTam(veri, {"satis_id", "sale_id"});
    s.toplam = kfSayi(veri, {"toplam", "total"});
    s.tekrar = ksB(azAlan(veri, "tekrar"));
    s.odemeYontemi = kfMetin(veri, {"odeme_yontemi"});
    const Json &fis = azAlan(veri, "fis");
    // The receipt is taken from "receipt" only when "fis" is not an object, so a null or a text
    // there does not hide the alias.
    s.fis = fis.is_object() ? fis : azM(azAlan(veri, "receipt"));
    for (const Json &m : ksL(azAlan(veri, "stok_uyarilari"))) {
        const QString t = kfMetin(m, {"mesaj", "message"});
        if (!t.isEmpty())
            s.stokUyarilari.append(t);
    }
    return s;
}

} // namespace tarvix
