/*
 * Turns what the user typed into request bodies, field errors and effect lines. Form values start
 * from yeni or kayittan, go through csFormDenetle, and are then made into a body by csFormGovdesi.
 * Validate first, because the body builder turns an unreadable amount into 0 without reporting it.
 * Status changes take a CsGecis from cs_durum, whose flags decide which extra keys are sent. The
 * functions share no state: the record, options and rights are passed in on each call.
 */
#include "app/ekranlar/finans/cek_senet/cs_form_mantigi.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/finans_yardim.h"

#include <cmath>

namespace tarvix {

namespace {

// A missing or invalid date becomes an empty string, so a cleared date still differs from a stored
// one and is sent as "".
QString gunMetni(const std::optional<QDate> &g) {
    return g && g->isValid() ? crGun(*g) : QString();
}

// Rounds to two decimals so that amounts are compared and sent in whole hundredths: 99.999 becomes
// 100.0. Both sides of a comparison must pass through it, or floating-point remainders would look
// like edits.
double kurus(double x) {
    return std::round(x * 100.0) / 100.0;
}

// The ten keys a record and an edit are compared by, in the body's order.
Json ilkAnahtarlar(const CsFormDegerleri &d) {
    const double tutar = finTutarCoz(d.tutarMetni).value_or(0);
    // The bank name is blanked unless the type is "cek". Changing a cheque with a stored bank into
    // a note therefore sends "banka_adi" as "", which clears the old name.
    return Json{{"tur", d.tur.toStdString()},
                {"yon", d.yon.toStdString()},
                {"tutar", kurus(tutar)},
                {"vade_tarihi", gunMetni(d.vade).toStdString()},
                {"duzenleme_tarihi", gunMetni(d.duzenleme).toStdString()},
                {"belge_no", d.belgeNo.trimmed().toStdString()},
                {"banka_adi", (d.tur == u"cek" ? d.bankaAdi.trimmed() : QString()).toStdString()},
                {"cari_id", d.cariId},
                {"kesideci", d.kesideci.trimmed().toStdString()},
                {"aciklama", d.aciklama.trimmed().toStdString()}};
}

// Must give the same keys and formats as ilkAnahtarlar. A key absent here compares as null and
// would be sent with every edit. Dates are parsed and written again so that both sides have the
// same form.
Json kayitAnahtarlari(const CekSenet &k) {
    return Json{{"tur", k.tur.toStdString()},
                {"yon", k.yon.toStdString()},
                {"tutar", kurus(k.tutar)},
                {"vade_tarihi", gunMetni(finGunOku(k.vadeTarihi)).toStdString()},
                {"duzenleme_tarihi", gunMetni(finGunOku(k.duzenlemeTarihi)).toStdString()},
                {"belge_no", k.belgeNo.toStdString()},
                {"banka_adi", k.bankaAdi.toStdString()},
                {"cari_id", k.cariId},
                {"kesideci", k.kesideci.toStdString()},
                {"aciklama", k.aciklama.toStdString()}};
}

} // namespace

// Any direction but "verilen" becomes "alinan". The due date is left unset on purpose of the
// check: csFormDenetle reports it until the user picks one.
CsFormDegerleri CsFormDegerleri::yeni(const QString &yon, const QDate &bugun) {
    CsFormDegerleri d;
    d.yon = yon == u"verilen" ? QStringLiteral("verilen") : QStringLiteral("alinan");
    d.duzenleme = bugun;
    d.islemTarihi = bugun;
    return d;
}

// The ledger choice stays unset, and the transaction date is today's, not the record's. Neither
// reaches the body of an edit, which holds only keys shared with the record.
CsFormDegerleri CsFormDegerleri::kayittan(const CekSenet &k, const QDate &bugun) {
    CsFormDegerleri d;
    d.tur = k.tur;
    d.yon = k.yon;
    d.tutarMetni = finTutarGirdisi(k.tutar);
    d.vade = finGunOku(k.vadeTarihi);
    d.duzenleme = finGunOku(k.duzenlemeTarihi);
    d.belgeNo = k.belgeNo;
    d.bankaAdi = k.bankaAdi;
    d.kesideci = k.kesideci;
    d.aciklama = k.aciklama;
    d.cariId = k.cariId;
    d.cariAdi = k.cariAdi;
    d.islemTarihi = bugun;
    return d;
}

// Tests that the options are loaded before reading them, so the right is absent while they are
// still missing.
bool csCariHakki(const std::optional<CsFormSecenekleri> &secenekler, bool reddedildi) {
    return secenekler && secenekler->cariYetkisi && !reddedildi;
}

// A new form has no record and is never locked.
bool csKilitli(const std::optional<CekSenet> &kayit) {
    return kayit && (!kayit->ilkDurumda() || kayit->muhasebeModeli != 2);
}

// With the right, an untouched choice counts as true and an explicit false stays false. Without
// the right the result is false even if the user had chosen true.
bool csDefterIsle(const CsFormDegerleri &d, bool cariHakki) {
    return cariHakki && d.defterSecimi.value_or(true);
}

// Checks both fields and reports them together, so the user sees both errors at once. An empty map
// means the form may be sent.
QMap<QString, QString> csFormDenetle(const CsFormDegerleri &d) {
    QMap<QString, QString> h;
    if (const std::optional<QString> hata = finTutarHatasi(d.tutarMetni))
        h.insert(QStringLiteral("tutar"), *hata);
    if (!d.vade || !d.vade->isValid())
        h.insert(QStringLiteral("vade_tarihi"), QStringLiteral("Vade tarihi zorunludur."));
    return h;
}

Json csFormGovdesi(const CsFormDegerleri &d, const std::optional<CekSenet> &kayit, bool cariHakki) {
    Json govde = ilkAnahtarlar(d);
    if (!kayit) {
        govde["islem_tarihi"] = gunMetni(d.islemTarihi).toStdString();
        // The ledger key is sent only with a linked account, as there is nothing to post to
        // otherwise.
        if (d.cariId > 0)
            govde["deftere_isle"] = csDefterIsle(d, cariHakki);
        return govde;
    }
    const Json once = kayitAnahtarlari(*kayit);
    Json fark = Json::object();
    // Keeps the keys whose value differs from the record. If only the amount goes from 1500 to
    // 1600, the body is {"tutar": 1600}. With no change the result is an empty object, not null.
    for (const auto &[anahtar, deger] : govde.items())
        if (once.value(anahtar, Json()) != deger)
            fark[anahtar] = deger;
    return fark;
}

// A new record gets two lines, the first on the ledger and the second on cash or bank. An edit
// gets at most one, and none when neither the account nor the amount changed.
QStringList csFormEtkileri(const CsFormDegerleri &d, const std::optional<CekSenet> &kayit, bool cariHakki) {
    const bool alinan = d.yon != u"verilen";
    if (!kayit) {
        QStringList l;
        if (d.cariId > 0 && csDefterIsle(d, cariHakki))
            l << (alinan
                      ? QStringLiteral("Kaydedildiğinde seçilen müşterinin cari borcu çek/senet tutarı kadar "
                                       "kapanır (tahsilat, portföy).")
                      : QStringLiteral(
                            "Kaydedildiğinde seçilen tedarikçinin borcu çek/senet tutarı kadar kapanır "
                            "(ödeme)."));
        else if (d.cariId > 0)
            l << QStringLiteral(
                "Cari deftere işle KAPALI: carinin bakiyesi değişmez (yalnız portföy kaydı).");
        else
            l << (alinan ? QStringLiteral(
                               "Cari seçmezseniz yalnız portföye kaydedilir; cari hesaba kayıt yazılmaz.")
                         : QStringLiteral("Cari seçmezseniz cari hesaba kayıt yazılmaz."));
        l << (alinan
                  ? QStringLiteral("Kasa/banka bakiyesi tahsil edildiğinde değişir (hesap o anda seçilir).")
                  : QStringLiteral(
                        "Kasa/banka bakiyesi çek/senet ödendiğinde değişir (hesap o anda seçilir)."));
        return l;
    }
    if (csKilitli(kayit))
        return {
            QStringLiteral("Durumu değişmiş kayıtta tutar, cari, yön ve tür değiştirilemez (önce durumu geri "
                           "alın); vade, numara, banka ve açıklama düzenlenebilir.")};
    // While the amount text cannot be read, the record's own amount stands in, so half-typed input
    // does not count as a changed amount.
    const double tutar = finTutarCoz(d.tutarMetni).value_or(kayit->tutar);
    if (d.cariId == kayit->cariId && kurus(tutar) == kurus(kayit->tutar))
        return {};
    return {QStringLiteral("Cari ya da tutar değişirse bağlı cari kaydı da buna göre güncellenir.")};
}

QString csFormBasligi(const std::optional<CekSenet> &kayit) {
    if (!kayit)
        return QStringLiteral("Yeni Çek / Senet");
    QString b = kayit->turEtiketi() + QStringLiteral(" Düzenle");
    if (!kayit->belgeNo.isEmpty())
        b += QStringLiteral(" · ") + kayit->belgeNo;
    return b;
}

// Picks the account in order: the user's choice, the record's own account, then the default. The
// result 0 means no account. With record account 9, options 3 and 5 and default 3, collecting
// gives 3 but handing over to the bank gives 0.
qint64 csSeciliHesap(const CsGecis &g, const CekSenet &kayit, const std::optional<CsFormSecenekleri> &s,
                     const CsDurumDegerleri &d) {
    // Must come first: an explicit 0 is a real choice of no account and must not be replaced by a
    // suggestion.
    if (d.secilenHesap)
        return *d.secilenHesap;
    if (!g.hesapGerekli && !g.bankaHesabi)
        return 0;
    // The record's account is suggested only if it is still among the offered ones.
    if (s && kayit.hesapId > 0)
        for (const FinHesapSecenegi &h : s->hesaplar)
            if (h.id == kayit.hesapId)
                return h.id;
    if (g.hesapGerekli && s)
        return s->varsayilanHesap;
    return 0;
}

// "beklenen_durum" carries the status the step was built from, next to the requested one. The
// posting choice and the customer right count only for an endorsement, while other steps send
// true.
Json csDurumGovdesi(const CsGecis &g, const CekSenet &kayit, const std::optional<CsFormSecenekleri> &s,
                    const CsDurumDegerleri &d, bool cariHakki) {
    Json govde{{"durum", g.durum.toStdString()},
               {"islem_tarihi", gunMetni(d.islemTarihi).toStdString()},
               {"deftere_isle", g.ciroCari ? (d.defter && cariHakki) : true},
               {"beklenen_durum", kayit.durum.toStdString()}};
    const qint64 hesap = csSeciliHesap(g, kayit, s, d);
    // Optional keys are left out when they have no value, so 0 is never sent as an account or
    // supplier id.
    if ((g.hesapGerekli || g.bankaHesabi) && hesap > 0)
        govde["hesap_id"] = hesap;
    if (g.ciroCari && d.ciroId > 0)
        govde["ciro_cari_id"] = d.ciroId;
    if (const QString n = d.aciklama.trimmed(); !n.isEmpty())
        govde["aciklama"] = n.toStdString();
    return govde;
}

// Works on a copy of the step's fixed texts. The extra line appears only when a supplier is chosen
// and posting is off, since without a supplier no closing was announced.
QStringList csDurumEtkileri(const CsGecis &g, const CsDurumDegerleri &d) {
    QStringList l = g.etkiler;
    if (g.ciroCari && d.ciroId > 0 && !d.defter)
        l << QStringLiteral("Tedarikçinin cari hesabına işlenmez.");
    return l;
}

// The server's message comes first. Otherwise the status it returned is shown, and the requested
// one only if it returned none.
QString csDurumBildirimi(const CsDurumSonucu &sonuc, const QString &hedef) {
    if (!sonuc.mesaj.isEmpty())
        return sonuc.mesaj;
    return QStringLiteral("Durum güncellendi: ") +
           csDurumEtiketi(sonuc.durum.isEmpty() ? hedef : sonuc.durum);
}

} // namespace tarvix
