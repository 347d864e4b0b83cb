/*
 * Turns a cheque's status code into what the user sees and may do next. Two fixed tables drive it:
 * one gives a code its label and colours, the other gives the follow-up statuses per direction. A
 * caller normally asks csIzinliGecisler for the reachable targets, then csGecis for each target's
 * texts and flags. csGecis does not check that a step is allowed, so that order matters. The flags
 * it sets later decide which account and which supplier cs_form_mantigi puts in the request.
 * Nothing here keeps state apart from constants.
 */
#include "app/ekranlar/finans/cek_senet/cs_durum.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/core/tr_okuyucular.h"

namespace tarvix {

namespace {

// One status as the screens show it: the code compared with records, its label, then the
// background and foreground colours that csDurumRenk returns in that order.
struct DurumSatiri {
    const char16_t *kod;
    const char16_t *etiket;
    QRgb arka;
    QRgb on;
};

using namespace Tema::Palet;

// Lookup goes by code and the codes are distinct, so row order has no effect here. The order shown
// to users comes from csYonDurumlari instead. A status added to the step table also needs a row
// here, or its raw code appears as the label in the slate pair.
const DurumSatiri kDurumlar[] = {
    {u"portfoyde", u"Portföyde", mavi50, mavi700},
    {u"bankada", u"Bankada", camgobegi50, camgobegi700},
    {u"ciro", u"Ciro Edildi", mor50, mor700},
    {u"tahsil", u"Tahsil Edildi", yesil50, yesil700},
    {u"karsiliksiz", u"Karşılıksız", kirmizi50, kirmizi600},
    {u"iptal", u"İptal", gri100, gri500},
    {u"verildi", u"Verildi", turuncu50, turuncu700},
    {u"odendi", u"Ödendi", yesil50, yesil700},
};

// Exact, case-sensitive search. The null result is a normal outcome for a code without a row, and
// both callers test it before use.
const DurumSatiri *satir(const QString &kod) {
    for (const DurumSatiri &s : kDurumlar)
        if (kod == QStringView(s.kod))
            return &s;
    return nullptr;
}

// Copies a zero-terminated UTF-16 literal into a QString, which lets the tables and adim take
// plain u"" literals.
QString s(const char16_t *m) {
    return QString::fromUtf16(m);
}

// A step no row names: the target's label and the server's rule.
CsGecis genel(const QString &hedef) {
    // For a code without a row the label is the code itself, so the title is still readable: a
    // target "x" gives "x olarak işaretle". The flags stay false, so such a step asks for neither
    // an account nor a supplier.
    const QString etiket = csDurumEtiketi(hedef);
    return {.durum = hedef,
            .etiket = etiket,
            .baslik = etiket + QStringLiteral(" olarak işaretle"),
            .dugme = QStringLiteral("Kaydet"),
            .etkiler = {QStringLiteral(
                "Durum değişir; cari ve kasa/banka etkileri sunucu kuralına göre uygulanır.")}};
}

// Common start of the named steps. The flags keep their false defaults and the effect list stays
// empty, so each branch sets only what differs for its step.
CsGecis adim(const QString &hedef, const char16_t *etiket, const char16_t *baslik, const char16_t *dugme) {
    return {.durum = hedef, .etiket = s(etiket), .baslik = s(baslik), .dugme = s(dugme)};
}

// Shown in both directions when the record has no linked account, where the ledger part of a step
// has nothing to act on.
const QString kCariYok = QStringLiteral("Bu kayıtta cari yok: cari hesaba kayıt yazılmaz.");

// Steps of an issued cheque or note. The effect texts are chosen in a fixed order: islenmis first,
// then bagli, then neither. Since islenmis implies bagli, testing bagli first would hide the
// posted case. A target without a branch falls through to genel.
CsGecis verilenGecis(const CekSenet &k, const QString &hedef, bool bagli, bool islenmis) {
    const QString tutar = crPara(k.tutar);
    if (hedef == u"odendi") {
        // Paying needs a cash or bank account, so hesapGerekli is set and csSeciliHesap may fall
        // back to the default account. The supplier's ledger was settled on issue, which is why
        // cariEtkisi stays false even for a posted record.
        CsGecis g = adim(hedef, u"Ödendi", u"Ödendi olarak işaretle", u"Ödendi olarak işaretle");
        g.hesapGerekli = true;
        g.etkiler = {
            QStringLiteral("Seçilen kasa/banka hesabından ") + tutar + QStringLiteral(" ÇIKIŞ yazılır."),
            islenmis
                ? QStringLiteral("Cari etkisi yok: tedarikçinin alacağı çek/senet verildiğinde kapanmıştı.")
            : bagli ? QStringLiteral("Cari etkisi yok (verilişte cari deftere işlenmemişti).")
                    : kCariYok};
        return g;
    }
    if (hedef == u"verildi") {
        CsGecis g = adim(hedef, u"Ödemeyi geri al", u"Ödeme geri alınsın mı?", u"Geri al");
        g.geriAlma = g.tehlike = true;
        g.etkiler = {QStringLiteral("Ödemede kasa/banka hesabından yazılan çıkış silinir."),
                     QStringLiteral("Kayıt yeniden \"Verildi\" durumuna döner.")};
        return g;
    }
    if (hedef == u"iptal") {
        CsGecis g = adim(hedef, u"İptal et", u"Çek/senet iptal edilsin mi?", u"İptal et");
        g.tehlike = true;
        // Cancelling touches the ledger only if issuing did: with cariId 7 and deftereIslendi true
        // the closed debt reopens, while with deftereIslendi false there is no entry to reverse.
        g.cariEtkisi = islenmis;
        g.etkiler = {
            QStringLiteral("Kayıt iptal edilir; kasa/banka bakiyesi değişmez."),
            islenmis ? QStringLiteral(
                           "Verilişte tedarikçinin borcunu kapatan kayıt geri alınır (borç yeniden açılır).")
            : bagli ? QStringLiteral("Verilişte cari deftere işlenmediği için cari etkisi yok.")
                    : kCariYok};
        return g;
    }
    return genel(hedef);
}

// Steps of a received cheque or note. Here the current status matters as well as the target, since
// going to "portfoyde" undoes a different thing from each status. The branches that test simdi
// must stay above the general branch for the same target, or they would never be reached.
CsGecis alinanGecis(const CekSenet &k, const QString &hedef, bool bagli, bool islenmis) {
    const QString tutar = crPara(k.tutar);
    const QString &simdi = k.durum;
    // Ledger line shared by handing over to the bank and collecting. Neither step moves the
    // customer's balance, and the three wordings say why: already closed on receipt, never posted,
    // or no linked account.
    const QString r = islenmis
                          ? QStringLiteral("Cari etkisi yok: müşterinin borcu çek alındığında kapanmıştı.")
                      : bagli ? QStringLiteral("Cari etkisi yok (alışta cari deftere işlenmemişti).")
                              : kCariYok;
    // Coming back from "tahsil" removes a cash or bank entry, unlike the plain hand-over to the
    // bank below, so it is marked as both an undo and dangerous.
    if (hedef == u"bankada" && simdi == u"tahsil") {
        CsGecis g = adim(hedef, u"Tahsilatı geri al (bankada)", u"Tahsilat geri alınsın mı?", u"Geri al");
        g.geriAlma = g.tehlike = true;
        g.etkiler = {QStringLiteral("Tahsilde kasa/banka hesabına yazılan giriş silinir."),
                     QStringLiteral("Çek yeniden \"Bankada\" görünür.")};
        return g;
    }
    if (hedef == u"bankada") {
        CsGecis g = adim(hedef, u"Bankaya tahsile ver", u"Bankaya tahsile verildi", u"Kaydet");
        // bankaHesabi offers an account without demanding one. No money moves yet, so
        // csSeciliHesap does not fill in the default account for this step.
        g.bankaHesabi = true;
        g.etkiler = {
            QStringLiteral("Kasa/banka bakiyesi değişmez; tahsil edildiğinde seçilen hesaba giriş yazılır."),
            r};
        return g;
    }
    if (hedef == u"tahsil") {
        CsGecis g = adim(hedef, u"Tahsil edildi", u"Tahsil edildi olarak işaretle", u"Tahsil edildi");
        g.hesapGerekli = true;
        g.etkiler = {
            QStringLiteral("Seçilen kasa/banka hesabına ") + tutar + QStringLiteral(" GİRİŞ yazılır."), r};
        return g;
    }
    if (hedef == u"ciro") {
        CsGecis g = adim(hedef, u"Ciro et", u"Ciro et (tedarikçiye ver)", u"Ciro et");
        // The ledger effect does not depend on islenmis, because endorsing concerns the supplier's
        // account and not the customer's. ciroCari makes csDurumGovdesi send the chosen supplier
        // and the user's posting choice.
        g.ciroCari = g.cariEtkisi = true;
        g.etkiler = {
            QStringLiteral("Kasa/banka bakiyesi değişmez; müşterinin cari hesabı etkilenmez."),
            QStringLiteral("Ciro edildiği tedarikçiyi seçerseniz o carinin borcu çek tutarı kadar kapanır.")};
        return g;
    }
    if (hedef == u"karsiliksiz") {
        CsGecis g = adim(hedef, u"Karşılıksız çıktı", u"Karşılıksız olarak işaretle", u"Karşılıksız");
        g.tehlike = true;
        // Two separate ledger entries can be affected: the customer's debt, written again if
        // receipt was posted, and the endorsee's closing, taken back if the cheque was endorsed.
        // An endorsed cheque without a linked customer therefore still counts as a ledger effect.
        g.cariEtkisi = islenmis || simdi == u"ciro";
        g.etkiler = {islenmis ? QStringLiteral("Müşteri (cari) yeniden borçlandırılır: ") + tutar +
                                    QStringLiteral(" borç kaydı yazılır.")
                     : bagli ? QStringLiteral("Alışta cari deftere işlenmediği için müşteriye borç yazılmaz.")
                             : kCariYok};
        // Added after the customer line and before the cash line, so a bounced endorsed cheque
        // shows three effects and the others two.
        if (simdi == u"ciro")
            g.etkiler.append(QStringLiteral(
                "Ciro edildiği tedarikçiye yazılan kapanış geri alınır (tedarikçi borcu yeniden açılır)."));
        g.etkiler.append(QStringLiteral("Kasa/banka bakiyesi değişmez."));
        return g;
    }
    if (hedef == u"portfoyde" && simdi == u"tahsil") {
        CsGecis g = adim(hedef, u"Tahsilatı geri al (portföye)", u"Tahsilat geri alınsın mı?", u"Geri al");
        g.geriAlma = g.tehlike = true;
        g.etkiler = {QStringLiteral("Tahsilde kasa/banka hesabına yazılan giriş silinir."),
                     QStringLiteral("Çek yeniden portföyde görünür.")};
        return g;
    }
    if (hedef == u"portfoyde" && simdi == u"ciro") {
        CsGecis g = adim(hedef, u"Ciroyu geri al", u"Ciro geri alınsın mı?", u"Geri al");
        g.geriAlma = true;
        g.etkiler = {QStringLiteral("Çek portföye döner; tedarikçiye yazılan kapanış (varsa) silinir.")};
        return g;
    }
    if (hedef == u"portfoyde" && simdi == u"karsiliksiz") {
        CsGecis g = adim(hedef, u"Portföye geri al", u"Karşılıksız kaydı geri alınsın mı?", u"Geri al");
        g.geriAlma = true;
        // Mirrors the bounce: a debit was written to the customer only if receipt had been posted,
        // so only then is there one to delete.
        g.cariEtkisi = islenmis;
        g.etkiler = {islenmis ? QStringLiteral("Karşılıksız nedeniyle müşteriye yazılan borç kaydı silinir.")
                              : QStringLiteral("Cari etkisi yok."),
                     QStringLiteral("Çek yeniden portföyde görünür.")};
        return g;
    }
    // Remaining returns to the portfolio, in the built-in table the one from "bankada". That
    // hand-over moved neither money nor ledger, so undoing it has no further effect and is not
    // marked dangerous.
    if (hedef == u"portfoyde") {
        CsGecis g = adim(hedef, u"Portföye geri al", u"Portföye geri alınsın mı?", u"Portföye al");
        g.geriAlma = true;
        g.etkiler = {QStringLiteral("Çek portföye döner; cari ve kasa/banka etkisi yok.")};
        return g;
    }
    if (hedef == u"iptal") {
        CsGecis g = adim(hedef, u"İptal et", u"Çek/senet iptal edilsin mi?", u"İptal et");
        g.tehlike = true;
        const bool karsiliksiz = simdi == u"karsiliksiz";
        // Cancelling normally takes back the collection entry that closed the customer's debt.
        // After a bounce that debt has already been written again, so cancelling leaves the ledger
        // as it is. With a posted record, "portfoyde" gives true and "karsiliksiz" gives false.
        g.cariEtkisi = islenmis && !karsiliksiz;
        g.etkiler = {QStringLiteral("Kayıt iptal edilir; kasa/banka bakiyesi değişmez.")};
        if (karsiliksiz)
            g.etkiler.append(bagli ? QStringLiteral("Karşılıksız nedeniyle müşteriye yazılan borç korunur.")
                                   : kCariYok);
        else
            g.etkiler.append(islenmis ? QStringLiteral("Alışta müşterinin borcunu kapatan tahsilat kaydı "
                                                       "geri alınır (müşteri yeniden borçlanır).")
                             : bagli ? QStringLiteral("Alışta cari deftere işlenmediği için cari etkisi yok.")
                                     : kCariYok);
        return g;
    }
    return genel(hedef);
}

} // namespace

// An unknown status is returned unchanged, so a new server code shows up as text and not as a
// blank.
QString csDurumEtiketi(const QString &durum) {
    const DurumSatiri *d = satir(durum);
    return d ? s(d->etiket) : durum;
}

std::pair<QRgb, QRgb> csDurumRenk(const QString &durum) {
    const DurumSatiri *d = satir(durum);
    return d ? std::pair{d->arka, d->on} : std::pair{gri100, gri500};
}

// The finished statuses are "tahsil", "karsiliksiz", "iptal" and "odendi". An endorsed cheque
// still counts as open, since it can bounce or come back, and an unknown code counts as not open.
bool csAcikDurum(const QString &durum) {
    return durum == u"portfoyde" || durum == u"bankada" || durum == u"ciro" || durum == u"verildi";
}

// Any direction other than "verilen" gets the list for received records, the same fallback csGecis
// uses.
QStringList csYonDurumlari(const QString &yon) {
    if (yon == u"verilen")
        return {QStringLiteral("verildi"), QStringLiteral("odendi"), QStringLiteral("iptal")};
    return {QStringLiteral("portfoyde"), QStringLiteral("bankada"),     QStringLiteral("ciro"),
            QStringLiteral("tahsil"),    QStringLiteral("karsiliksiz"), QStringLiteral("iptal")};
}

// The object form is {"alinan": {"portfoyde": ["bankada"]}}. The list form has one entry per
// status with a "gecisler" array, or one entry per step with a single "yeni". Entries of the wrong
// shape are skipped, so one bad entry does not discard the rest.
std::optional<CsGecisTablosu> csGecisTablosuOku(const Json &v) {
    // Anything but an array gives an empty list, and blank targets are dropped. The empty list is
    // still stored, meaning that the status offers no step.
    const auto hedefler = [](const Json &l) {
        QStringList h;
        if (l.is_array())
            for (const Json &x : l)
                if (const QString m = crS(x); !m.isEmpty())
                    h.append(m);
        return h;
    };
    CsGecisTablosu t;
    if (v.is_object()) {
        for (const auto &[yon, durumlar] : v.items()) {
            if (!durumlar.is_object())
                continue;
            // Creates the direction even when its object is empty. csIzinliGecisler then treats it
            // as named by the server, so an empty object switches off all built-in steps of that
            // direction.
            QMap<QString, QStringList> &y = t[QString::fromStdString(yon)];
            for (const auto &[durum, l] : durumlar.items())
                y[QString::fromStdString(durum)] = hedefler(l);
        }
    } else if (v.is_array()) {
        for (const Json &o : v) {
            if (!o.is_object())
                continue;
            const QString yon = crS(azAlan(o, "yon"));
            const QString durum = crIlk(o, {"durum", "eski", "eski_durum"});
            if (yon.isEmpty() || durum.isEmpty())
                continue;
            // Appends to what earlier entries gave, so two entries for "alinan" and "portfoyde"
            // with "yeni" set to "bankada" and "tahsil" add up to both targets in that order.
            // Repeated targets are kept.
            QStringList &h = t[yon][durum];
            if (const Json &g = azAlan(o, "gecisler"); g.is_array())
                h += hedefler(g);
            else if (const QString yeni = crS(azAlan(o, "yeni")); !yeni.isEmpty())
                h.append(yeni);
        }
    }
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

// Built on first use and kept for the life of the program, so the returned reference stays valid.
// An empty list marks a final status. A received cheque at the bank cannot be cancelled directly:
// it has to return to the portfolio or bounce first.
const CsGecisTablosu &csYerlesikGecisler() {
    static const CsGecisTablosu t{
        {QStringLiteral("alinan"),
         {{QStringLiteral("portfoyde"),
           {QStringLiteral("bankada"), QStringLiteral("ciro"), QStringLiteral("tahsil"),
            QStringLiteral("karsiliksiz"), QStringLiteral("iptal")}},
          {QStringLiteral("bankada"),
           {QStringLiteral("tahsil"), QStringLiteral("karsiliksiz"), QStringLiteral("portfoyde")}},
          {QStringLiteral("ciro"), {QStringLiteral("karsiliksiz"), QStringLiteral("portfoyde")}},
          {QStringLiteral("tahsil"), {QStringLiteral("portfoyde"), QStringLiteral("bankada")}},
          {QStringLiteral("karsiliksiz"), {QStringLiteral("portfoyde"), QStringLiteral("iptal")}},
          {QStringLiteral("iptal"), {}}}},
        {QStringLiteral("verilen"),
         {{QStringLiteral("verildi"), {QStringLiteral("odendi"), QStringLiteral("iptal")}},
          {QStringLiteral("portfoyde"), {QStringLiteral("odendi"), QStringLiteral("iptal")}},
          {QStringLiteral("odendi"), {QStringLiteral("verildi")}},
          {QStringLiteral("iptal"), {}}}}};
    return t;
}

QStringList csIzinliGecisler(const CekSenet &kayit, const std::optional<CsGecisTablosu> &tablo) {
    // The record's own list wins over everything below, even when it is present but empty, which
    // means no steps at all. Only an absent list lets the model check and the tables decide.
    if (kayit.izinliGecisler)
        return *kayit.izinliGecisler;
    if (kayit.muhasebeModeli != 2)
        return {};
    // The server's table replaces the built-in one for each direction it names, whole.
    const CsGecisTablosu &t = tablo && tablo->contains(kayit.yon) ? *tablo : csYerlesikGecisler();
    // A direction or status the table lacks yields an empty list through the default of value(),
    // so an unknown status offers no steps.
    return t.value(kayit.yon).value(kayit.durum);
}

CsGecis csGecis(const CekSenet &kayit, const QString &hedef) {
    // A posting flag without a linked account is ignored: cariId 0 with deftereIslendi true gives
    // islenmis false, so no text promises a ledger change on an account that does not exist.
    const bool bagli = kayit.cariId > 0;
    const bool islenmis = bagli && kayit.deftereIslendi;
    return kayit.yon == u"verilen" ? verilenGecis(kayit, hedef, bagli, islenmis)
                                   : alinanGecis(kayit, hedef, bagli, islenmis);
}

} // namespace tarvix
