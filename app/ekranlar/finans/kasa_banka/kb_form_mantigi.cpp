/*
 * Checks the typed values of the account, movement and transfer windows and turns them into
 * request bodies and preview balances. Each form has a pair: the ...Hatalari function returns
 * messages under the body's own keys, and an empty map means the form may be sent. The ...Govdesi
 * function builds the body and checks nothing itself: an amount it cannot read goes out as 0, so
 * the errors must be looked at first. Nothing here keeps state or sends a request.
 */
#include "app/ekranlar/finans/kasa_banka/kb_form_mantigi.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/finans_istemci.h"
#include "app/ekranlar/finans/finans_yardim.h"

#include <cmath>

namespace tarvix {

namespace {

// Rounds to two decimals, half away from zero: 12.346 becomes 1234.6, then 1235, then 12.35. Typed
// and stored amounts both pass through here, so a difference far below a cent does not count as an
// edit.
double iki(double x) {
    return std::round(x * 100.0) / 100.0;
}

// A missing or invalid day becomes an empty text, so the body still carries its date key.
QString gun(const std::optional<QDate> &g) {
    return g && g->isValid() ? crGun(*g) : QString();
}

} // namespace

// Without an account only the opening day is set, and the kind stays at its default "kasa". With
// one, the amount and the IBAN are put in their input form, which kbHesapGovdesi reads back.
KbHesapDegerleri KbHesapDegerleri::hesaptan(const std::optional<FinHesap> &h, const QDate &bugun) {
    KbHesapDegerleri d;
    if (!h) {
        d.acilisTarihi = bugun;
        return d;
    }
    d.tip = h->tip;
    d.ad = h->ad;
    d.banka = h->bankaAdi;
    d.iban = ibanGoster(h->iban);
    d.acilis = finTutarGirdisi(h->acilisBakiyesi);
    d.acilisTarihi = finGunOku(h->acilisTarihi);
    d.varsayilan = h->varsayilan;
    return d;
}

KbAlanHatalari kbHesapHatalari(const KbHesapDegerleri &d) {
    KbAlanHatalari h;
    if (d.ad.trimmed().isEmpty())
        h.insert(QStringLiteral("ad"), QStringLiteral("Hesap adı zorunludur."));
    // An empty opening balance is no error; the body then sends 0.
    if (const DpxSayiOkumasi o = dpxSayiCoz(d.acilis, finTutarKurali(true)); !o.tamam() && !o.bos())
        h.insert(QStringLiteral("acilis_bakiyesi"), o.hata);
    // The IBAN of a cash account is not checked, because the body sends it empty anyway; a
    // half-typed one left from another kind does not block saving.
    if (d.bankali())
        if (const std::optional<QString> m = ibanHatasi(d.iban))
            h.insert(QStringLiteral("iban"), *m);
    return h;
}

Json kbHesapGovdesi(const KbHesapDegerleri &d, const std::optional<FinHesap> &eski) {
    Json tam{{"tip", d.tip.toStdString()},
             {"ad", d.ad.trimmed().toStdString()},
             {"banka_adi", d.bankali() ? d.banka.trimmed().toStdString() : ""},
             {"iban", d.bankali() ? ibanNormal(d.iban).toStdString() : ""},
             {"acilis_bakiyesi", iki(finTutarCoz(d.acilis, true).value_or(0))},
             {"acilis_tarihi", gun(d.acilisTarihi).toStdString()},
             {"varsayilan", d.varsayilan}};
    if (!eski)
        return tam;
    // The stored account is brought to the same form as the typed one, so IBAN grouping alone is
    // no change. The const lookup below adds no missing key, so this object must name each key of
    // tam.
    const Json onceki{{"tip", eski->tip.toStdString()},
                      {"ad", eski->ad.toStdString()},
                      {"banka_adi", eski->bankaAdi.toStdString()},
                      {"iban", ibanNormal(eski->iban).toStdString()},
                      {"acilis_bakiyesi", iki(eski->acilisBakiyesi)},
                      {"acilis_tarihi", gun(finGunOku(eski->acilisTarihi)).toStdString()},
                      {"varsayilan", eski->varsayilan}};
    Json degisen = Json::object();
    for (auto it = tam.begin(); it != tam.end(); ++it) {
        const Json &o = onceki[it.key()];
        // Amounts compare by value: a stored 1500 and a typed 1500.00 are equal, and the key is
        // left out.
        const bool ayni = it->is_number() ? o.is_number() && it->get<double>() == o.get<double>() : *it == o;
        if (!ayni)
            degisen[it.key()] = *it;
    }
    return degisen;
}

KbAlanHatalari kbHareketHatalari(const KbHareketDegerleri &d) {
    KbAlanHatalari h;
    if (d.hesapId < 1)
        h.insert(QStringLiteral("hesap_id"), QStringLiteral("Hesap seçin."));
    if (const std::optional<QString> hata = finTutarHatasi(d.tutar))
        h.insert(QStringLiteral("tutar"), *hata);
    return h;
}

Json kbHareketGovdesi(const KbHareketDegerleri &d) {
    return Json{{"hesap_id", d.hesapId},
                {"yon", d.yon.toStdString()},
                {"tutar", iki(finTutarCoz(d.tutar).value_or(0))},
                {"islem_tarihi", gun(d.tarih).toStdString()},
                {"belge_no", d.belgeNo.trimmed().toStdString()},
                {"aciklama", d.aciklama.trimmed().toStdString()}};
}

double kbHareketSonrasi(const KbHareketDegerleri &d, const FinHesap &hesap,
                        const std::optional<KbHareket> &k) {
    const double tutar = finTutarCoz(d.tutar).value_or(0);
    double taban = hesap.bakiye;
    // The balance already holds the edited movement. With a balance of 1000 and an old entry of
    // 200 in, the base is 800, and changing it to 300 out gives 500. If the movement is moved to
    // another account, that account's balance never held it, so nothing is taken out.
    if (k && k->hesapId == d.hesapId)
        taban += k->giris() ? -k->tutar : k->tutar;
    return d.yon == u"giris" ? taban + tutar : taban - tutar;
}

void kbBakiyeleriGuncelle(QList<FinHesap> &hesaplar, const QList<FinHesap> &yeni) {
    for (FinHesap &h : hesaplar)
        for (const FinHesap &y : yeni)
            if (y.id == h.id)
                h.bakiye = y.bakiye;
}

KbAlanHatalari kbVirmanHatalari(const KbVirmanDegerleri &d) {
    KbAlanHatalari h;
    if (d.kaynak < 1)
        h.insert(QStringLiteral("kaynak_id"), QStringLiteral("Kaynak hesabı seçin."));
    // Both messages share the key "hedef_id", so the same-account check runs only once a target is
    // chosen.
    if (d.hedef < 1)
        h.insert(QStringLiteral("hedef_id"), QStringLiteral("Hedef hesabı seçin."));
    else if (d.kaynak > 0 && d.kaynak == d.hedef)
        h.insert(QStringLiteral("hedef_id"), QStringLiteral("Kaynak ve hedef aynı hesap olamaz."));
    if (const std::optional<QString> hata = finTutarHatasi(d.tutar))
        h.insert(QStringLiteral("tutar"), *hata);
    return h;
}

Json kbVirmanGovdesi(const KbVirmanDegerleri &d) {
    return Json{{"kaynak_id", d.kaynak},
                {"hedef_id", d.hedef},
                {"tutar", iki(finTutarCoz(d.tutar).value_or(0))},
                {"islem_tarihi", gun(d.tarih).toStdString()},
                {"aciklama", d.aciklama.trimmed().toStdString()}};
}

// The edited movement's account wins even if it is not among the active ones. Next comes the
// requested account if it is in the list, then the choice of finVarsayilanHesap.
qint64 kbIlkHesap(const QList<FinHesap> &aktifler, qint64 hesapId, const std::optional<KbHareket> &k) {
    if (k)
        return k->hesapId;
    QList<FinHesapSecenegi> secenekler;
    for (const FinHesap &h : aktifler) {
        if (h.id == hesapId && hesapId > 0)
            return hesapId;
        secenekler << FinHesapSecenegi{.id = h.id,
                                       .ad = h.ad,
                                       .tip = h.tip,
                                       .varsayilan = h.varsayilan,
                                       .aktif = h.aktif,
                                       .bakiye = h.bakiye};
    }
    return finVarsayilanHesap(secenekler);
}

} // namespace tarvix
