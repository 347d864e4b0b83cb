/*
 * Turns server JSON about accounts, movements, totals and write results into plain value objects,
 * and derives labels, colours, source routes and IBAN errors from them. Each reader copies fields
 * and then fills gaps from values read just before, so the order of assignments matters. List
 * readers drop rows without a positive id and hand the rest to the single-row readers. Numbers for
 * which "not sent" differs from zero stay optional, and later decisions such as showing a running
 * balance depend on that.
 */
#include "app/ekranlar/finans/kasa_banka/kb_veri.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/ortak/metin_tablosu.h"

#include <QRegularExpression>

namespace tarvix {

namespace {

// Gives nullopt for a null field, so an unknown balance stays distinct from a real 0.
std::optional<double> belkiSayi(const Json &o, const char *anahtar) {
    const Json &v = azAlan(o, anahtar);
    if (v.is_null())
        return std::nullopt;
    return crD(v);
}

} // namespace

FinHesap FinHesap::json(const Json &o) {
    FinHesap h;
    h.id = crI(azAlan(o, "id"));
    // An empty type keeps the member's initial value. This must run before the label step, which
    // derives a missing label from h.tip.
    if (const QString t = crS(azAlan(o, "tip")); !t.isEmpty())
        h.tip = t;
    h.tipEtiket = crS(azAlan(o, "tip_etiket"));
    if (h.tipEtiket.isEmpty())
        h.tipEtiket = finHesapTipEtiketi(h.tip);
    h.ad = crIlk(o, {"ad", "hesap_adi"});
    h.bankaAdi = crS(azAlan(o, "banka_adi"));
    h.iban = crS(azAlan(o, "iban"));
    h.acilisTarihi = crS(azAlan(o, "acilis_tarihi"));
    h.sonHareketTarihi = crS(azAlan(o, "son_hareket_tarihi"));
    h.acilisBakiyesi = crD(azAlan(o, "acilis_bakiyesi"));
    h.bakiye = crD(azAlan(o, "bakiye"));
    h.varsayilan = crB(azAlan(o, "varsayilan"));
    h.aktif = crB(crYoksa(o, "durum", "aktif"), true);
    h.hareketSayisi = crI(azAlan(o, "hareket_sayisi"));
    return h;
}

QString kbTurEtiketi(const QString &tur) {
    return tablodakiMetin(tur,
                          {{u"tahsilat", u"Cari Tahsilat"},
                           {u"odeme", u"Cari Ödeme"},
                           {u"masraf", u"Masraf"},
                           {u"virman_giris", u"Virman ←"},
                           {u"virman_cikis", u"Virman →"},
                           {u"manuel", u"Manuel"},
                           {u"cek_senet", u"Çek / Senet"},
                           {u"vergi", u"Vergi / Beyanname"},
                           {u"personel", u"Personel"}},
                          tur);
}

KbHareket KbHareket::json(const Json &o) {
    KbHareket h;
    h.id = crI(azAlan(o, "id"));
    h.hesapId = crI(azAlan(o, "hesap_id"));
    h.hesapAdi = crS(azAlan(o, "hesap_adi"));
    h.tarih = crIlk(o, {"tarih", "islem_tarihi"});
    // Only an exact "cikis" counts as money going out; a missing or unknown direction becomes
    // "giris".
    h.yon = crS(azAlan(o, "yon")) == u"cikis" ? QStringLiteral("cikis") : QStringLiteral("giris");
    if (const QString t = crS(azAlan(o, "islem_turu")); !t.isEmpty())
        h.tur = t;
    h.turEtiket = crS(azAlan(o, "tur_etiket"));
    if (h.turEtiket.isEmpty())
        h.turEtiket = kbTurEtiketi(h.tur);
    h.aciklama = crS(azAlan(o, "aciklama"));
    h.belgeNo = crS(azAlan(o, "belge_no"));
    h.karsiHesapAdi = crS(azAlan(o, "karsi_hesap_adi"));
    h.virmanGrup = crS(azAlan(o, "virman_grup"));
    h.refTuru = crS(azAlan(o, "ref_type"));
    // The route is accepted either flat as kaynak_rota or nested as kaynak.rota.
    h.kaynakRota = crIlk({&azAlan(o, "kaynak_rota"), &azAlan(azAlan(o, "kaynak"), "rota")});
    h.kullaniciAdi = crS(azAlan(o, "kullanici_adi"));
    h.tutar = crD(azAlan(o, "tutar"));
    h.bakiye = belkiSayi(o, "bakiye");
    const bool refsiz = h.refTuru.isEmpty();
    // A flag sent by the server wins. Without one, a row can be deleted only if it has no
    // ref_type, and edited only if its type is also "manuel", so h.refTuru and h.tur must be set
    // by now.
    h.silinebilir = o.is_object() && o.contains("silinebilir") ? crB(o["silinebilir"]) : refsiz;
    h.duzenlenebilir = o.is_object() && o.contains("duzenlenebilir") ? crB(o["duzenlenebilir"])
                                                                     : refsiz && h.tur == u"manuel";
    return h;
}

// Either sign is enough: a type beginning with "virman", which covers both directions, or a group
// value on a row of another type.
bool KbHareket::virman() const {
    return tur.startsWith(u"virman") || !virmanGrup.isEmpty();
}

// The server's route comes first and gains a leading slash if needed, so "masraflar/7" becomes
// "/masraflar/7". Otherwise the reference type picks a general list page, and an empty result
// means no source page is known.
QString KbHareket::kaynakRotasi() const {
    if (!kaynakRota.isEmpty())
        return kaynakRota.startsWith(u'/') ? kaynakRota : u'/' + kaynakRota;
    if (refTuru == u"masraf")
        return QStringLiteral("/masraflar");
    if (refTuru == u"cek_senet")
        return QStringLiteral("/cek-senet");
    if (refTuru == u"cari_hareket")
        return QStringLiteral("/musteriler");
    return {};
}

KbHareketOzeti KbHareketOzeti::json(const Json &o) {
    return {.giris = crD(azAlan(o, "giris")),
            .cikis = crD(azAlan(o, "cikis")),
            .devir = belkiSayi(o, "devir"),
            .net = belkiSayi(o, "net"),
            .kapanis = belkiSayi(o, "kapanis")};
}

KbHareketListesi KbHareketListesi::json(const Json &veri, int limit) {
    KbHareketListesi l;
    const Json &items = azAlan(veri, "items");
    // The rows may come under "items" or, when that is null, under "hareketler".
    for (const Json &o : crL(items.is_null() ? azAlan(veri, "hareketler") : items))
        if (crI(azAlan(o, "id")) > 0)
            l.hareketler << KbHareket::json(o);
    l.ozet = KbHareketOzeti::json(azM(azAlan(veri, "ozet")));
    // The size passed here is the number of rows kept, so this has to follow the loop.
    l.sayfa = FinSayfa::json(veri, l.hareketler.size(), limit);
    l.izinler = azM(azAlan(veri, "izinler"));
    if (veri.is_object() && veri.contains("yuruyen_bakiye"))
        l.yuruyenBakiyeBayragi = crB(veri["yuruyen_bakiye"]);
    return l;
}

// An explicit false flag or an empty list turns the running balance off. A true flag is not enough
// by itself: one row without a balance also turns it off, while a balance of 0 counts as present.
bool KbHareketListesi::yuruyenBakiye() const {
    if (hareketler.isEmpty() || yuruyenBakiyeBayragi == false)
        return false;
    for (const KbHareket &h : hareketler)
        if (!h.bakiye)
            return false;
    return true;
}

KbOzet KbOzet::json(const Json &veri) {
    KbOzet o;
    // Totals may be nested under "toplamlar" or lie directly on the root object.
    const Json &t = azAlan(veri, "toplamlar").is_object() ? azAlan(veri, "toplamlar") : veri;
    o.hesaplar = finHesapListesiOku(azAlan(veri, "hesaplar"));
    o.kasa = crD(azAlan(t, "kasa"));
    o.banka = crD(azAlan(t, "banka"));
    o.pos = crD(azAlan(t, "pos"));
    o.krediKarti = crD(azAlan(t, "kredi_karti"));
    // Without a sent net, the four totals are added: 100 + 250 + 50 + (-80) gives 320. The card
    // total is added, not subtracted, so a debt lowers the net only if it arrives negative.
    o.net = t.is_object() && t.contains("net") ? crD(t["net"]) : o.kasa + o.banka + o.pos + o.krediKarti;
    o.nakit = belkiSayi(t, "nakit");
    if (veri.is_object() && veri.contains("aktif_hesap")) {
        o.aktifHesap = crI(veri["aktif_hesap"]);
    } else {
        // Without a server count, the active accounts in the list just read are counted, so
        // hesaplar must be filled first.
        for (const FinHesap &h : o.hesaplar)
            o.aktifHesap += h.aktif ? 1 : 0;
    }
    o.izinler = azM(azAlan(veri, "izinler"));
    return o;
}

KbYazmaSonucu KbYazmaSonucu::json(const Json &veri) {
    return {.mesaj = crS(azAlan(veri, "_mesaj")), .uyari = crS(azAlan(veri, "uyari")), .veri = azM(veri)};
}

QMap<qint64, double> KbYazmaSonucu::bakiyeler() const {
    return kbBakiyelerOku(veri);
}

// Looks in the per-account map first, then falls back to the single "hesap_bakiye". That value
// carries no account id and is returned for whichever hesapId was asked; nullopt means neither was
// sent.
std::optional<double> KbYazmaSonucu::bakiyesi(qint64 hesapId) const {
    const QMap<qint64, double> b = bakiyeler();
    if (const auto it = b.constFind(hesapId); it != b.constEnd())
        return *it;
    return belkiSayi(veri, "hesap_bakiye");
}

// Returns the message to show, or nullopt when there is no error. Empty input is accepted, which
// leaves the IBAN optional.
std::optional<QString> ibanHatasi(const QString &metin) {
    const QString s = ibanNormal(metin);
    if (s.isEmpty())
        return std::nullopt;
    // This check must come first: the letter arithmetic below relies on plain A-Z and 0-9.
    static const QRegularExpression kBicim(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]+$"));
    if (!kBicim.match(s).hasMatch())
        return QStringLiteral("IBAN harf ve rakamlardan oluşmalı (TR…).");
    if (s.startsWith(u"TR") && s.size() != 26)
        return QStringLiteral("TR IBAN 26 karakter olmalı (%1 girildi).").arg(s.size());
    if (s.size() < 15 || s.size() > 34)
        return QStringLiteral("IBAN uzunluğu geçersiz.");
    // The checksum is taken with the first four characters moved to the end: "TR12ABC" would
    // become "ABCTR12".
    const QString dizi = s.mid(4) + s.left(4);
    int kalan = 0;
    for (const QChar c : dizi) {
        // Letters count as 10 to 35, so T gives 84 - 65 + 10 = 29 and is fed in as 2, then 9. From
        // a remainder of 5 that makes 52, then 529 % 97 = 44. Reducing at each digit keeps the
        // value at most 969, where the whole number would overflow an int.
        const QString parca = c.isDigit() ? QString(c) : QString::number(c.unicode() - u'A' + 10);
        for (const QChar r : parca)
            kalan = (kalan * 10 + r.digitValue()) % 97;
    }
    if (kalan != 1)
        return QStringLiteral("IBAN kontrol hanesi hatalı; numarayı kontrol edin.");
    return std::nullopt;
}

QMap<qint64, double> kbBakiyelerOku(const Json &veri) {
    QMap<qint64, double> sonuc;
    const Json b = azM(azAlan(veri, "hesap_bakiyeleri"));
    // JSON object keys are text, so each is wrapped as a Json value to be read as an id; keys that
    // give less than 1 are skipped.
    for (auto it = b.begin(); it != b.end(); ++it)
        if (const qint64 id = crI(Json(it.key())); id >= 1)
            sonuc.insert(id, crD(it.value()));
    return sonuc;
}

QList<FinHesap> finHesapListesiOku(const Json &v) {
    QList<FinHesap> sonuc;
    for (const Json &o : crL(v))
        if (crI(azAlan(o, "id")) >= 1)
            sonuc << FinHesap::json(o);
    return sonuc;
}

// Both transfer directions share one colour. "manuel" has no branch of its own and gets the same
// grey as an unknown type.
QRgb kbTurRengi(const QString &tur) {
    using namespace Tema::Palet;
    if (tur == u"tahsilat")
        return yesil700;
    if (tur == u"odeme")
        return amber700;
    if (tur == u"masraf")
        return kirmizi600;
    if (tur == u"virman_giris" || tur == u"virman_cikis")
        return mavi700;
    if (tur == u"cek_senet")
        return mor700;
    if (tur == u"vergi")
        return camgobegi700;
    if (tur == u"personel")
        return pembe700;
    return gri500;
}

} // namespace tarvix
