/*
 * Keeps one static table of quote statuses and answers from it wherever the server leaves
 * something out. Lookups by code go through a hash that points into the table; labels, colours and
 * fallback transitions all use that lookup. The two JSON readers take the server's values first
 * and fill the gaps from the table. Codes the table doesn't know are kept rather than rejected, so
 * a status new to the server still shows.
 */
#include "app/ekranlar/teklif/tkl_durum.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"

#include <QHash>

namespace tarvix {

namespace {

// One status; sonraki holds the codes of the statuses it may move to, in the order they are
// offered.
struct DurumSatiri {
    QString kod;
    QString etiket;
    QRgb renk;
    QList<QString> sonraki;
};

// The table is built on the first call and never changes, so references and pointers into it stay
// valid. Its first row is also the default: tklDurumEtiketi() uses it for an empty code and
// tklYedekSonrakiler() for an unknown one, so moving another row to the front changes both.
const QList<DurumSatiri> &tablo() {
    namespace R = Tema::TeklifDurumu;
    const auto l = [](std::initializer_list<const char *> kodlar) {
        QList<QString> sonuc;
        // fromLatin1 suits the codes because they are plain ASCII; the labels carry Turkish
        // letters and use QStringLiteral instead.
        for (const char *k : kodlar)
            sonuc << QString::fromLatin1(k);
        return sonuc;
    };
    static const QList<DurumSatiri> kTablo{
        {QStringLiteral("hazirlik"), QStringLiteral("Hazırlık Aşamasında"), R::hazirlik,
         l({"hazir", "onay_bekliyor", "potansiyel", "ertelendi", "kaybedildi", "iptal", "arsiv"})},
        {QStringLiteral("hazir"), QStringLiteral("Teklif Hazır"), R::hazir,
         l({"onay_bekliyor", "onaylandi", "hazirlik", "ertelendi", "kaybedildi", "iptal"})},
        {QStringLiteral("kazanildi"), QStringLiteral("Satışa Döndür"), R::kazanildi, l({"arsiv"})},
        {QStringLiteral("potansiyel"), QStringLiteral("Potansiyel İş"), R::potansiyel,
         l({"hazirlik", "hazir", "onay_bekliyor", "ertelendi", "kaybedildi", "iptal", "arsiv"})},
        {QStringLiteral("ertelendi"), QStringLiteral("Ertelenen İş"), R::ertelendi,
         l({"hazirlik", "hazir", "onay_bekliyor", "potansiyel", "kaybedildi", "iptal", "arsiv"})},
        {QStringLiteral("kaybedildi"), QStringLiteral("Kaybedilen İş"), R::kaybedildi, l({"arsiv"})},
        {QStringLiteral("iptal"), QStringLiteral("İptal Edilen İş"), R::iptal, l({"hazirlik", "arsiv"})},
        {QStringLiteral("onay_bekliyor"), QStringLiteral("Yönetici Onayı Bekliyor"), R::onayBekliyor,
         l({"onaylandi", "hazirlik", "hazir", "iptal"})},
        {QStringLiteral("onaylandi"), QStringLiteral("Onaylandı"), R::onaylandi, l({"hazir", "iptal"})},
        {QStringLiteral("gonderildi"), QStringLiteral("Gönderildi"), R::gonderildi,
         l({"kazanildi", "ertelendi", "iptal"})},
        {QStringLiteral("goruntulendi"), QStringLiteral("Müşteri Görüntüledi"), R::goruntulendi,
         l({"kazanildi", "ertelendi", "iptal"})},
        {QStringLiteral("revizyon"), QStringLiteral("Revizyon İstendi"), R::revizyon,
         l({"hazirlik", "hazir", "onay_bekliyor", "kaybedildi", "iptal"})},
        {QStringLiteral("reddedildi"), QStringLiteral("Müşteri Reddetti"), R::reddedildi,
         l({"kaybedildi", "arsiv"})},
        {QStringLiteral("suresi_doldu"), QStringLiteral("Süresi Doldu"), R::suresiDoldu,
         l({"kaybedildi", "arsiv"})},
        {QStringLiteral("sozlesmeye"), QStringLiteral("Sözleşmeye Dönüştürüldü"), R::sozlesmeye,
         l({"arsiv"})},
        {QStringLiteral("imzalandi"), QStringLiteral("İmzalandı"), R::imzalandi, l({"arsiv"})},
        {QStringLiteral("arsiv"), QStringLiteral("Arşivlendi"), R::arsiv, l({"hazirlik"})},
    };
    return kTablo;
}

// Returns null for a code outside the table, so callers need their own fallback. The index stores
// pointers to the rows, which is sound because the static list is never modified.
const DurumSatiri *satir(const QString &kod) {
    static const QHash<QString, const DurumSatiri *> kDizin = [] {
        QHash<QString, const DurumSatiri *> d;
        for (const DurumSatiri &s : tablo())
            d.insert(s.kod, &s);
        return d;
    }();
    return kDizin.value(kod, nullptr);
}

// The label of a code the server gave without one: the table's, else the code itself.
QString tablodanYaDaKod(const QString &kod) {
    const DurumSatiri *s = satir(kod);
    return s ? s->etiket : kod;
}

} // namespace

const QList<QString> &tklDurumKodlari() {
    static const QList<QString> kKodlar = [] {
        QList<QString> k;
        for (const DurumSatiri &s : tablo())
            k << s.kod;
        return k;
    }();
    return kKodlar;
}

QString tklDurumEtiketi(const QString &kod) {
    if (kod.isEmpty())
        return tablo().front().etiket;
    return tablodanYaDaKod(kod);
}

QRgb tklDurumRengi(const QString &kod) {
    const DurumSatiri *s = satir(kod);
    return s ? s->renk : Tema::TeklifDurumu::bilinmeyen;
}

// "iptal" gives "hazirlik" and "arsiv" with their labels. A code outside the table, the empty one
// included, gives the seven moves of the first row.
QList<TeklifDurumSecenegi> tklYedekSonrakiler(const QString &kod) {
    const DurumSatiri *s = satir(kod);
    if (!s)
        s = &tablo().front();
    QList<TeklifDurumSecenegi> sonuc;
    for (const QString &hedef : s->sonraki)
        sonuc << TeklifDurumSecenegi{hedef, tklDurumEtiketi(hedef)};
    return sonuc;
}

QList<TeklifDurumSecenegi> TeklifDurumSecenegi::liste(const Json &v) {
    QList<TeklifDurumSecenegi> sonuc;
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) {
            // In the object form the key is the code, and an entry whose value reads as empty text
            // takes its label from the table.
            const QString kod = QString::fromStdString(it.key());
            if (kod.isEmpty())
                continue;
            QString etiket = tklS(it.value());
            if (etiket.isEmpty())
                etiket = tablodanYaDaKod(kod);
            sonuc << TeklifDurumSecenegi{kod, etiket};
        }
        return sonuc;
    }
    // Null, a number or a bare string lands here and gives an empty list, not the built-in
    // transitions; choosing those is up to the caller.
    if (!v.is_array())
        return sonuc;
    for (const Json &e : v) {
        if (e.is_object()) {
            const QString kod = tklS(azAlan(e, "kod"));
            // An object without a code gets a label here too, but the removal after the loop drops
            // it, since a choice without a code could not be sent back.
            const QString tablodaki = kod.isEmpty() ? tklDurumEtiketi(kod) : tablodanYaDaKod(kod);
            const Json yedek(tablodaki.toStdString());
            sonuc << TeklifDurumSecenegi{kod, tklIlk({&azAlan(e, "etiket"), &yedek})};
            continue;
        }
        const QString kod = tklS(e);
        if (!kod.isEmpty())
            sonuc << TeklifDurumSecenegi{kod, tablodanYaDaKod(kod)};
    }
    sonuc.removeIf([](const TeklifDurumSecenegi &s) { return s.kod.isEmpty(); });
    return sonuc;
}

