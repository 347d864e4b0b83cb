/*
 * Holds the wizard's input and turns it into one create request. Choosing a customer clears what
 * belonged to the previous one and loads its contacts, addresses and types; olustur() then builds
 * the body and passes it to the write flow. While the flow is sending or its outcome is uncertain,
 * the setters ignore their input, so the fields keep matching the body that was sent. Changes to
 * the customer, choices, load or create are announced by degisti, which the window answers by
 * reading the state again; title and note edits are stored silently.
 */
#include "app/ekranlar/teklif/sihirbaz/teklif_sihirbaz_denetleyici.h"

#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_anahtar_defteri.h"
#include "app/ekranlar/teklif/tkl_okuyucular.h"
#include "app/ekranlar/teklif/tkl_yardim.h"

#include <QPointer>

namespace tarvix {

namespace {

// Takes the body and key by value, so they live in the coroutine for the whole request.
QCoro::Task<TeklifYeniBelge> gonder(TeklifIstemci *istemci, Json govde, QString anahtar) {
    co_return co_await istemci->olustur(std::move(govde), std::move(anahtar));
}

} // namespace

TeklifSihirbazDenetleyici::TeklifSihirbazDenetleyici(Kapsayici &oturum, qint64 cariId, QObject *ust)
    : QObject(ust), oturum_(oturum), niyetKoku_(QStringLiteral("sihirbaz:") + tklAnahtarUret()),
      akis_(new TklSihirbazAkisi({}, {}, YazmaAkisiAyari{.otomatikTekrar = 0}, this)) {
    // Only the id is known here, so the name is a placeholder such as "Cari #12" until
    // veriyiUygula() finds the real one. The data is not loaded here: the owner calls veriGetir().
    if (cariId >= 1)
        cari_ = TeklifCariAdayi{cariId, QStringLiteral("Cari #%1").arg(cariId)};
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &TeklifSihirbazDenetleyici::degisti);
}

TeklifSihirbazDenetleyici::~TeklifSihirbazDenetleyici() = default;

QString TeklifSihirbazDenetleyici::niyet() const {
    return niyetKoku_ + u':' + QString::number(cari_ ? cari_->cariId : 0);
}

bool TeklifSihirbazDenetleyici::olusturuluyor() const {
    return akis_->asama() == YazmaAsamasi::gonderiliyor;
}

bool TeklifSihirbazDenetleyici::belirsiz() const {
    return akis_->asama() == YazmaAsamasi::belirsiz;
}

bool TeklifSihirbazDenetleyici::olusturabilir() const {
    return tklIzinler(oturum_).olustur;
}

QList<std::pair<QString, QString>> TeklifSihirbazDenetleyici::belgeTurleri() const {
    if (veri_ && !veri_->belgeTurleri.isEmpty())
        return veri_->belgeTurleri;
    QList<std::pair<QString, QString>> l;
    for (const char *k : {"urun_teklifi", "hizmet_teklifi", "karma_teklif", "proje_teklifi"})
        l.append({QString::fromLatin1(k), tklBelgeTuruEtiketi(QString::fromLatin1(k))});
    return l;
}

Json TeklifSihirbazDenetleyici::govde() const {
    Json g{{"cari_id", cari_ ? cari_->cariId : 0}};
    // A contact or address that is not chosen is left out of the body, not sent as 0.
    if (kisiId_ >= 1)
        g["cari_kisi_id"] = kisiId_;
    if (adresId_ >= 1)
        g["cari_adres_id"] = adresId_;
    g["belge_turu"] = belgeTuru_.toStdString();
    g["teklif_baslik"] = baslik_.trimmed().toStdString();
    g["ic_not"] = icNot_.trimmed().toStdString();
    return g;
}

void TeklifSihirbazDenetleyici::cariSec(const TeklifCariAdayi &aday) {
    if (belirsiz() || olusturuluyor())
        return;
    cari_ = aday;
    cariMetni_ = aday.ad;
    veri_.reset();
    veriHatasi_ = nullptr;
    // The chosen contact and address ids belong to the previous customer and must not go into a
    // body for the new one.
    kisiId_ = 0;
    adresId_ = 0;
    hata_.reset();
    akis_->sifirla();
    Q_EMIT degisti();
    veriGetir();
}

void TeklifSihirbazDenetleyici::cariMetniDegisti(const QString &metin) {
    if (belirsiz() || olusturuluyor())
        return;
    cariMetni_ = metin;
    // Text that no longer equals the chosen name drops the customer and its data: the name in the
    // box and the customer sent may not differ.
    if (cari_ && metin != cari_->ad) {
        cari_.reset();
        veri_.reset();
        Q_EMIT degisti();
    }
}

