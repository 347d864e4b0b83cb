/*
 * Turns the server's shipping rules into editable fields, works out what has changed since they
 * were read, and saves only that. doldur fills the fields and then takes formHal as the snapshot,
 * and farklar later compares a fresh formHal with it to get both the change count and the save
 * body. The controller runs the network steps around this form: it checks, may ask, sends, and
 * fills the form again from the answer. If the answer leaves the result uncertain, it reads the
 * rules back and moves just the snapshot. After a wait, the controller's coroutines test a
 * QPointer before touching members, because the controller may be gone by then.
 */
#include "app/ekranlar/kargo/kargo_yonetim_kurallar.h"

#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/kit/dpx_sayi.h"

#include <QRegularExpression>

#include <cmath>

namespace tarvix {

namespace {

// Flags travel as the texts "1" and "0", not as JSON booleans; kapatiyor compares against these
// same texts, so both must change together.
const char *bir(bool b) {
    return b ? "1" : "0";
}

// A blank setting takes the table's first key, so the table must not be empty. A key the table
// lacks is returned as it is, which lets an unfamiliar value survive a load and save.
QString secim(const Json &v, const QList<std::pair<QString, QString>> &tablo) {
    const QString s = azS(v);
    return s.isEmpty() ? tablo.first().first : s;
}

// The fee or threshold as the save body carries it: blank 0.0, a number by the kit's one reader
// (the point before one or two digits the decimal point, as this card has always read it), or null
// when the text does not read.
Json tutar(const QString &alan) {
    // Blank and unreadable must stay apart: blank is the amount 0.0, while null is the mark
    // kayitHatasi looks for to stop the save.
    if (alan.trimmed().isEmpty())
        return 0.0;
    DpxSayiKurali kural;
    kural.nokta = DpxNokta::ondalik;
    const std::optional<double> d = dpxSayiOku(alan, kural);
    return d ? Json(*d) : Json();
}

} // namespace

// The first entry doubles as the default secim picks for a blank setting, so moving it changes
// what such a store shows. The default enters the snapshot too, so it does not count as an edit by
// itself. The list is built on the first call and the returned reference stays valid afterwards.
const QList<std::pair<QString, QString>> &kgStiller() {
    static const QList<std::pair<QString, QString>> l{
        {QStringLiteral("button-black-white"), QStringLiteral("Siyah / beyaz")},
        {QStringLiteral("button-white-black"), QStringLiteral("Beyaz / siyah")},
        {QStringLiteral("button-black"), QStringLiteral("Siyah")},
        {QStringLiteral("button-black-out"), QStringLiteral("Siyah (çerçeve)")},
        {QStringLiteral("button-white"), QStringLiteral("Beyaz")},
        {QStringLiteral("button-white-out"), QStringLiteral("Beyaz (çerçeve)")},
        {QStringLiteral("button-gold"), QStringLiteral("Altın")},
        {QStringLiteral("button-gold-out"), QStringLiteral("Altın (çerçeve)")},
        {QStringLiteral("button-red"), QStringLiteral("Kırmızı")},
        {QStringLiteral("button-red-out"), QStringLiteral("Kırmızı (çerçeve)")},
        {QStringLiteral("button-blue"), QStringLiteral("Mavi")},
        {QStringLiteral("button-blue-out"), QStringLiteral("Mavi (çerçeve)")},
        {QStringLiteral("button-yellow"), QStringLiteral("Sarı")},
        {QStringLiteral("button-yellow-out"), QStringLiteral("Sarı (çerçeve)")},
        {QStringLiteral("button-green"), QStringLiteral("Yeşil")},
        {QStringLiteral("button-green-out"), QStringLiteral("Yeşil (çerçeve)")},
        {QStringLiteral("button-grey"), QStringLiteral("Gri")},
        {QStringLiteral("button-grey-out"), QStringLiteral("Gri (çerçeve)")},
        {QStringLiteral("button-orange"), QStringLiteral("Turuncu")},
        {QStringLiteral("button-orange-out"), QStringLiteral("Turuncu (çerçeve)")},
        {QStringLiteral("button-pink"), QStringLiteral("Pembe")}};
    return l;
}

const QList<std::pair<QString, QString>> &kgBoyutlar() {
    static const QList<std::pair<QString, QString>> l{
        {QStringLiteral("button-1x"), QStringLiteral("Boyut 1 — en küçük")},
        {QStringLiteral("button-2x"), QStringLiteral("Boyut 2")},
        {QStringLiteral("button-3x"), QStringLiteral("Boyut 3")},
        {QStringLiteral("button-4x"), QStringLiteral("Boyut 4")},
        {QStringLiteral("button-5x"), QStringLiteral("Boyut 5 — en büyük")}};
    return l;
}

// Zero gives an empty field, and tutar reads an empty field back as 0.0, so the two agree in both
// directions. NaN and infinity also give an empty field.
QString kgGiris(double x) {
    if (x == 0 || !std::isfinite(x))
        return {};
    // Whole numbers below 1e15 go through qint64, which prints every digit and keeps the cast in
    // range. Others get at most 15 significant digits, which hides binary noise: 0.1 + 0.2 shows
    // as "0,3".
    QString s =
        x == std::floor(x) && std::abs(x) < 1e15 ? QString::number(qint64(x)) : QString::number(x, 'g', 15);
    return s.replace(u'.', u',');
}

// Comparing with true accepts a JSON boolean only; a number 1 or a text "1" counts as not
// connected. The flags read in doldur follow the same rule.
bool KgKurallarFormu::bagli() const {
    return veri_ && azAlan(*veri_, "bagli") == true;
}
bool KgKurallarFormu::desiSistemi() const {
    return veri_ && azAlan(*veri_, "desi_sistemi") == true;
}
bool KgKurallarFormu::kuralVar() const {
    return veri_ && azAlan(*veri_, "kural").is_object();
}
bool KgKurallarFormu::gosterimVar() const {
    return veri_ && azAlan(*veri_, "gosterim").is_object();
}
bool KgKurallarFormu::firmalarVar() const {
    return veri_ && azAlan(*veri_, "firmalar").is_array();
}
QString KgKurallarFormu::blokHatasi(const char *blok) const {
    return veri_ ? azS(azAlan(azM(azAlan(*veri_, "hatalar")), blok)) : QString();
}

// Each block is read only if the server sent it as an object; otherwise its fields keep the values
// they had. The company list, in contrast, is emptied every time.
void KgKurallarFormu::doldur(const Json &veri) {
    veri_ = azM(veri);
    const Json &kural = azAlan(*veri_, "kural");
    if (kural.is_object()) {
        sistem = azAlan(kural, "kargo_sistemi") == true;
        sabit = azAlan(kural, "kargo_sabit") == true;
        urunDetay = azAlan(kural, "kargo_limit_urundetay") == true;
        ucret = kgGiris(azD(azAlan(kural, "kargo_sabit_ucret")));
        limit = kgGiris(azD(azAlan(kural, "kargo_limit")));
        // The switch has no key of its own in the data: a threshold above zero means on. 750 gives
        // a ticked box with "750" in the field, 0 an unticked box and an empty field.
        limitAcik = azD(azAlan(kural, "kargo_limit")) > 0;
    }
    const Json &g = azAlan(*veri_, "gosterim");
    if (g.is_object()) {
        sepet = azAlan(g, "kargo_limit_sepet") == true;
        sayac = azAlan(g, "kargo_limit_sepet_sayac") == true;
        sepetRenk = secim(azAlan(g, "kargo_limit_sepet_button"), kgStiller());
        sepetBoyut = secim(azAlan(g, "kargo_limit_sepet_button_size"), kgBoyutlar());
        sayacRenk = secim(azAlan(g, "kargo_limit_sepet_sayac_button"), kgStiller());
    }
    firmalar.clear();
    const Json &l = azAlan(*veri_, "firmalar");
    if (l.is_array())
        for (const Json &f : azL(l))
            firmalar << KgFirma{.id = azI(azAlan(f, "id")),
                                .baslik = azS(azAlan(f, "baslik")),
                                .durum = azAlan(f, "durum") == true,
                                .takip = azS(azAlan(f, "takip_url"))};
    // Must come last. The snapshot is built from the filled fields, not from the raw data, so
    // defaults and rounding made while filling are on both sides of the comparison and do not
    // appear as edits.
    anlik_ = formHal();
}

// Works by copying the whole form, letting doldur replace data and snapshot, then putting the
// edited fields back. A new editable field must be added to this list, or a lost answer would
// overwrite it. Example: the fee was edited from 50 to 60; if the server now holds 60 the
// difference is gone, if it still holds 50 it remains.
void KgKurallarFormu::tabanAl(const Json &veri) {
    const KgKurallarFormu duzenlenen = *this;
    doldur(veri);
    sistem = duzenlenen.sistem;
    sabit = duzenlenen.sabit;
    limitAcik = duzenlenen.limitAcik;
    urunDetay = duzenlenen.urunDetay;
    sepet = duzenlenen.sepet;
    sayac = duzenlenen.sayac;
    sepetRenk = duzenlenen.sepetRenk;
    sepetBoyut = duzenlenen.sepetBoyut;
    sayacRenk = duzenlenen.sayacRenk;
    ucret = duzenlenen.ucret;
    limit = duzenlenen.limit;
    firmalar = duzenlenen.firmalar;
}

// The one form in which states are compared and sent. A block the server did not send is left out,
// so it can neither count as changed nor be saved. With the threshold off, 0 goes out whatever
// text is still in the limit field. Tracking addresses are trimmed here, so an added trailing
// blank is no edit.
Json KgKurallarFormu::formHal() const {
    Json h = Json::object();
    if (kuralVar())
        h["kural"] = Json{{"kargo_sistemi", bir(sistem)},
                          {"kargo_sabit", bir(sabit)},
                          {"kargo_sabit_ucret", tutar(ucret)},
                          {"kargo_limit", limitAcik ? tutar(limit) : Json(0)},
                          {"kargo_limit_urundetay", bir(urunDetay)}};
    if (gosterimVar())
        h["gosterim"] = Json{{"kargo_limit_sepet", bir(sepet)},
                             {"kargo_limit_sepet_button", sepetRenk.toStdString()},
                             {"kargo_limit_sepet_button_size", sepetBoyut.toStdString()},
                             {"kargo_limit_sepet_sayac", bir(sayac)},
                             {"kargo_limit_sepet_sayac_button", sayacRenk.toStdString()}};
    Json f = Json::object();
    for (const KgFirma &x : firmalar)
        f[std::to_string(x.id)] =
            Json{{"durum", bir(x.durum)}, {"takip_url", x.takip.trimmed().toStdString()}};
    h["firmalar"] = f;
    return h;
}

// The three blocks differ in grain. The rules go out whole and count as one however many of their
// fields changed; the display settings send just the changed keys and also count as one; each
// changed company counts by itself and carries both its fields. A new fee, a new threshold and two
// edited companies make a count of 3.
KgFarklar KgKurallarFormu::farklar() const {
    KgFarklar f;
    if (!veri_)
        return f;
    const Json su = formHal();
    // Comparing the dumped text keeps 0 and 0.0 apart, which the JSON equality would treat as
    // equal. Ticking the threshold with an empty field turns 0 into 0.0, so it counts as an edit
    // and reaches the check in kayitHatasi.
    if (su.contains("kural") && su["kural"].dump() != azAlan(anlik_, "kural").dump()) {
        f.govde["kural"] = su["kural"];
        ++f.sayi;
    }
    if (su.contains("gosterim")) {
        const Json &eski = azAlan(anlik_, "gosterim");
        Json d = Json::object();
        for (const auto &[k, v] : su["gosterim"].items())
            if (azAlan(eski, k) != v)
                d[k] = v;
        if (!d.empty()) {
            f.govde["gosterim"] = d;
            ++f.sayi;
        }
    }
    Json liste = Json::array();
    const Json &eskiF = azAlan(anlik_, "firmalar");
    for (const auto &[id, v] : su["firmalar"].items()) {
        const Json &eski = azAlan(eskiF, id);
        // A company absent from the snapshot counts as changed. That can happen after tabanAl,
        // when the form keeps a company the server's new list no longer has.
        if (eski.is_null() || eski.dump() != v.dump()) {
            liste.push_back(
                Json{{"id", std::stoll(id)}, {"durum", v["durum"]}, {"takip_url", v["takip_url"]}});
            ++f.sayi;
        }
    }
    if (!liste.empty())
        f.govde["firmalar"] = liste;
    return f;
}

// Looks just at what is about to be sent. As the rules block goes out whole, an unreadable fee
// stops the save even when another rule was the one edited.
std::optional<KgKayitHatasi> KgKurallarFormu::kayitHatasi(const KgFarklar &f) const {
    if (f.govde.contains("kural")) {
        const Json &k = f.govde["kural"];
        if (k["kargo_sabit_ucret"].is_null())
            return KgKayitHatasi{QStringLiteral("Geçersiz ücret"),
                                 QStringLiteral("Sabit kargo ücretini sayı olarak girin (örn. 79,90).")};
        const Json &l = k["kargo_limit"];
        // The null test has to come first, since get<double> throws on null. A threshold that is
        // switched on must be above zero; switched off it is sent as 0 and passes.
        if (l.is_null() || (limitAcik && !(l.get<double>() > 0)))
            return KgKayitHatasi{QStringLiteral("Geçersiz tutar"),
                                 QStringLiteral("Ücretsiz kargo için sepet tutarını girin (örn. 750).")};
    }
    static const QRegularExpression adres(QStringLiteral("^https?://[^\\s/?#]+"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (f.govde.contains("firmalar"))
        for (const Json &x : f.govde["firmalar"]) {
            const QString t = azS(x["takip_url"]);
            if (!t.isEmpty() && !adres.match(t).hasMatch())
                return KgKayitHatasi{QStringLiteral("Geçersiz takip adresi"),
                                     QStringLiteral("Takip adresi http:// ya da https:// ile başlamalı.")};
        }
    return std::nullopt;
}

// True just for the step from on to off. A store whose charges were already off in the snapshot is
// not asked again when another rule changes.
bool KgKurallarFormu::kapatiyor(const KgFarklar &f) const {
    return f.govde.contains("kural") && azS(f.govde["kural"]["kargo_sistemi"]) == u"0" &&
           azS(azAlan(azAlan(anlik_, "kural"), "kargo_sistemi")) == u"1";
}

QString KgKurallarFormu::kapatmaMetni() const {
    return QStringLiteral("Sepette kargo ücreti alınmayacak") +
           (desiSistemi() ? QStringLiteral("; desi tablosu da uygulanmaz.") : QStringLiteral("."));
}

} // namespace tarvix

#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/modul_hatasi.h"

#include <QPointer>

namespace tarvix {

// The client is kept by reference and must outlive the controller. Of the callbacks, kaydedildi
// may be empty; hata, bildirim and onay are called without a test, so they must be set.
KgKurallarDenetleyici::KgKurallarDenetleyici(AzIstemci &istemci, Sorular sorular, QObject *ust)
    : QObject(ust), istemci_(istemci), sorular_(std::move(sorular)) {}

QString KgKurallarDenetleyici::degisiklikMetni() const {
    const int n = form_.farklar().sayi;
    return n == 0 ? QStringLiteral("Değişiklik yok") : QStringLiteral("%1 değişiklik kaydedilmedi").arg(n);
}

// Hands a failure back as a value, so callers can first test whether the controller still exists
// and then decide what to do. After the wait it uses its own locals only.
QCoro::Task<std::pair<Json, std::exception_ptr>> KgKurallarDenetleyici::kurallariOku() {
    std::exception_ptr hata;
    Json veri;
    try {
        QString yol = QStringLiteral("/kargo-yonetim/kurallar");
        veri = co_await istemci_.get(std::move(yol));
    } catch (...) {
        hata = std::current_exception();
    }
    co_return std::pair<Json, std::exception_ptr>(std::move(veri), hata);
}

void KgKurallarDenetleyici::kaydedildiBildir() {
    sorular_.bildirim(QStringLiteral("Kargo kuralları siteye kaydedildi"));
    if (sorular_.kaydedildi)
        sorular_.kaydedildi();
}

// The old error is cleared and signalled before the read, so a view drops it while waiting. A
// failed read leaves the form untouched; a successful one replaces all fields, unsaved edits
// included.
QCoro::Task<> KgKurallarDenetleyici::yukle() {
    QPointer<KgKurallarDenetleyici> ben(this);
    yuklemeHatasi_.clear();
    Q_EMIT degisti();
    QCoro::Task<std::pair<Json, std::exception_ptr>> okuma = kurallariOku();
    const std::pair<Json, std::exception_ptr> okunan = co_await std::move(okuma);
    const Json &veri = okunan.first;
    const std::exception_ptr &hata = okunan.second;
    if (!ben)
        co_return;
    if (hata)
        yuklemeHatasi_ = kyHataMetni(hata);
    else
        form_.doldur(veri);
    Q_EMIT degisti();
}

QCoro::Task<> KgKurallarDenetleyici::kaydet() {
    if (kaydediliyor_ || !form_.dolu())
        co_return;
    // Taken once: the checks, the question and the body all work on this same set of differences.
    KgFarklar f = form_.farklar();
    if (f.sayi == 0)
        co_return;
    if (const auto h = form_.kayitHatasi(f)) {
        sorular_.hata(h->baslik, h->mesaj);
        co_return;
    }
    QPointer<KgKurallarDenetleyici> ben(this);
    if (form_.kapatiyor(f)) {
        QString baslik = QStringLiteral("Sitede kargo ücreti kapatılsın mı?");
        QString dugme = QStringLiteral("Kapat ve kaydet");
        QString metin = form_.kapatmaMetni();
        const bool evet = co_await sorular_.onay(std::move(baslik), std::move(dugme), std::move(metin), true);
        if (!ben || !evet)
            co_return;
    }
    // Set after the last way out without sending. From here a second kaydet returns at once, and
    // the signal lets the view lock its buttons.
    kaydediliyor_ = true;
    Q_EMIT degisti();
    QCoro::Task<KyYanit> gonderim =
        kyGonder(istemci_, QStringLiteral("/kargo-yonetim/kurallar-kaydet"), std::move(f.govde), u"kk-");
    KyYanit yanit = co_await gonderim;
    std::exception_ptr hata = yanit.hata;
    Json zarf = std::move(yanit.zarf);
    if (!ben)
        co_return;
    // The flag stays set while sonucuOku reads the rules back, and that method clears it. Nothing
    // here may touch a member after that wait, as the controller can be deleted during it.
    if (hata && belirsiz(hata)) {
        co_await sonucuOku(hata);
        co_return;
    }
    kaydediliyor_ = false;
    if (hata) {
        Q_EMIT degisti();
        sorular_.hata(QStringLiteral("Kaydedilemedi"), kyHataMetni(hata));
        co_return;
    }
    // The answer's data becomes fields and snapshot together, so the count falls to zero and the
    // fields show what the server returned.
    form_.doldur(azM(azAlan(zarf, "data")));
    Q_EMIT degisti();
    kaydedildiBildir();
}

// An exception_ptr shows its type only when thrown again, hence the rethrow. The pointer must not
// be null; kaydet tests that first. Any type other than ModulHatasi counts as a definite failure.
bool KgKurallarDenetleyici::belirsiz(const std::exception_ptr &hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const ModulHatasi &e) {
        return e.belirsiz();
    } catch (...) {
    }
    return false;
}

// The save may have been carried out: the rules are read back, and the edits the server now
// holds leave the count; what it lacks stays an edit to save again.
QCoro::Task<> KgKurallarDenetleyici::sonucuOku(std::exception_ptr yazmaHatasi) {
    QPointer<KgKurallarDenetleyici> ben(this);
    QCoro::Task<std::pair<Json, std::exception_ptr>> okuma = kurallariOku();
    const std::pair<Json, std::exception_ptr> okunan = co_await std::move(okuma);
    const Json &veri = okunan.first;
    const std::exception_ptr &hata = okunan.second;
    if (!ben)
        co_return;
    kaydediliyor_ = false;
    // With the read failed as well, the outcome stays open: the message shown is that of the
    // write, and fields and snapshot stay as they were, so the edits still count.
    if (hata) {
        Q_EMIT degisti();
        sorular_.hata(QStringLiteral("Sonuç bilinmiyor"), kyHataMetni(yazmaHatasi));
        co_return;
    }
    form_.tabanAl(veri);
    Q_EMIT degisti();
    if (form_.farklar().sayi > 0) {
        sorular_.hata(QStringLiteral("Kaydedilmedi"),
                      QStringLiteral("Sunucudan yanıt alınamadı; kurallar yeniden okundu ve "
                                     "değişiklikleriniz sitede yok. Yeniden kaydedebilirsiniz."));
        co_return;
    }
    kaydedildiBildir();
}

void KgKurallarDenetleyici::vazgec() {
    if (!form_.dolu())
        return;
    // A copy, because form_.veri() refers to the very data that doldur replaces. No request is
    // made: the fields return to the last data received.
    const Json veri = form_.veri();
    form_.doldur(veri);
    Q_EMIT degisti();
}

} // namespace tarvix
