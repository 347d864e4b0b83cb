/*
 * Turns the server's JSON for idefix returns into rows and builds the writes those rows and the
 * two windows can send, without sending anything itself. Parsed fields decide which actions a row
 * offers and what the confirmation says; each builder returns the path, body, question, time limit
 * and advice as one value. After a write with an open outcome, the reloaded list can be compared
 * with that write's path and body to see whether it took effect. The rejection and creation forms
 * pass through a check that returns the first problem as text, and their builders rely on that
 * check having come back empty.
 */
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_veri.h"

#include "app/ekranlar/ortak/api_zarf.h"
#include "app/tarvix_shared/core/api/api_hatasi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QRegularExpression>
#include <QUrl>

namespace tarvix {

namespace {

using namespace std::chrono_literals;

// Compares with the JSON value true itself, so a 1 or the text "true" reads as false.
bool dogru(const Json &j, const char *anahtar) {
    return azAlan(j, anahtar) == Json(true);
}

// Keeps "no amount" apart from an amount of zero: null and blank text give nullopt, while 0 or "0"
// gives 0.0.
std::optional<double> belkiReal(const Json &j, const char *anahtar) {
    const Json &v = azAlan(j, anahtar);
    if (v.is_null() || (!v.is_number() && azS(v).trimmed().isEmpty()))
        return std::nullopt;
    return azD(v);
}

std::string s8(const QString &s) {
    return s.toStdString();
}

// Every stock or money write of a row is one thing on the flow, so a changed write of the same
// row waits while an earlier one is open.
QString satirAnahtari(const IdfIadeSatiri &s) {
    return QStringLiteral("iade:satir:") + s.satirId;
}

// A write on idefix's return that asks first: each goes out under the same answer limit and,
// when its outcome is open, the same advice to synchronise before trying again.
IdfIadeYazimi iadeYazimi(QString yol, Json govde, QString onayBaslik, QString onayDugme, QStringList maddeler,
                         bool tehlike = false) {
    IdfIadeYazimi w;
    w.yazim.yol = std::move(yol);
    w.yazim.govde = std::move(govde);
    w.yazim.basarisizBaslik = QStringLiteral("Yapılamadı");
    w.yazim.onayBaslik = std::move(onayBaslik);
    w.yazim.onayDugme = std::move(onayDugme);
    w.yazim.maddeler = std::move(maddeler);
    w.yazim.tehlike = tehlike;
    w.yazim.alim = 140s;
    w.oneri = kIdfIadeOneri;
    return w;
}

} // namespace

IdfIadeSatiri IdfIadeSatiri::fromJson(const Json &j) {
    IdfIadeSatiri s;
    s.satirId = azS(azAlan(j, "satir_id"));
    s.durum = azS(azAlan(j, "durum"));
    s.durumEtiket = azS(azAlan(j, "durum_etiket"));
    s.baslik = azS(azAlan(j, "baslik"));
    s.barkod = azS(azAlan(j, "barkod"));
    s.gorselUrl = azS(azAlan(j, "gorsel_url"));
    // Stays optional because the approval question names the amount only when there is one.
    s.tutar = belkiReal(j, "tutar");
    s.musteriSebep = azS(azAlan(j, "musteri_sebep"));
    s.saticiSebep = azS(azAlan(j, "satici_sebep"));
    s.platformSebep = azS(azAlan(j, "platform_sebep"));
    s.musteriNot = azS(azAlan(j, "musteri_not"));
    s.redTalepNot = azS(azAlan(j, "red_talep_not"));
    s.tartismali = dogru(j, "tartismali");
    s.stokEsli = dogru(j, "stok_esli");
    s.otomatikOnayTarih = azS(azAlan(j, "otomatik_onay_tarih"));
    // Kept as text; being empty is what marks the row as not yet put back into stock, and both the
    // offered actions and the check of an open stock write read it that way.
    s.stogaEklendiAt = azS(azAlan(j, "stoga_eklendi_at"));
    return s;
}

IdfIade IdfIade::fromJson(const Json &j) {
    IdfIade i;
    i.orderNumber = azS(azAlan(j, "order_number"));
    i.claimId = azS(azAlan(j, "claim_id"));
    i.musteriAd = azS(azAlan(j, "musteri_ad"));
    i.iadeTarih = azS(azAlan(j, "iade_tarih"));
    i.kargoFirma = azS(azAlan(j, "kargo_firma"));
    i.kargoTakipNo = azS(azAlan(j, "kargo_takip_no"));
    i.kargoTakipUrl = azS(azAlan(j, "kargo_takip_url"));
    i.kargoKey = azS(azAlan(j, "kargo_key"));
    for (const Json &k : azL(azAlan(j, "kalemler")))
        i.kalemler.append(IdfIadeSatiri::fromJson(k));
    return i;
}

// Any status without its own colour, "ready" included, ends up in the neutral grey.
quint32 idfIadeDurumRengi(const QString &durum) {
    if (durum == u"in_cargo")
        return Tema::Palet::gok700;
    if (durum == u"waiting_vendor_approve")
        return Tema::Palet::amber600;
    if (durum == u"approved")
        return Tema::Palet::yesil700;
    if (durum == u"decline")
        return Tema::Palet::kirmizi600;
    if (durum == u"vendor_decline_request")
        return Tema::Palet::gri900;
    return Tema::Palet::gri500;
}

// The status alone picks the actions, except after approval: an approved row offers the stock
// action only until its stock stamp is filled, so a reload after restocking takes the button away.
// Unknown statuses, and users who may not write, get an empty list.
QList<IdfIadeEylem> idfIadeEylemleri(const IdfIadeSatiri &s, bool yazabilir) {
    if (!yazabilir)
        return {};
    if (s.durum == u"ready" || s.durum == u"in_cargo")
        return {IdfIadeEylem::teslim};
    if (s.durum == u"waiting_vendor_approve")
        return {IdfIadeEylem::onayla, IdfIadeEylem::red};
    if (s.durum == u"approved" && s.stogaEklendiAt.isEmpty())
        return {IdfIadeEylem::depo};
    return {};
}

// Joins an action prefix and the row id, so row "42" gives "ia-onay-42" and "ia-red-42", and no
// two buttons in the list share a key.
QString idfIadeEylemAnahtari(IdfIadeEylem e, const QString &satirId) {
    switch (e) {
    case IdfIadeEylem::teslim:
        return QStringLiteral("ia-teslim-") + satirId;
    case IdfIadeEylem::onayla:
        return QStringLiteral("ia-onay-") + satirId;
    case IdfIadeEylem::red:
        return QStringLiteral("ia-red-") + satirId;
    case IdfIadeEylem::depo:
        return QStringLiteral("ia-depo-") + satirId;
    }
    // The switch has no default case, so an action added to the enum but not here would end up
    // with an empty key.
    return {};
}

// Pairs of filter key and label; the empty key stands for no filter. The keys are their own
// vocabulary and not the status values the rows carry.
QList<std::pair<QString, QString>> idfIadeFiltreleri() {
    return {{QString(), QStringLiteral("Tümü")},
            {QStringLiteral("bekleyen"), QStringLiteral("Onayınızı bekleyen")},
            {QStringLiteral("kargoda"), QStringLiteral("Size geliyor")},
            {QStringLiteral("onaylanan"), QStringLiteral("Onaylanan")},
            {QStringLiteral("reddedilen"), QStringLiteral("Reddedilen")}};
}

// Answers true only when the list proves that the write took effect for every row it named. With
// "satirlar" holding "12,15", row 12 approved and row 15 still waiting, an approval counts as not
// done. Paths other than these three give false, since no row state is known here to prove them.
bool idfIadeYazimiYapildi(const QString &yol, const Json &govde, const QList<IdfIade> &iadeler) {
    const bool teslim = yol == u"/kanal-idefix/iade/teslim-alindi";
    const bool onay = yol == u"/kanal-idefix/iade/onayla";
    const bool depo = yol == u"/kanal-idefix/iade/depoya-al";
    if (!teslim && !onay && !depo)
        return false;
    // The stock write carries its single id under another field name than the two status writes,
    // whose field is split at commas.
    const QString alan = azS(azAlan(govde, depo ? "satir_id" : "satirlar"));
    const QStringList idler = alan.split(u',', Qt::SkipEmptyParts);
    // Without ids the loop below would have nothing to disprove and would end in true.
    if (idler.isEmpty())
        return false;
    for (const QString &ham : idler) {
        const QString id = ham.trimmed();
        const IdfIadeSatiri *bulunan = nullptr;
        for (const IdfIade &i : iadeler)
            for (const IdfIadeSatiri &k : i.kalemler)
                if (k.satirId == id)
                    bulunan = &k;
        // A row absent from the list, for example because it was loaded with a filter, proves
        // nothing either way.
        if (!bulunan)
            return false;
        // Receipt counts once the row has left both earlier statuses, so one that has already
        // moved on to "approved" passes too. Approval needs exactly "approved". Restocking is read
        // from its stamp, because "approved" is already the status that offers it.
        const bool gecti = teslim ? bulunan->durum != u"ready" && bulunan->durum != u"in_cargo"
                           : onay ? bulunan->durum == u"approved"
                                  : !bulunan->stogaEklendiAt.isEmpty();
        if (!gecti)
            return false;
    }
    return true;
}

IdfIadeYazimi idfTeslimYazimi(const IdfIadeSatiri &s) {
    IdfIadeYazimi w = iadeYazimi(
        QStringLiteral("/kanal-idefix/iade/teslim-alindi"), Json{{"satirlar", s8(s.satirId)}},
        QStringLiteral("İade ürünün deponuza ulaştığı idefix'e bildirilsin mi?"), QStringLiteral("Bildir"),
        {QStringLiteral("idefix'e \"teslim alındı\" bildirimi gider; bu ekrandan geri alınamaz."),
         QStringLiteral("Ardından iadeyi onaylayabilir ya da red talebi açabilirsiniz.")});
    w.yazim.stokFiyatAnahtari = satirAnahtari(s);
    return w;
}

// Marked as dangerous because it pays the customer back. When the row has no amount the sentence
// leaves the figure out instead of showing a zero.
IdfIadeYazimi idfOnaylaYazimi(const IdfIadeSatiri &s) {
    IdfIadeYazimi w = iadeYazimi(
        QStringLiteral("/kanal-idefix/iade/onayla"), Json{{"satirlar", s8(s.satirId)}},
        QStringLiteral("İade onaylansın mı?"), QStringLiteral("Onayla"),
        {s.tutar ? azPara(*s.tutar) + QStringLiteral(" müşteriye iade edilir.")
                 : QStringLiteral("Tutar müşteriye iade edilir."),
         QStringLiteral("Bu işlem geri alınamaz."),
         QStringLiteral("Ürün depoya kendiliğinden eklenmez; sağlamsa sonra \"Depoya Geri Al\" kullanın.")},
        true);
    w.yazim.stokFiyatAnahtari = satirAnahtari(s);
    return w;
}

IdfIadeYazimi idfDepoYazimi(const IdfIadeSatiri &s) {
    IdfIadeYazimi w =
        iadeYazimi(QStringLiteral("/kanal-idefix/iade/depoya-al"), Json{{"satir_id", s8(s.satirId)}},
                   QStringLiteral("1 adet depoya geri eklensin mi?"), QStringLiteral("Depoya al"),
                   {QStringLiteral("Barkod ") + s.barkod +
                    QStringLiteral(" stok kartının miktarı 1 artar; aynı iade satırı bir kez eklenebilir.")});
    w.yazim.stokFiyatAnahtari = satirAnahtari(s);
    // Replaces the shared advice, because a second attempt could raise the stock again; the user
    // is sent to the row's own mark first.
    w.oneri =
        QStringLiteral("Stok eklenmiş olabilir. Tekrar denemeyin; önce \"Yenile\" ile satırdaki \"Depoya "
                       "alındı\" yazısına bakın.");
    return w;
}

// Filled in by hand rather than through iadeYazimi, so it carries no question, bullet points or
// danger mark. Its fixed key ties it to other synchronisations and not to the writes of any row.
IdfIadeYazimi idfIadeSenkronYazimi() {
    IdfIadeYazimi w;
    w.yazim.yol = QStringLiteral("/kanal-idefix/iade/senkron");
    w.yazim.govde = Json{{"tam", "1"}};
    w.yazim.basarisizBaslik = QStringLiteral("Senkronlanamadı");
    w.yazim.stokFiyatAnahtari = QStringLiteral("iade:senkron");
    w.yazim.alim = 190s;
    w.oneri = QStringLiteral(
        "Senkron sunucuda sürüyor olabilir. Bir süre bekleyip \"Yenile\" ile sonucu kontrol edin.");
    return w;
}

// Rethrows the stored exception to learn its type. A null pointer, or anything other than an
// ApiException, falls through to the general sentence at the end.
QString idfIadeBelirsizNeden(const std::exception_ptr &hata) {
    try {
        if (hata)
            std::rethrow_exception(hata);
    } catch (const ApiException &a) {
        // The call to try again is cut out because the write may already have gone through. The
        // pattern takes the space before it and the full stop too, so "Zaman aşımı. Lütfen tekrar
        // deneyin." becomes "Zaman aşımı."
        static const QRegularExpression kTekrar(QStringLiteral("\\s*Lütfen tekrar deneyin\\.?"));
        QString m = a.message();
        return m.remove(kTekrar);
    } catch (...) {
    }
    return QStringLiteral("Sunucu yanıtı okunamadı.");
}

// Commas, spaces and line breaks all separate and empty pieces are dropped, so "a, b" followed by
// a new line and "c" gives three entries. An address containing a comma is therefore cut in two.
QStringList idfRedGorselleri(const QString &metin) {
    static const QRegularExpression kAyrac(QStringLiteral("[\\r\\n\\s,]+"));
    return metin.split(kAyrac, Qt::SkipEmptyParts);
}

bool idfRedGorselGecerli(const QString &adres) {
    static const QRegularExpression kDesen(QStringLiteral("^https://\\S+$"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The length is tested first, so the pattern never runs over an overlong text.
    if (adres.size() > kIdfRedGorselUzunluk || !kDesen.match(adres).hasMatch())
        return false;
    const QUrl url(adres, QUrl::StrictMode);
    // A user name or password in an address the marketplace fetches would hand it on.
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() && !adres.contains(u'@');
}

// Returns the message for the first problem found, or an empty string when the form may be sent.
// The explanation is measured without its outer spaces: "  abcd " counts as 4 and is refused.
QString idfRedDenetle(const IdfRedGirdisi &g) {
    if (!g.sebepId)
        return QStringLiteral("Red sebebi seçin.");
    if (g.aciklama.trimmed().size() < 5)
        return QStringLiteral("Red talebi için açıklama yazın (en az 5 karakter).");
    const QStringList gorseller = idfRedGorselleri(g.gorseller);
    // The message spells out the 10, so it has to change together with the constant.
    if (gorseller.size() > kIdfRedGorselEnFazla)
        return QStringLiteral("En fazla 10 görsel adresi eklenebilir.");
    for (const QString &a : gorseller)
        if (!a.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive))
            return QStringLiteral("Görsel adresleri https:// ile başlamalı.");
    // A second pass, so that a wrong beginning in any address is reported before the more general
    // message about the others.
    for (const QString &a : gorseller)
        if (!idfRedGorselGecerli(a))
            return QStringLiteral(
                "Görsel adresi geçersiz: kullanıcı adı ya da şifre içermemeli, en fazla 2048 "
                "karakter olmalı.");
    return {};
}

// Expects input that idfRedDenetle has accepted; the 0 for a missing reason is only a fallback.
// The image addresses go out as typed, with the outer spaces removed, and not as the split list.
IdfIadeYazimi idfRedYazimi(const IdfRedGirdisi &g) {
    return iadeYazimi(QStringLiteral("/kanal-idefix/iade/red-talebi"),
                      Json{{"satirlar", s8(g.satirId)},
                           {"sebep_id", s8(QString::number(g.sebepId.value_or(0)))},
                           {"aciklama", s8(g.aciklama.trimmed())},
                           {"gorseller", s8(g.gorseller.trimmed())}},
                      QStringLiteral("Red talebi gönderilsin mi?"), QStringLiteral("Gönder"),
                      {QStringLiteral("Talep idefix'e iletilir; bu ekrandan geri alınamaz."),
                       QStringLiteral("Red talebini idefix inceler; karar idefix'indir.")},
                      true);
}

// Accepts the id as a number or as digits in text: 12 and " 12 " both give 12. Text that is no
// whole number, or is too large for 64 bits, gives 0.
qint64 idfIadeSebepId(const Json &v) {
    if (v.is_number())
        return azI(v);
    bool ok = false;
    const qint64 n = azS(v).trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

IdfOlusturBilgi IdfOlusturBilgi::fromJson(const Json &j) {
    IdfOlusturBilgi b;
    b.acilabilir = dogru(j, "acilabilir");
    b.neden = azS(azAlan(j, "neden"));
    b.orderNumber = azS(azAlan(j, "order_number"));
    b.siparisNo = azS(azAlan(j, "siparis_no"));
    b.musteri = azS(azAlan(j, "musteri"));
    b.durum = azS(azAlan(j, "durum"));
    // The values are matched by position, and the first six are all strings, so changing the field
    // order of the item type would mix them up without an error.
    for (const Json &k : azL(azAlan(j, "kalemler")))
        b.kalemler.append({azS(azAlan(k, "id")), azS(azAlan(k, "baslik")), azS(azAlan(k, "barkod")),
                           azS(azAlan(k, "sku")), azS(azAlan(k, "ozellik")), azS(azAlan(k, "durum")),
                           azD(azAlan(k, "fiyat")), dogru(k, "iadede")});
    for (const Json &p : azL(azAlan(j, "profiller")))
        b.profiller.append({idfIadeSebepId(azAlan(p, "id")), azS(azAlan(p, "ad")), azS(azAlan(p, "firma_ad")),
                            dogru(p, "iade")});
    b.kargoProfilId = azI(azAlan(j, "kargo_profil_id"));
    return b;
}

// Empty parts are left out together with their separator, and the SKU stands in for a missing
// barcode. The id at the end tells apart two units of the same product.
QString idfOlusturKalemAlti(const IdfOlusturKalemi &k) {
    QString s = k.barkod.isEmpty() ? k.sku : k.barkod;
    s += QStringLiteral(" · ") + azPara(k.fiyat);
    for (const QString &v : {k.ozellik, k.durum})
        if (!v.isEmpty())
            s += QStringLiteral(" · ") + v;
    s += QStringLiteral(" · #") + k.id;
    if (k.iadede)
        s += QStringLiteral(" · iade talebinde");
    return s;
}

// Offers the profiles marked for returns; if none is marked it offers all of them, so the choice
// is not left empty while the order has profiles.
QList<IdfKargoProfili> idfIadeProfilleri(const IdfOlusturBilgi &b) {
    QList<IdfKargoProfili> l;
    for (const IdfKargoProfili &p : b.profiller)
        if (p.iade)
            l.append(p);
    return l.isEmpty() ? b.profiller : l;
}

QString idfProfilAdi(const IdfKargoProfili &p) {
    QString s = p.ad;
    if (!p.firmaAd.isEmpty() && p.firmaAd != p.ad)
        s += QStringLiteral(" (") + p.firmaAd + u')';
    return s + QStringLiteral(" · #") + QString::number(p.id);
}

// Preselects the order's own profile only if it is among those offered. With order profile 5
// unmarked and profile 8 marked for returns, only 8 is offered and nothing is preselected, so the
// user has to choose.
std::optional<qint64> idfOnsecilenProfil(const IdfOlusturBilgi &b) {
    for (const IdfKargoProfili &p : idfIadeProfilleri(b))
        if (p.id == b.kargoProfilId)
            return p.id;
    return std::nullopt;
}

// The customer type, or none, is the ordinary case and shows the bare name; other types are added
// in brackets.
QString idfTalepSebepAdi(const QString &ad, const QString &tip) {
    if (tip.isEmpty() || tip == u"customer")
        return ad;
    return ad + QStringLiteral(" (") + tip + u')';
}

// An item already in a return is ignored whether ticked or unticked, so it can't enter the
// selection through here.
void idfKalemIsaretle(QStringList &secili, const IdfOlusturKalemi &k, bool isaretli) {
    if (k.iadede)
        return;
    // Removing before appending keeps each id in the list once even if the same tick arrives
    // twice; ticking "1" again in "1, 2" gives "2, 1".
    secili.removeAll(k.id);
    if (isaretli)
        secili.append(k.id);
}

// Checks in order and returns the first message, empty when all is filled in. The shipment comes
// first because the items and profiles to choose from are read from it.
QString idfOlusturDenetle(const IdfOlusturGirdisi &g) {
    if (!g.bilgi || !g.bilgi->acilabilir)
        return QStringLiteral("Önce iade açılabilir bir sevkiyat getirin.");
    if (g.kalemler.isEmpty())
        return QStringLiteral("İade gelen kalemleri seçin.");
    if (!g.sebepId)
        return QStringLiteral("İade sebebi seçin.");
    if (!g.profilId)
        return QStringLiteral("Kargo profili seçin.");
    return {};
}

// Meant for input that idfOlusturDenetle has passed; the empty order number and the zeros only
// keep the body well formed otherwise. Item ids travel as one text, such as "7,9".
IdfIadeYazimi idfOlusturYazimi(const IdfOlusturGirdisi &g) {
    IdfIadeYazimi w = iadeYazimi(
        QStringLiteral("/kanal-idefix/iade/olustur"),
        Json{{"siparis_no", s8(g.bilgi ? g.bilgi->siparisNo : QString())},
             {"kalemler", s8(g.kalemler.join(u','))},
             {"sebep_id", s8(QString::number(g.sebepId.value_or(0)))},
             {"profil_id", s8(QString::number(g.profilId.value_or(0)))},
             {"not", s8(g.not_.trimmed())}},
        QStringLiteral("İade talebi açılsın mı?"), QStringLiteral("Talebi aç"),
        {QStringLiteral("Talep idefix'e iletilir; bu ekrandan geri alınamaz."),
         QStringLiteral("Ürün depoya ulaştıysa ardından İadeler sekmesinden \"Teslim Alındı\" bildirin.")},
        true);
    // Set after iadeYazimi, which has already put its general failure title there.
    w.yazim.basarisizBaslik = QStringLiteral("İade talebi açılamadı");
    w.yazim.onayMetin = QString::number(g.kalemler.size()) +
                        QStringLiteral(" kalem için idefix'te iade talebi oluşturulacak.");
    return w;
}

} // namespace tarvix