void TeklifSihirbazDenetleyici::kisiSec(qint64 id) {
    if (belirsiz() || olusturuluyor())
        return;
    // Choosing the selected contact again clears the choice; adresSec() works the same way.
    kisiId_ = id == kisiId_ ? 0 : id;
    Q_EMIT degisti();
}

void TeklifSihirbazDenetleyici::adresSec(qint64 id) {
    if (belirsiz() || olusturuluyor())
        return;
    adresId_ = id == adresId_ ? 0 : id;
    Q_EMIT degisti();
}

void TeklifSihirbazDenetleyici::turSec(const QString &kod) {
    if (belirsiz() || olusturuluyor())
        return;
    belgeTuru_ = kod.isEmpty() ? QStringLiteral("urun_teklifi") : kod;
    Q_EMIT degisti();
}

void TeklifSihirbazDenetleyici::baslikAyarla(const QString &metin) {
    if (!belirsiz() && !olusturuluyor())
        baslik_ = metin;
}

void TeklifSihirbazDenetleyici::icNotAyarla(const QString &metin) {
    if (!belirsiz() && !olusturuluyor())
        icNot_ = metin;
}

void TeklifSihirbazDenetleyici::veriyiUygula(const TeklifSihirbazVerisi &v) {
    veri_ = v;
    // Only the placeholder name is replaced; a name that came with the user's choice stays.
    if (!v.cariAd.isEmpty() && cari_ && cari_->ad.startsWith(QStringLiteral("Cari #"))) {
        cari_->ad = v.cariAd;
        cariMetni_ = v.cariAd;
    }
    // A sole contact or address is chosen in advance; with none or several the user decides.
    kisiId_ = v.kisiler.size() == 1 ? v.kisiler.first().id : 0;
    adresId_ = v.adresler.size() == 1 ? v.adresler.first().id : 0;
    bool var = false;
    for (const auto &[kod, etiket] : v.belgeTurleri)
        var = var || kod == belgeTuru_;
    // The chosen type is kept when the customer's list has it, otherwise the list's first one
    // takes its place; an empty list changes nothing.
    if (!var && !v.belgeTurleri.isEmpty())
        belgeTuru_ = v.belgeTurleri.first().first;
}

QCoro::Task<> TeklifSihirbazDenetleyici::veriGetir() {
    if (!cari_)
        co_return;
    QPointer<TeklifSihirbazDenetleyici> ben(this);
    // The id is remembered because the user may choose another customer during the wait; answer
    // and failure alike are compared with it.
    const qint64 id = cari_->cariId;
    yukleniyor_ = true;
    veriHatasi_ = nullptr;
    Q_EMIT degisti();
    try {
        const TeklifSihirbazVerisi v = co_await teklifIstemciProvider(oturum_).sihirbaz(id);
        if (!ben)
            co_return;
        // An answer for a customer no longer chosen is dropped.
        if (cari_ && cari_->cariId == id)
            veriyiUygula(v);
    } catch (...) {
        if (!ben)
            co_return;
        if (cari_ && cari_->cariId == id)
            veriHatasi_ = std::current_exception();
    }
    yukleniyor_ = false;
    Q_EMIT degisti();
}

QCoro::Task<std::optional<TeklifYeniBelge>> TeklifSihirbazDenetleyici::olustur() {
    // A second click or shortcut during sending makes no second write.
    if (olusturuluyor())
        co_return std::nullopt;
    if (!cari_) {
        hata_ = TeklifHata(kCariYok, 422, ApiErrorKind::validation);
        Q_EMIT degisti();
        co_return std::nullopt;
    }
    QPointer<TeklifSihirbazDenetleyici> ben(this);
    hata_.reset();
    TeklifIstemci *istemci = &teklifIstemciProvider(oturum_);
    // While the last attempt is open this sends it again unchanged, under its key.
    const Json g = govde();
    // The body is captured by copy, so the flow can keep this function and send the same content
    // again later.
    TklSihirbazAkisi::Gonderim gonderim = [istemci, g](QString anahtar) {
        return gonder(istemci, g, anahtar);
    };
    std::optional<TeklifYeniBelge> sonuc;
    // With an open outcome neither the new body nor the new function is passed on; the flow
    // repeats the one it holds.
    if (belirsiz())
        sonuc = co_await akis_->tekrarDene();
    else
        sonuc = co_await akis_->yaz(g, std::move(gonderim));
    if (!ben)
        co_return std::nullopt;
    if (!sonuc)
        hata_ = akis_->hata();
    Q_EMIT degisti();
    co_return sonuc;
}

} // namespace tarvix