// istenen is the code that was asked for and is used when the answer names none. The code is
// settled first because the fallback label, colour and transitions are looked up by it: an empty
// answer to "iptal" gives the label "İptal Edilen İş", that row's colour and its two moves.
TeklifDurumSonucu TeklifDurumSonucu::json(const Json &icerik, const QString &istenen) {
    TeklifDurumSonucu s;
    const Json istenenJson(istenen.toStdString());
    s.durumKod = tklIlk({&azAlan(icerik, "durum_kod"), &azAlan(icerik, "kod"), &istenenJson});
    const Json tablodaki(tklDurumEtiketi(s.durumKod).toStdString());
    s.durumEtiket = tklIlk({&azAlan(icerik, "durum"), &azAlan(icerik, "etiket"), &tablodaki});
    const QString renk = tklS(azAlan(icerik, "renk"));
    const QRgb yedek = tklDurumRengi(s.durumKod);
    // The table's colour serves twice: when the answer has no colour, and as the fallback handed
    // to tklRenkOku().
    s.durumRenk = renk.isEmpty() ? yedek : tklRenkOku(renk, yedek);
    // contains() is asked instead of testing for an empty list, so a server that sends an empty
    // "sonraki" can close off all further moves.
    s.sonraki = icerik.is_object() && icerik.contains("sonraki")
                    ? TeklifDurumSecenegi::liste(azAlan(icerik, "sonraki"))
                    : tklYedekSonrakiler(s.durumKod);
    return s;
}

} // namespace tarvix
