/*
 * Checks, reads and saves the order settings of idefix and Shopier, runs Shopier's dated fetch,
 * and opens or refreshes Shopier categories. Reads go through kanalOku and writes through
 * kanalYaz; both end in member state and the degisti signal, from which a view can redraw. Each
 * write takes a request id for its exact content from a KanalKimligi and reports the outcome back
 * to it. A controller may be deleted while its coroutine waits, so a QPointer is tested after a
 * wait before members are touched again.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_ayarlari.h"

#include "app/kit/dpx_sayi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_okumasi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_yazimi.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QRegularExpression>

namespace tarvix {

namespace {

std::string ayS8(const QString &s) {
    return s.toStdString();
}

// Takes digits only, so a sign, a decimal mark or an inner space gives none. The limit of nine
// digits keeps toInt in range: 999999999 still fits an int, and a longer text is refused before
// the conversion.
std::optional<int> ayTamSayi(const QString &metin) {
    static const QRegularExpression kTam(QStringLiteral("^\\d+$"));
    const QString t = metin.trimmed();
    if (!kTam.match(t).hasMatch() || t.size() > 9)
        return std::nullopt;
    return t.toInt();
}

} // namespace

std::optional<int> idefixAralikOku(const QString &metin) {
    const std::optional<int> a = ayTamSayi(metin);
    if (!a || *a < 5 || *a > 1440)
        return std::nullopt;
    return a;
}

// The checks run in the order interval, commission, shipping, so with several bad inputs only the
// first message comes back. The variant holds a QString exactly when nothing may be sent.
std::variant<Json, QString> shopierAyarGovdesi(bool otomatik, const QString &aralik, const QString &komisyon,
                                               const QString &kargo) {
    const QString a = aralik.trimmed();
    // An empty interval stands for 10 here, while idefixAralikOku refuses an empty text because
    // ayTamSayi needs at least one digit.
    const std::optional<int> dk = ayTamSayi(a.isEmpty() ? QStringLiteral("10") : a);
    if (!dk || *dk < 5 || *dk > 1440)
        return QStringLiteral("Çekim aralığı 5-1440 dakika olmalı.");
    // A blank amount counts as 0 instead of an error; a text dpxSayiOku cannot read stays none and
    // is refused below.
    const auto oku = [](const QString &m, const DpxSayiKurali &kural) -> std::optional<double> {
        return m.trimmed().isEmpty() ? std::optional<double>(0.0) : dpxSayiOku(m, kural);
    };
    DpxSayiKurali oran = DpxSayiKurali::oran();
    oran.nokta = DpxNokta::ondalik;
    DpxSayiKurali para;
    para.nokta = DpxNokta::ondalik;
    const std::optional<double> kom = oku(komisyon, oran), tutar = oku(kargo, para);
    // Both ends are allowed: 0 and 100 pass, 100.5 does not. The shipping amount below has a lower
    // limit only.
    if (!kom || *kom < 0 || *kom > 100)
        return QStringLiteral("Komisyon oranı 0-100 arasında olmalı.");
    if (!tutar || *tutar < 0)
        return QStringLiteral("Kargo tutarı geçerli değil.");
    // The texts are written from the parsed numbers, not from what was typed: an interval of " 015
    // " goes out as "15".
    return Json{{"otomatik_siparis_cek", otomatik ? "1" : "0"},
                {"siparis_cek_aralik", ayS8(QString::number(*dk))},
                {"varsayilan_komisyon_oran", ayS8(dpxSayiMetni(*kom))},
                {"varsayilan_kargo_tutari", ayS8(dpxSayiMetni(*tutar))}};
}

// The pattern covers the whole text, so a caller must trim first, as cek does: " 2024-05-01" is
// refused, and so is "2024-5-1" for its single digits.
bool shopierTarihGecerli(const QString &metin) {
    static const QRegularExpression kTarih(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    return metin.isEmpty() || kTarih.match(metin).hasMatch();
}

QString shopierSayiMetni(double sayi) {
    return dpxSayiYaz(sayi);
}

// --- idefix -------------------------------------------------------------------------------------

IdefixAyarDenetleyici::IdefixAyarDenetleyici(HttpClient &client, QObject *ust)
    : QObject(ust), istemci_(client) {}
IdefixAyarDenetleyici::IdefixAyarDenetleyici(Kapsayici &oturum, QObject *ust)
    : IdefixAyarDenetleyici(oturum.al<HttpClient>(), ust) {}

// Needs a JSON true: the number 1 or the text "1" does not count, and before the first settings
// arrive the answer is false.
bool IdefixAyarDenetleyici::yazabilir() const {
    return ayar_ && azAlan(*ayar_, "yazabilir") == Json(true);
}

// Needs an explicit JSON false, so settings that have not been read yet are not reported as a
// missing record.
bool IdefixAyarDenetleyici::kayitYok() const {
    return ayar_ && azAlan(*ayar_, "kayit_var") == Json(false);
}

// The signal goes out even when the change is refused, so a view that already shows the new tick
// can redraw from the kept value.
void IdefixAyarDenetleyici::otomatikAyarla(bool acik) {
    if (yazabilir())
        otomatik_ = acik;
    Q_EMIT degisti();
}

// Keeps the raw text without a check or a signal; kaydet judges it, so a half-typed value such as
// "1" can stand meanwhile.
void IdefixAyarDenetleyici::aralikYaz(const QString &metin) {
    aralik_ = metin;
}

// Overwrites unsaved edits as well: both the tick and the typed interval are replaced by the
// values in ayar.
void IdefixAyarDenetleyici::doldur(const Json &ayar) {
    ayar_ = ayar;
    otomatik_ = azAlan(ayar, "otomatik_siparis_cek") == Json(true);
    aralik_ = QString::number(azI(azAlan(ayar, "siparis_cek_aralik")));
    Q_EMIT degisti();
}

// A failed read only sets hata_; the last settings, the tick and the typed interval stay as they
// were.
QCoro::Task<> IdefixAyarDenetleyici::yukle() {
    QPointer<IdefixAyarDenetleyici> ben(this);
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    // The copy lives in the coroutine's frame, so the read does not depend on the member of a
    // controller that may be deleted meanwhile.
    const KanalIstemci istemci = istemci_;
    QCoro::Task<KanalOkumasi> okuma = kanalOku(istemci, QStringLiteral("/kanal-idefix/siparis/ayar"));
    KanalOkumasi okunan = co_await std::move(okuma);
    if (!ben)
        co_return;
    if (okunan.veri)
        doldur(*okunan.veri);
    else
        hata_ = okunan.hata;
    yukleniyor_ = false;
    Q_EMIT degisti();
}

// The two refusals differ: a save already running gives none, while a bad interval gives an
// outcome with kAralikHatasi for the caller to show.
QCoro::Task<std::optional<KanalYazimSonucu>> IdefixAyarDenetleyici::kaydet() {
    if (kaydediliyor_)
        co_return std::nullopt;
    const std::optional<int> aralik = idefixAralikOku(aralik_);
    if (!aralik)
        co_return KanalYazimSonucu{KanalSonuc::hata, kAralikHatasi};
    QPointer<IdefixAyarDenetleyici> ben(this);
    // Raised before the first wait, so a second call made while the write is out is turned away at
    // the top.
    kaydediliyor_ = true;
    Q_EMIT degisti();
    // The tick is sent as the text "1" or "0", although doldur accepts only a JSON true when
    // reading it back.
    Json govde{{"otomatik_siparis_cek", otomatik_ ? "1" : "0"},
               {"siparis_cek_aralik", ayS8(QString::number(*aralik))}};
    // The id is taken from the body's text, so this must come before the body is moved into the
    // write.
    const QString id = kimlik_.al(QString::fromStdString(govde.dump()));
    Json zarf;
    QCoro::Task<KanalYazimSonucu> yazim =
        kanalYaz(istemci_,
                 {QStringLiteral("/kanal-idefix/siparis/ayar"), std::move(govde), id, std::nullopt,
                  QStringLiteral("Kaydedildi"), kanalBelirsizMetni, kOneri},
                 &zarf);
    const KanalYazimSonucu sonuc = co_await std::move(yazim);
    if (!ben)
        co_return std::nullopt;
    std::optional<Json> kaydedilen;
    // The reply is used only after a success; with other outcomes the edits stay in place for
    // another try.
    if (sonuc.sonuc == KanalSonuc::tamam)
        kaydedilen = azM(azAlan(zarf, "data"));
    kimlik_.sonuc(sonuc.sonuc);
    kaydediliyor_ = false;
    if (kaydedilen) {
        // The card shows the setting as the server stored it; a reply without it shows nothing
        // to edit until the setting has been read again.
        doldur(*kaydedilen);
        if (kaydedilen->empty()) {
            QCoro::Task<> okuma = yukle();
            co_await std::move(okuma);
            if (!ben)
                co_return std::nullopt;
        }
    }
    Q_EMIT degisti();
    co_return sonuc;
}

// --- Shopier settings ---------------------------------------------------------------------------

ShopierAyarDenetleyici::ShopierAyarDenetleyici(HttpClient &client, std::function<void()> listeyiYenile,
                                               QObject *ust)
    : QObject(ust), istemci_(client), listeyiYenile_(std::move(listeyiYenile)) {}
ShopierAyarDenetleyici::ShopierAyarDenetleyici(Kapsayici &oturum, std::function<void()> listeyiYenile,
                                               QObject *ust)
    : ShopierAyarDenetleyici(oturum.al<HttpClient>(), std::move(listeyiYenile), ust) {}

// yazabilir_ is false until a read has succeeded, so a tick made before that is dropped and the
// signal makes the view show the old one.
void ShopierAyarDenetleyici::otomatikAyarla(bool acik) {
    if (yazabilir_)
        otomatik_ = acik;
    Q_EMIT degisti();
}

// A successful read replaces the interval, commission and shipping texts, typed edits included,
// and closes an open outcome. A failed one sets hata_ and leaves everything else, belirsiz_ too.
// The two date texts are never filled from here.
QCoro::Task<> ShopierAyarDenetleyici::yukle() {
    QPointer<ShopierAyarDenetleyici> ben(this);
    hata_.reset();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    QCoro::Task<KanalOkumasi> okuma = kanalOku(istemci, QStringLiteral("/kanal-shopier/siparis/ayar"));
    KanalOkumasi okunan = co_await std::move(okuma);
    if (!ben)
        co_return;
    if (okunan.veri) {
        otomatik_ = azAlan(*okunan.veri, "otomatik_siparis_cek") == Json(true);
        aralik = QString::number(azI(azAlan(*okunan.veri, "siparis_cek_aralik")));
        komisyon = shopierSayiMetni(azD(azAlan(*okunan.veri, "varsayilan_komisyon_oran")));
        kargo = shopierSayiMetni(azD(azAlan(*okunan.veri, "varsayilan_kargo_tutari")));
        yazabilir_ = azAlan(*okunan.veri, "yazabilir") == Json(true);
        yuklendi_ = true;
        belirsiz_ = false;
    } else {
        hata_ = okunan.hata;
    }
    Q_EMIT degisti();
}

QCoro::Task<std::optional<KanalYazimSonucu>> ShopierAyarDenetleyici::kaydet() {
    // Saving and fetching exclude each other: while one runs, a call to either gives none and
    // sends nothing.
    if (kaydediliyor_ || cekiliyor_)
        co_return std::nullopt;
    const std::variant<Json, QString> govde = shopierAyarGovdesi(otomatik_, aralik, komisyon, kargo);
    // A failed check is told through formHatasi_ and the signal, since the returned none carries
    // no text.
    if (const QString *h = std::get_if<QString>(&govde)) {
        formHatasi_ = *h;
        Q_EMIT degisti();
        co_return std::nullopt;
    }
    formHatasi_.reset();
    QPointer<ShopierAyarDenetleyici> ben(this);
    kaydediliyor_ = true;
    Q_EMIT degisti();
    Json g = std::get<Json>(govde);
    const QString id = kayitKimligi_.al(QString::fromStdString(g.dump()));
    QCoro::Task<KanalYazimSonucu> yazim = kanalYaz(
        istemci_, {QStringLiteral("/kanal-shopier/siparis/ayar"), std::move(g), id, std::nullopt,
                   QStringLiteral("Kaydedildi"), kanalSabitBelirsizMetni,
                   QStringLiteral("Ayar kaydedilmiş olabilir. Yeniden denemeden önce durumu yenileyin.")});
    const KanalYazimSonucu sonuc = co_await std::move(yazim);
    if (!ben)
        co_return std::nullopt;
    kayitKimligi_.sonuc(sonuc.sonuc);
    // Stays up until yukle succeeds, because only a fresh read shows whether the setting was
    // stored.
    if (sonuc.sonuc == KanalSonuc::belirsiz)
        belirsiz_ = true;
    // The settings are read again while kaydediliyor_ is still up, so no new save or fetch can
    // start from texts this read is about to replace.
    if (sonuc.sonuc == KanalSonuc::tamam) {
        QCoro::Task<> okuma = yukle();
        co_await std::move(okuma);
        if (!ben)
            co_return std::nullopt;
    }
    kaydediliyor_ = false;
    Q_EMIT degisti();
    co_return sonuc;
}

// Fetches the orders between the two typed dates. Either date may be left blank and is then sent
// as an empty text; the order of the two is not compared here.
QCoro::Task<std::optional<KanalYazimSonucu>> ShopierAyarDenetleyici::cek() {
    if (kaydediliyor_ || cekiliyor_)
        co_return std::nullopt;
    const QString bas = baslangic.trimmed(), bit = bitis.trimmed();
    if (!shopierTarihGecerli(bas) || !shopierTarihGecerli(bit)) {
        formHatasi_ = kTarihHatasi;
        Q_EMIT degisti();
        co_return std::nullopt;
    }
    formHatasi_.reset();
    QPointer<ShopierAyarDenetleyici> ben(this);
    cekiliyor_ = true;
    Q_EMIT degisti();
    Json govde{{"baslangic", ayS8(bas)}, {"bitis", ayS8(bit)}};
    const QString id = cekimKimligi_.al(QString::fromStdString(govde.dump()));
    QCoro::Task<KanalYazimSonucu> yazim = kanalYaz(
        istemci_, {QStringLiteral("/kanal-siparis/cek?kanal=shopier"), std::move(govde), id,
                   KanalIstemci::kUzunSure, QStringLiteral("Siparişler çekildi"), kanalSabitBelirsizMetni,
                   QStringLiteral("Çekim tamamlanmış olabilir. Yeniden denemeden önce durumu yenileyin.")});
    const KanalYazimSonucu sonuc = co_await std::move(yazim);
    if (!ben)
        co_return std::nullopt;
    // The fetch has its own id holder, so a save in between does not disturb the id kept for
    // repeating an unclear fetch.
    cekimKimligi_.sonuc(sonuc.sonuc);
    if (sonuc.sonuc == KanalSonuc::belirsiz)
        belirsiz_ = true;
    // An empty callback is allowed and skipped. With an unclear outcome the list is not refreshed;
    // belirsiz_ is raised instead.
    if (sonuc.sonuc == KanalSonuc::tamam && listeyiYenile_)
        listeyiYenile_();
    cekiliyor_ = false;
    Q_EMIT degisti();
    co_return sonuc;
}

// --- Shopier categories -------------------------------------------------------------------------

ShopierKategoriDenetleyici::ShopierKategoriDenetleyici(HttpClient &client, QObject *ust)
    : QObject(ust), istemci_(client) {}
ShopierKategoriDenetleyici::ShopierKategoriDenetleyici(Kapsayici &oturum, QObject *ust)
    : ShopierKategoriDenetleyici(oturum.al<HttpClient>(), ust) {}

bool ShopierKategoriDenetleyici::eylemVar() const {
    return yazabilir_ && veri_ && azAlan(*veri_, "aktif") == Json(true) && !belirsiz_;
}

// A row counts as missing when its "shopier_id" reads as an empty text; before the first data the
// list is empty.
QList<Json> ShopierKategoriDenetleyici::eksikler() const {
    QList<Json> l;
    if (veri_)
        for (const Json &r : azL(azAlan(*veri_, "satirlar")))
            if (azS(azAlan(r, "shopier_id")).isEmpty())
                l << r;
    return l;
}

// With a row, the text names that row alone; without one, it is built from eksikler, the same list
// ac checks before opening all.
ShopierKategoriDenetleyici::Onay ShopierKategoriDenetleyici::onay(const std::optional<Json> &satir) const {
    Onay o;
    if (satir) {
        o.baslik = QStringLiteral("Shopier'de kategori açılsın mı?");
        o.maddeler << u'"' + azS(azAlan(*satir, "ad")) + u'"' +
                          QStringLiteral(
                              " Shopier dükkânınızda kategori olarak açılır; alıcılar vitrinde görür.");
        return o;
    }
    const QList<Json> e = eksikler();
    o.baslik = QString::number(e.size()) + QStringLiteral(" kategori Shopier'de açılsın mı?");
    for (qsizetype i = 0; i < e.size() && i < 10; ++i)
        o.maddeler << azS(azAlan(e[i], "ad")) + QStringLiteral(" — ") + azS(azAlan(e[i], "yol"));
    // With 12 missing rows, ten are listed and this line counts the other 2; with exactly 10 no
    // such line is added.
    if (e.size() > 10)
        o.maddeler << QStringLiteral("… ve ") + QString::number(e.size() - 10) +
                          QStringLiteral(" kategori daha");
    return o;
}

QCoro::Task<> ShopierKategoriDenetleyici::yukle() {
    QPointer<ShopierKategoriDenetleyici> ben(this);
    yukleniyor_ = true;
    hata_.reset();
    Q_EMIT degisti();
    const KanalIstemci istemci = istemci_;
    QCoro::Task<KanalOkumasi> okuma = kanalOku(istemci, QStringLiteral("/kanal-shopier/kategoriler"));
    KanalOkumasi okunan = co_await std::move(okuma);
    if (!ben)
        co_return;
    if (okunan.veri) {
        // Must be read before the next line moves the data out of okunan.
        yazabilir_ = azAlan(*okunan.veri, "yazabilir") == Json(true);
        veri_ = std::move(okunan.veri);
        belirsiz_ = false;
    } else {
        hata_ = okunan.hata;
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

QCoro::Task<std::optional<ShopierKategoriDenetleyici::Sonuc>>
ShopierKategoriDenetleyici::ac(std::optional<Json> satir) {
    // mesgul_ doubles as the lock: a non-empty text means a write is running. Opening all is also
    // dropped when no row is missing, whereas a given row is not checked against that list.
    if (!mesgul_.isEmpty() || (!satir && eksikler().isEmpty()))
        co_return std::nullopt;
    // One row is sent by its "zelpa_id"; opening all sends an empty object and names no
    // categories.
    const Json govde = satir ? Json{{"zelpa_id", azI(azAlan(*satir, "zelpa_id"))}} : Json::object();
    const QString isaret = satir ? azS(azAlan(*satir, "zelpa_id")) : QStringLiteral("hepsi");
    QCoro::Task<std::optional<Sonuc>> t =
        yaz(QStringLiteral("/kanal-shopier/kategori/olustur"), govde, isaret, {});
    co_return co_await std::move(t);
}

QCoro::Task<std::optional<ShopierKategoriDenetleyici::Sonuc>> ShopierKategoriDenetleyici::yenile() {
    if (!mesgul_.isEmpty())
        co_return std::nullopt;
    QCoro::Task<std::optional<Sonuc>> t =
        yaz(QStringLiteral("/kanal-shopier/kategori/senkron"), Json::object(), QStringLiteral("yenile"),
            QStringLiteral("Shopier kategorileri alındı"));
    co_return co_await std::move(t);
}

// The shared path of ac and yenile, which test mesgul_ first. isaret must not be empty, since an
// empty mesgul_ means idle. bos is the success text handed to kanalYaz; ac passes none.
QCoro::Task<std::optional<ShopierKategoriDenetleyici::Sonuc>>
ShopierKategoriDenetleyici::yaz(QString yol, Json govde, QString isaret, QString bos) {
    QPointer<ShopierKategoriDenetleyici> ben(this);
    mesgul_ = isaret;
    Q_EMIT degisti();
    // The path is part of the id's input because opening all and refreshing both send {}: without
    // it, a refresh after an unclear opening would reuse that opening's id. It has to run before
    // yol and govde are moved.
    const QString id = kimlik_.al(yol + QString::fromStdString(govde.dump()));
    Json zarf;
    QCoro::Task<KanalYazimSonucu> yazim =
        kanalYaz(istemci_,
                 {std::move(yol), std::move(govde), id, KanalIstemci::kUzunSure, bos, kanalSabitBelirsizMetni,
                  kBelirsiz},
                 &zarf);
    const KanalYazimSonucu yazildi = co_await std::move(yazim);
    if (!ben)
        co_return std::nullopt;
    Sonuc sonuc{yazildi.sonuc, yazildi.metin, {}};
    std::optional<Json> yeni;
    if (yazildi.sonuc == KanalSonuc::tamam) {
        const Json veri = azM(azAlan(zarf, "data"));
        // The reply can bring the new category data itself, which then replaces veri_ without
        // another read; an empty one leaves the shown data alone.
        if (const Json v = azM(azAlan(veri, "veri")); !v.empty())
            yeni = v;
        // A write that succeeded as a whole can still carry errors, which are passed on beside the
        // outcome.
        if (const Json &h = azAlan(veri, "hatalar"); h.is_array())
            for (const Json &e : h)
                sonuc.hatalar << azS(e);
    }
    kimlik_.sonuc(sonuc.sonuc);
    if (yeni) {
        yazabilir_ = azAlan(*yeni, "yazabilir") == Json(true);
        veri_ = std::move(yeni);
    }
    // Only a successful yukle lowers this again; new data from a later write does not, so eylemVar
    // stays false until then.
    if (sonuc.sonuc == KanalSonuc::belirsiz)
        belirsiz_ = true;
    // Cleared before the signal, so a listener already sees the controller as idle.
    mesgul_.clear();
    Q_EMIT degisti();
    co_return sonuc;
}

} // namespace tarvix
