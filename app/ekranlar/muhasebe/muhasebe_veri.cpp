/*
 * Reads the server's JSON into accounting records and derives their labels, due state and
 * counters. The record readers accept several names for many fields and keep a default when
 * nothing usable was sent. The list readers build on them, drop entries without a positive id and
 * fill gaps themselves: counters are taken from the items, tax labels from the built-in kinds.
 * Functions that depend on the date take the day as an argument, and an invalid day means today.
 */
#include "app/ekranlar/muhasebe/muhasebe_veri.h"

#include "app/core/tr_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"

namespace tarvix {

namespace {

QDate gunYoksaBugun(const QDate &gun) {
    return gun.isValid() ? gun : rpBugun();
}

// Cutting to ten characters leaves the date part of a value such as "2025-03-26 14:00:00".
std::optional<QDate> vadeGunu(const QString &son) {
    return rpGunOku(son.left(10));
}

// Gives an empty string when the tax, the type or its label is missing, so the caller can try its
// next source.
QString tipEtiketiIcinde(const MhVergiTurleri &turler, const QString &vergi, const QString &tip) {
    if (const MhVergiTuru *t = mhVergiTuruBul(turler, vergi))
        for (const auto &[k, e] : t->tipler)
            if (k == tip && !e.isEmpty())
                return e;
    return {};
}

} // namespace

MhBeyanname MhBeyanname::json(const Json &m) {
    MhBeyanname b;
    b.id = rpI(m, {"id"});
    b.baslik = rpS(m, {"baslik", "title"});
    b.aciklama = rpS(m, {"aciklama", "description"});
    // An absent type must not overwrite the default "generic".
    if (const QString t = rpS(m, {"tur", "type", "declaration_type"}); !t.isEmpty())
        b.tur = t;
    b.sonOdemeTarihi = rpS(m, {"son_odeme_tarihi", "son_odeme"});
    const QString d = rpS(m, {"durum", "status"}).toLower();
    // Two spellings are folded into the three known states, ignoring case: "PAID" becomes
    // "odendi". Anything else, an empty status included, counts as open.
    b.durum = d == u"odendi" || d == u"paid"       ? QStringLiteral("odendi")
              : d == u"iptal" || d == u"cancelled" ? QStringLiteral("iptal")
                                                   : QStringLiteral("bekliyor");
    b.odemeTarihi = rpS(m, {"odeme_tarihi", "odendi_tarihi"});
    b.odemeHesapAdi = rpS(m, {"odeme_hesap_adi", "hesap_adi"});
    // An explicit flag wins even when it is false; the URL and path fields are consulted only
    // without it.
    if (m.is_object() && m.contains("dosya_var"))
        b.dosyaVar = crB(m["dosya_var"]);
    else
        b.dosyaVar = !rpS(m, {"dosya_url", "url"}).isEmpty() || !rpS(m, {"dosya_yolu", "dosya"}).isEmpty();
    // The amount stays optional so that a missing one differs from 0; listeden() counts the two
    // differently.
    b.tutar = rpDn(m, {"tutar", "amount"});
    b.odenenTutar = rpDn(m, {"odenen_tutar"});
    b.donemYil = int(rpI(m, {"donem_yil", "yil"}));
    b.donemAy = int(rpI(m, {"donem_ay", "ay"}));
    b.finansHareketId = rpI(m, {"finans_hareket_id"});
    b.turEtiket = rpS(m, {"tur_etiket"});
    b.verilenDonemEtiketi = rpS(m, {"donem_etiket", "donem_etiketi"});
    // Left unset when the server sends no flag, which is what makes geciktiMi() compare dates.
    if (m.is_object() && m.contains("gecikti"))
        b.gecikti = crB(m["gecikti"]);
    return b;
}

// The server's text comes first. Otherwise the month and year are joined, a month outside 1 to 12
// leaves the year alone (2025 with month 0 gives "2025"), and without a year the label is empty.
QString MhBeyanname::donemEtiketi() const {
    if (!verilenDonemEtiketi.isEmpty())
        return verilenDonemEtiketi;
    if (donemYil < 1)
        return {};
    if (donemAy < 1 || donemAy > 12)
        return QString::number(donemYil);
    return rpAyAdi(donemAy) + u' ' + QString::number(donemYil);
}

bool MhBeyanname::geciktiMi(const QDate &gun) const {
    // Tested before the server's flag, so a paid or cancelled declaration is not overdue even if
    // the flag says so.
    if (!acik())
        return false;
    if (gecikti)
        return *gecikti;
    const std::optional<QDate> vade = vadeGunu(sonOdemeTarihi);
    // A declaration due on the 10th is not yet overdue on the 10th, and one whose due date cannot
    // be read is not overdue by date.
    return vade && *vade < gunYoksaBugun(gun);
}

QString MhBeyanname::suzgecDurumu(const QDate &bugun) const {
    if (!acik())
        return durum;
    return geciktiMi(bugun) ? QStringLiteral("gecikti") : durum;
}

// A due day of 3 March 2025 gives 3 when seen on 28 February 2025 and -2 when seen on 5 March.
std::optional<int> MhBeyanname::kalanGun(const QDate &bugun) const {
    const std::optional<QDate> vade = vadeGunu(sonOdemeTarihi);
    if (!vade)
        return std::nullopt;
    // Plain calendar days: Julian day numbers know no clock change.
    return int(vade->toJulianDay() - gunYoksaBugun(bugun).toJulianDay());
}

MhBeyannameOzet MhBeyannameOzet::json(const Json &m) {
    return {.bekleyen = rpI(m, {"bekleyen"}),
            .geciken = rpI(m, {"geciken"}),
            .buAy = rpI(m, {"bu_ay_son_odeme", "bu_ay"}),
            .iptal = rpI(m, {"iptal"}),
            .odendi = rpI(m, {"odendi"}),
            .toplam = rpI(m, {"toplam"}),
            .odenecekTutar = rpD(m, {"odenecek_tutar"}),
            .tutarsizBekleyen = rpI(m, {"tutarsiz_bekleyen"})};
}

// With the three states json() produces, toplam equals iptal + odendi + bekleyen, and geciken is a
// part of bekleyen. One paid item, one overdue item of 100 and one open item without an amount
// give toplam 3, odendi 1, bekleyen 2, geciken 1, odenecekTutar 100 and tutarsizBekleyen 1.
MhBeyannameOzet MhBeyannameOzet::listeden(const QList<MhBeyanname> &liste, const QDate &gun) {
    // Resolved once, so the whole list is measured against the same day even if midnight passes
    // meanwhile.
    const QDate bugun = gunYoksaBugun(gun);
    const QString buAy = bugun.toString(QStringLiteral("yyyy-MM"));
    MhBeyannameOzet o;
    for (const MhBeyanname &b : liste) {
        ++o.toplam;
        if (b.durum == u"iptal")
            ++o.iptal;
        else if (b.durum == u"odendi")
            ++o.odendi;
        if (b.geciktiMi(bugun))
            ++o.geciken;
        if (!b.acik())
            continue;
        ++o.bekleyen;
        // This is a text comparison with a prefix such as "2025-03", so it relies on due dates
        // written year first. Items of this month that are already overdue count too.
        if (b.sonOdemeTarihi.startsWith(buAy))
            ++o.buAy;
        // A missing amount adds nothing to the sum; the separate counter tells the reader that the
        // sum is incomplete.
        o.odenecekTutar += b.tutar.value_or(0);
        if (!b.tutar)
            ++o.tutarsizBekleyen;
    }
    return o;
}

MhHesap MhHesap::json(const Json &m) {
    MhHesap h;
    h.id = rpI(m, {"id"});
    h.ad = rpS(m, {"ad", "hesap_adi", "baslik"});
    h.tip = rpS(m, {"tip", "tur"});
    h.bakiye = rpDn(m, {"bakiye"});
    h.varsayilan = crB(azAlan(m, "varsayilan"));
    // "durum" decides whenever the key is present, whatever its value; "aktif" is read only in its
    // absence.
    const bool durumVar = m.is_object() && m.contains("durum");
    h.aktif = crB(azAlan(m, durumVar ? "durum" : "aktif"), true);
    return h;
}

QString MhHesap::etiket() const {
    const QString t = tip.toLower();
    QString tipAdi;
    if (t == u"kasa")
        tipAdi = QStringLiteral("Kasa");
    else if (t == u"banka")
        tipAdi = QStringLiteral("Banka");
    else if (t == u"pos" || t == u"kredi_karti")
        tipAdi = QStringLiteral("Kart/POS");
    return tipAdi.isEmpty() ? ad : ad + QStringLiteral(" (") + tipAdi + u')';
}

QList<MhHesap> mhHesaplar(const Json &v) {
    QList<MhHesap> l;
    for (const Json &m : crL(v))
        if (MhHesap h = MhHesap::json(m); h.id > 0 && h.aktif)
            l.append(std::move(h));
    return l;
}

MhBeyannameListesi MhBeyannameListesi::json(const Json &veri, const QDate &gun) {
    MhBeyannameListesi l;
    if (const Json *ogeler = rpAl(veri, {"liste", "items", "beyannameler"}))
        for (const Json &m : crL(*ogeler))
            if (MhBeyanname b = MhBeyanname::json(m); b.id > 0)
                l.beyannameler.append(std::move(b));
    // An empty object would read as zero in every counter, so it is treated like a missing one and
    // the counters are computed from the items kept above.
    const Json &ozet = azAlan(veri, "ozet");
    l.ozet = ozet.is_object() && !ozet.empty() ? MhBeyannameOzet::json(ozet)
                                               : MhBeyannameOzet::listeden(l.beyannameler, gun);
    l.izinler = RpIzinler::json(azAlan(veri, "izinler"));
    if (const Json &turler = azAlan(veri, "turler"); turler.is_object())
        for (auto it = turler.begin(); it != turler.end(); ++it) {
            // An entry may be an object with "etiket" or the label itself. One without a label is
            // left out, so that mhTurEtiketi() falls back to its built-in name.
            const Json &d = it.value();
            const QString e = d.is_object() ? crS(azAlan(d, "etiket")) : crS(d);
            if (!e.isEmpty())
                l.turler.append({QString::fromStdString(it.key()), e});
        }
    // The first name with a non-null value wins, even if its list turns out empty. If none is
    // there, hesaplar stays unset, which keeps "not sent" apart from "no usable account".
    for (const char *a : {"odeme_hesaplari", "finans_hesaplar", "hesaplar"})
        if (const Json &h = azAlan(veri, a); !h.is_null()) {
            l.hesaplar = mhHesaplar(h);
            break;
        }
    return l;
}

MhIslemSonucu MhIslemSonucu::zarftan(const Json &zarf, const QString &varsayilanMesaj) {
    const Json veri = azM(azAlan(zarf, "data"));
    const Json *k = rpAl(veri, {"beyanname", "kayit"});
    const Json kayit = k ? azM(*k) : Json::object();
    MhIslemSonucu s;
    s.mesaj = crS(azAlan(zarf, "message"));
    if (s.mesaj.isEmpty())
        s.mesaj = varsayilanMesaj;
    // The id directly under "data" is preferred; {"id": 0, "beyanname": {"id": 7}} gives 7.
    const qint64 id = crI(azAlan(veri, "id"));
    s.id = id >= 1 ? id : crI(azAlan(kayit, "id"));
    s.degismedi = crB(azAlan(veri, "degismedi"));
    const Json &p = azAlan(veri, "pasiflenen");
    // The value may be a list, a flag or a count: [4, 9] gives 2, true gives 1, and a number is
    // read as it is.
    s.pasiflenen = p.is_array() ? qint64(p.size()) : p.is_boolean() ? (p.get<bool>() ? 1 : 0) : crI(p);
    return s;
}

const MhVergiTurleri &mhVergiTurleri() {
    // Built once on the first call, so the returned reference and pointers into it stay valid
    // while the program runs. Income and corporate tax share one set of balance types.
    static const MhVergiTurleri k = [] {
        const MhEtiketler gelir{{QStringLiteral("gecmis_yil_zarari"), QStringLiteral("Geçmiş Yıl Zararı")},
                                {QStringLiteral("vergi_borcu"), QStringLiteral("Vergi Borcu")},
                                {QStringLiteral("vergi_alacagi"), QStringLiteral("Vergi Alacağı")}};
        return MhVergiTurleri{
            {QStringLiteral("kdv"),
             {QStringLiteral("KDV"),
              {{QStringLiteral("devreden_kdv"), QStringLiteral("Devreden KDV")},
               {QStringLiteral("kdv_borcu"), QStringLiteral("KDV Borcu")}}}},
            {QStringLiteral("gelir_vergisi"), {QStringLiteral("Gelir Vergisi"), gelir}},
            {QStringLiteral("kurumlar_vergisi"), {QStringLiteral("Kurumlar Vergisi"), gelir}},
        };
    }();
    return k;
}

// The result points into turler: it is valid only while that list lives unchanged, so do not pass
// a temporary and keep the pointer. An unknown key gives null.
const MhVergiTuru *mhVergiTuruBul(const MhVergiTurleri &turler, const QString &vergi) {
    for (const auto &[k, t] : turler)
        if (k == vergi)
            return &t;
    return nullptr;
}

MhVergiDevir MhVergiDevir::json(const Json &m) {
    MhVergiDevir d;
    d.id = rpI(m, {"id"});
    d.vergi = rpS(m, {"vergi", "tax_type"});
    d.tip = rpS(m, {"tip", "balance_type"});
    d.aciklama = rpS(m, {"aciklama", "description"});
    d.olusturan = rpS(m, {"olusturan", "created_by_name", "olusturan_ad"});
    d.olusturma = rpS(m, {"olusturma", "created_at"});
    d.guncelleme = rpS(m, {"guncelleme", "updated_at"});
    d.yil = int(rpI(m, {"yil", "period_year"}));
    // A month outside 1 to 12 leaves ay empty, and donemEtiketi() then shows the record as yearly.
    if (const qint64 ay = rpI(m, {"ay", "period_month"}); ay >= 1 && ay <= 12)
        d.ay = int(ay);
    d.tutar = rpD(m, {"tutar", "amount"});
    if (const Json *a = rpAl(m, {"aktif", "is_active"}))
        d.aktif = crB(*a, true);
    d.verilenVergiEtiketi = rpS(m, {"vergi_etiket"});
    d.verilenTipEtiketi = rpS(m, {"tip_etiket"});
    d.verilenDonemEtiketi = rpS(m, {"donem_etiketi", "donem_etiket"});
    return d;
}

QString MhVergiDevir::donemEtiketi() const {
    if (!verilenDonemEtiketi.isEmpty())
        return verilenDonemEtiketi;
    if (!ay)
        return QString::number(yil) + QStringLiteral(" / Yıllık");
    return rpAyAdi(*ay) + u' ' + QString::number(yil);
}

// The record's own label comes first, then the list's kinds, then the built-in kinds, and finally
// the bare key, so an unknown tax still shows something.
QString MhVergiDevir::vergiEtiketi(const MhVergiTurleri &turler) const {
    if (!verilenVergiEtiketi.isEmpty())
        return verilenVergiEtiketi;
    for (const MhVergiTurleri *t : {&turler, &mhVergiTurleri()})
        if (const MhVergiTuru *v = mhVergiTuruBul(*t, vergi); v && !v->etiket.isEmpty())
            return v->etiket;
    return vergi;
}

// Same order as vergiEtiketi(). A type that turler knows without a label still gets its built-in
// label.
QString MhVergiDevir::tipEtiketi(const MhVergiTurleri &turler) const {
    if (!verilenTipEtiketi.isEmpty())
        return verilenTipEtiketi;
    for (const MhVergiTurleri *t : {&turler, &mhVergiTurleri()})
        if (const QString e = tipEtiketiIcinde(*t, vergi, tip); !e.isEmpty())
            return e;
    return tip;
}

MhVergiDevirListesi MhVergiDevirListesi::json(const Json &veri) {
    MhVergiDevirListesi l;
    const Json turler = azM(azAlan(veri, "turler"));
    for (auto it = turler.begin(); it != turler.end(); ++it) {
        const QString anahtar = QString::fromStdString(it.key());
        const Json d = azM(it.value());
        const MhVergiTuru *yerlesik = mhVergiTuruBul(mhVergiTurleri(), anahtar);
        MhVergiTuru tur;
        const Json *tipler = rpAl(d, {"tipler", "balances"});
        // The types come either as a list of keys, whose labels stay empty until the loop below,
        // or as an object of key and label.
        if (tipler && tipler->is_array()) {
            for (const Json &e : *tipler)
                tur.tipler.append({crMetin(e).trimmed(), QString()});
        } else if (tipler && tipler->is_object()) {
            for (auto t = tipler->begin(); t != tipler->end(); ++t)
                tur.tipler.append({QString::fromStdString(t.key()), crS(t.value())});
        }
        // A kind without types is left out: mhDevirDogrula() would refuse every type typed for it.
        if (tur.tipler.isEmpty())
            continue;
        tur.etiket = rpS(d, {"etiket", "label"});
        if (tur.etiket.isEmpty())
            tur.etiket = yerlesik ? yerlesik->etiket : anahtar;
        // Fills the empty labels: "devreden_kdv" sent as a bare key under "kdv" becomes "Devreden
        // KDV", while a type the built-in table lacks shows its key.
        for (auto &[tip, etiket] : tur.tipler)
            if (etiket.isEmpty()) {
                etiket = tipEtiketiIcinde(mhVergiTurleri(), anahtar, tip);
                if (etiket.isEmpty())
                    etiket = tip;
            }
        l.turler.append({anahtar, std::move(tur)});
    }
    // With no usable kind from the server, the built-in ones take over, so the list of kinds is
    // not left empty.
    if (l.turler.isEmpty())
        l.turler = mhVergiTurleri();
    if (const Json *ogeler = rpAl(veri, {"liste", "items"}))
        for (const Json &m : crL(*ogeler))
            if (MhVergiDevir d = MhVergiDevir::json(m); d.id > 0)
                l.devirler.append(std::move(d));
    l.izinler = RpIzinler::json(azAlan(veri, "izinler"));
    l.aciklama = rpS(veri, {"aciklama"});
    return l;
}

} // namespace tarvix
