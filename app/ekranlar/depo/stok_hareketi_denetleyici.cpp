/*
 * Holds the input of the stock-movement form and carries a movement to the server without
 * recording it twice. Setters store a choice and emit degisti; kaydet() checks the input, builds
 * the body with govde() and sends it through yazVeBitir() to the write flow akis_, whose stage
 * adimBitti() turns into messages. A movement with an unknown outcome stays open in the flow, is
 * picked up again by bekleyeniAl(), and must be settled or knowingly passed over before an edited
 * one goes. Coroutines that use members after a wait hold a QPointer to this object and stop once
 * it is gone.
 */
#include "app/ekranlar/depo/stok_hareketi_denetleyici.h"

#include "app/ekranlar/ortak/alan_hatalari.h"

#include "app/ekranlar/depo/depo_sayi.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_sayi.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

// The keys are what govde() sends as "tip", while the labels serve the display and hareketOzeti().
const QList<StokHareketTipi> &StokHareketiDenetleyici::tipler() {
    static const QList<StokHareketTipi> kTipler{
        {QStringLiteral("giris"), QStringLiteral("Giriş"), Ikon{0xf2f6}, Tema::Palet::yesil700},
        {QStringLiteral("cikis"), QStringLiteral("Çıkış"), Ikon{0xf2f5}, Tema::Palet::kirmizi600},
        {QStringLiteral("fire"), QStringLiteral("Fire"), Ikon{0xf06d}, Tema::Palet::amber600},
        {QStringLiteral("iade"), QStringLiteral("İade"), Ikon{0xf0e2}, Tema::Palet::turkuaz600},
    };
    return kTipler;
}

// Goods leave the stock with "cikis" and "fire"; "giris" and "iade" give false, as does an unknown
// key.
bool StokHareketiDenetleyici::cikisTipi(const QString &tip) {
    return tip == u"cikis" || tip == u"fire";
}

// kartSabit_ is computed from the member kart_, so kart_ has to be declared before it in the
// class. A card given here is fixed: kartMetniDegisti() will not drop it.
StokHareketiDenetleyici::StokHareketiDenetleyici(Kapsayici &oturum, std::optional<DepoKarti> kart,
                                                 Sorular sorular, QObject *ust)
    : QObject(ust), oturum_(oturum), sorular_(std::move(sorular)), kart_(std::move(kart)),
      kartSabit_(kart_.has_value()), istasyon_(istasyonListeleriProvider(oturum).izle(0)),
      lokasyonlar_(depoLokasyonlariProvider(oturum).izle(0)) {
    DepoIstemci *istemci = &depoIstemciProvider(oturum);
    // The flow gets a way to look a movement up by its operation id. The lambda holds the client,
    // not this object.
    akis_ = new Akis(
        DepoYazma::hareket, [istemci](QString islemId) { return istemci->hareketBul(std::move(islemId)); },
        this);
    akis_->bekleyenDosyasiAyarla(depoBekleyenYazmalar(oturum), kAnahtar);
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &StokHareketiDenetleyici::degisti);
    connect(&istasyon_.sinyal(), &SaglayiciSinyali::degisti, this, &StokHareketiDenetleyici::degisti);
    // The location list has its own slot because a card's location may be waiting for it; that
    // slot emits degisti itself.
    connect(&lokasyonlar_.sinyal(), &SaglayiciSinyali::degisti, this,
            &StokHareketiDenetleyici::lokasyonlarGeldi);
    // A form state of its own makes the controller usable before a dialog hands over another. It
    // has to be in place before bekleyeniAl(), which marks it busy.
    durumAyarla(*new DpxFormDurumu(this));
    if (kart_)
        kartLokasyonuYukle(kart_->id);
    bekleyeniAl();
}

bool StokHareketiDenetleyici::mesgul() const {
    return durum_ && durum_->mesgul();
}

// The busy flag is read before durum_ changes, then carried over. The old state is disconnected
// before it is released, so its release doesn't emit degisti from here. Passing the current state
// again skips the release.
void StokHareketiDenetleyici::durumAyarla(DpxFormDurumu &durum) {
    // A read-back of the pending movement begun before goes on under the new state.
    const bool mesgul = this->mesgul();
    disconnect(mesgulBagi_);
    if (durum_ && durum_ != &durum)
        durum_->mesgulAyarla(false);
    durum_ = &durum;
    mesgulBagi_ = connect(&durum, &DpxFormDurumu::mesgulDegisti, this, &StokHareketiDenetleyici::degisti);
    if (mesgul)
        durum.mesgulAyarla(true);
}

void StokHareketiDenetleyici::okumaMesgul(bool mesgul) {
    if (durum_)
        durum_->mesgulAyarla(mesgul);
}

StokHareketiDenetleyici::~StokHareketiDenetleyici() {
    // An open movement stays in the pending file for the next dialog or start.
    akis_->kapat();
}

QList<IdAd> StokHareketiDenetleyici::depolar() const {
    const auto &d = istasyon_.durum();
    return d.deger ? d.deger->depolar : QList<IdAd>();
}

// The first warehouse is only a stand-by and is not stored in depo_. With no choice made and the
// list 4, 9 this gives 4; before the list arrives it gives none.
std::optional<qint64> StokHareketiDenetleyici::etkinDepo() const {
    if (depo_)
        return depo_;
    const QList<IdAd> liste = depolar();
    return liste.isEmpty() ? std::nullopt : std::optional<qint64>(liste.first().id);
}

// Projects created in this dialog are added behind the station's list until that list contains
// them itself. A created project 7 is thus offered at once and not shown twice after a refresh.
QList<IdAd> StokHareketiDenetleyici::projeler() const {
    const auto &d = istasyon_.durum();
    QList<IdAd> liste = d.deger ? d.deger->projeler : QList<IdAd>();
    const QList<IdAd> istasyondakiler = liste;
    for (const IdAd &p : olusturulanProjeler_) {
        const bool var = std::any_of(istasyondakiler.begin(), istasyondakiler.end(),
                                     [&p](const IdAd &o) { return o.id == p.id; });
        if (!var)
            liste.append(p);
    }
    return liste;
}

// Offers the locations of the effective warehouse only. An empty result can also mean that the
// list hasn't arrived, which lokasyonlarYuklendi() tells apart.
QList<DepoLokasyonu> StokHareketiDenetleyici::sunulanLokasyonlar() const {
    QList<DepoLokasyonu> liste;
    const std::optional<qint64> depo = etkinDepo();
    const auto &d = lokasyonlar_.durum();
    if (!depo || !d.deger)
        return liste;
    for (const DepoLokasyonu &l : *d.deger)
        if (l.depoId == *depo)
            liste.append(l);
    return liste;
}

bool StokHareketiDenetleyici::lokasyonlarYuklendi() const {
    return lokasyonlar_.durum().deger.has_value();
}

// With the card's location at 5, choosing 8 offers to replace it, while choosing 5 offers to save
// it. A card without a known location also gets the "save" wording.
QString StokHareketiDenetleyici::onayEtiketi() const {
    return kartLokasyonu_ < 1 || (lokasyon_ && *lokasyon_ == kartLokasyonu_)
               ? QStringLiteral("Ürünün lokasyonu olarak kaydet")
               : QStringLiteral("Ürünün lokasyonunu bununla değiştir");
}

// Once a list has been received, an error beside it is not reported, as the form can go on with
// the value it has.
QString StokHareketiDenetleyici::listeHatasi() const {
    const auto &d = istasyon_.durum();
    if (d.deger || !d.hata)
        return {};
    return QStringLiteral("Depo listesi alınamadı: ") + depoHataMetni(d.hata);
}

void StokHareketiDenetleyici::girdiDegisti() {
    // Whether the input is still the open movement's is told at "Kaydet", from the body.
    Q_EMIT degisti();
}

// A restored movement is not the one in the form, so the text names it by the summary stored with
// it as "ozet". A missing or empty summary just leaves out the brackets.
QString StokHareketiDenetleyici::belirsizMetni() const {
    if (!belirsiz())
        return {};
    QString metin = akis_->hata() ? akis_->hata()->message() : DepoHata::kYanitsizYazma;
    if (geriYuklendi_) {
        const QString ozet = QString::fromStdString(akis_->ek().value("ozet", std::string()));
        metin = QStringLiteral("Daha önce gönderilen bir hareketin sonucu bilinmiyor") +
                (ozet.isEmpty() ? QString() : QStringLiteral(" (") + ozet + u')') +
                QStringLiteral(". Son hareketlerden kontrol edin; aynı işlemle yeniden göndermek çift kayıt "
                               "oluşturmaz.");
    }
    return metin;
}

// The body is captured by value and the client by pointer, so the returned sender doesn't follow
// later edits and doesn't need this object. The flow supplies the operation id.
StokHareketiDenetleyici::Akis::Gonderim StokHareketiDenetleyici::gonderim(const Json &govde) const {
    DepoIstemci *istemci = &depoIstemciProvider(oturum_);
    return [istemci, govde](QString islemId) {
        return istemci->hareketKaydet(govde, std::move(islemId));
    };
}

// Restores a stored movement, if there is one, and asks for its state rather than sending it
// again. geriYuklendi_ is set before the wait, so the texts shown meanwhile speak of an earlier
// movement.
QCoro::Task<> StokHareketiDenetleyici::bekleyeniAl() {
    QPointer<StokHareketiDenetleyici> ben(this);
    const bool alindi = akis_->bekleyeniGeriYukle([this](const Json &govde) { return gonderim(govde); });
    if (!alindi)
        co_return;
    geriYuklendi_ = true;
    okumaMesgul(true);
    co_await akis_->durumuSor();
    if (!ben)
        co_return;
    okumaMesgul(false);
    adimBitti();
}

QCoro::Task<>
StokHareketiDenetleyici::yazVeBitir(std::function<QCoro::Task<std::optional<DepoHareketSonucu>>()> yazma) {
    using Kayit = FormKaydi<DepoHareketSonucu, DepoHata>;
    QPointer<StokHareketiDenetleyici> ben(this);
    if (!durum_)
        co_return;
    // The band is the dialog's own, drawn from the flow; a refusal is told at the step's end, and
    // an earlier movement found absent is still asked about before an edited one goes.
    Kayit::Ayar ayar{.akis = akis_,
                     .bulunamayanSerbest = false,
                     .reddet = [](const QString &, const std::optional<DepoHata> &) {
                     }};
    QCoro::Task<Kayit::Sonuc> kayit = Kayit::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const Kayit::Sonuc s = co_await std::move(kayit);
    // Nothing was sent when gonderilmedi is set, so there is no outcome to act on.
    if (ben && !s.gonderilmedi)
        adimBitti();
}

// Runs after a step of the flow and acts on the stage it reached. Both the user's own movement and
// a restored one come through here; geriYuklendi_ decides whether success closes the dialog's work
// or only clears the way for the user's input.
void StokHareketiDenetleyici::adimBitti() {
    Kapsayici *oturum = &oturum_;
    switch (akis_->asama()) {
    case YazmaAsamasi::basarili: {
        hareketListesiProvider(*oturum).yenile();
        const std::optional<DepoHareketSonucu> &sonuc = akis_->sonuc();
        const QString mesaj =
            sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : QStringLiteral("Hareket kaydedildi");
        if (geriYuklendi_) {
            // The earlier movement is settled; this dialog stays for the user's own.
            geriYuklendi_ = false;
            akis_->sifirla();
            Q_EMIT degisti();
            sorular_.bildirim(QStringLiteral("Önceki hareket sonuçlandı"), mesaj);
            return;
        }
        sorular_.bildirim(mesaj, {});
        // Closing may take this object with it: the call runs from a copy, and nothing follows.
        const auto kaydedildi = sorular_.kaydedildi;
        kaydedildi();
        return;
    }
    case YazmaAsamasi::belirsiz:
        // It may have been recorded: the lists behind show what the server has.
        hareketListesiProvider(*oturum).yenile();
        Q_EMIT degisti();
        return;
    case YazmaAsamasi::hata: {
        // Message and field errors are taken out first, since they come from the flow that
        // sifirla() resets just below.
        const QString mesaj = akis_->hata() ? akis_->hata()->message() : api_hata::kIslemTamamlanamadi;
        const QList<std::pair<QString, QString>> alanda =
            akis_->hata() ? modulAlanHatalari(*akis_->hata()) : QList<std::pair<QString, QString>>{};
        akis_->sifirla();
        geriYuklendi_ = false;
        Q_EMIT degisti();
        // If the dialog reports that it showed the errors at their fields, the general message is
        // left out. Without field errors, or without that callback, it is shown.
        if (!alanda.isEmpty() && sorular_.alanHatalari && sorular_.alanHatalari(alanda, mesaj))
            return;
        sorular_.hata(mesaj, QString(), Odak::yok);
        return;
    }
    case YazmaAsamasi::bos:
    case YazmaAsamasi::gonderiliyor:
        Q_EMIT degisti();
        return;
    }
}

// Applies only to an unsettled movement while nothing is running. The stage it leads to is handled
// by adimBitti(), like that of a send.
QCoro::Task<> StokHareketiDenetleyici::kaydedildiSay() {
    if (mesgul() || !belirsiz())
        co_return;
    QPointer<StokHareketiDenetleyici> ben(this);
    co_await akis_->kaydedildiSay();
    if (ben)
        adimBitti();
}

// Repeats the open movement through tekrarDene(), which is given no body, so what the form holds
// now plays no part. The lambda copies the flow pointer instead of capturing this object.
QCoro::Task<> StokHareketiDenetleyici::yenidenGonder() {
    if (mesgul() || !belirsiz())
        co_return;
    Akis *akis = akis_;
    QCoro::Task<> yazma = yazVeBitir([akis] { return akis->tekrarDene(); });
    co_await std::move(yazma);
}

// Tells whether an edited movement may go while the earlier one is unsettled. The flow decides,
// and calls onay if it needs the user's word.
QCoro::Task<bool> StokHareketiDenetleyici::duzenlenmisGonderilsinMi() {
    QPointer<StokHareketiDenetleyici> ben(this);
    const auto sor = sorular_.onay;
    // Shared with the callback, so that "not asked" can be told from "asked and declined" after
    // the wait.
    auto soruldu = std::make_shared<bool>(false);
    std::function<QCoro::Task<bool>()> onay;
    if (sor)
        onay = [sor, soruldu] {
            *soruldu = true;
            return sor(QStringLiteral("Önceki hareket kaydedilmiş olabilir"),
                       QStringLiteral(
                           "Girdiyi değiştirdiniz, ama önceki hareketin sonucu belirsiz: son hareketlerde "
                           "görünmüyor, yine de kaydedilmiş olabilir. Değiştirilmiş hareket ayrı bir "
                           "hareket olarak gönderilsin mi?"));
        };
    const DepoDuzenleme karar = co_await akis_->duzenlemeyiSor(std::move(onay));
    if (!ben)
        co_return false;
    // Still waiting without having asked means the earlier outcome could not be read, so the user
    // is told why nothing was sent. After a declined question no message is needed.
    if (karar == DepoDuzenleme::bekliyor && !*soruldu && belirsiz())
        sorular_.hata(QStringLiteral("Önceki hareketin sonucu okunamadı"),
                      QStringLiteral("Değiştirilmiş hareket gönderilmedi. ") + belirsizMetni(), Odak::yok);
    co_return karar == DepoDuzenleme::gonderilebilir;
}

void StokHareketiDenetleyici::tipSec(const QString &tip) {
    if (tip == tip_ || mesgul())
        return;
    tip_ = tip;
    girdiDegisti();
}

// The former card's location is forgotten at once, so onayEtiketi() doesn't compare with it while
// the new one is loading.
void StokHareketiDenetleyici::kartSec(const DepoKarti &kart) {
    kart_ = kart;
    kartLokasyonu_ = 0;
    girdiDegisti();
    kartLokasyonuYukle(kart.id);
}

// Editing the product text undoes the selection; otherwise the form could save a card that its
// text no longer names.
void StokHareketiDenetleyici::kartMetniDegisti() {
    if (!kart_ || kartSabit_)
        return;
    kart_.reset();
    girdiDegisti();
}

// A location belongs to one warehouse, so the chosen one and its save-to-card mark go when the
// warehouse changes.
void StokHareketiDenetleyici::depoSec(qint64 depoId) {
    depo_ = depoId;
    lokasyon_.reset();
    lokasyonKarta_ = false;
    girdiDegisti();
}

void StokHareketiDenetleyici::projeSec(std::optional<qint64> projeId) {
    proje_ = projeId;
    girdiDegisti();
}

// Saving to the card is preselected only if no location is known for it: with kartLokasyonu_ 0,
// choosing 8 sets the mark; with 5 it stays off until the user sets it. Clearing the location
// clears the mark.
void StokHareketiDenetleyici::lokasyonSec(std::optional<qint64> lokasyonId) {
    lokasyon_ = lokasyonId;
    lokasyonKarta_ = lokasyonId.has_value() && kartLokasyonu_ == 0;
    girdiDegisti();
}

void StokHareketiDenetleyici::lokasyonKartaAyarla(bool evet) {
    lokasyonKarta_ = evet;
    girdiDegisti();
}

// Equal texts emit nothing, so a form that writes its fields back on degisti doesn't start a loop.
void StokHareketiDenetleyici::metinleriAyarla(const Metinler &metinler) {
    if (metinler == metinler_)
        return;
    metinler_ = metinler;
    girdiDegisti();
}

// Gives for example "Giriş, 5 adet Vida". It is stored with the write, so belirsizMetni() can name
// the movement after a restart.
QString StokHareketiDenetleyici::hareketOzeti(double miktar) const {
    QString tip = tip_;
    for (const StokHareketTipi &t : tipler())
        if (t.anahtar == tip_)
            tip = t.etiket;
    return tip + QStringLiteral(", ") + dpxSay(miktar) +
           (kart_ ? u' ' + kart_->birim + QStringLiteral(" ") + kart_->ad : QString());
}

// kaydet() compares this body with the open movement's, so only what counts may enter it. Texts
// are trimmed, and receiver and project go out empty for an incoming type; changing those hidden
// inputs is therefore no edit. "depo_id" alone is left out when there is no value.
Json StokHareketiDenetleyici::govde(double miktar) const {
    const bool cikis_ = cikis();
    Json g = Json::object();
    g["kart_id"] = kart_ ? kart_->id : 0;
    g["tip"] = tip_.toStdString();
    g["miktar"] = dpxSayiMetni(miktar).toStdString();
    if (const std::optional<qint64> depo = etkinDepo())
        g["depo_id"] = *depo;
    g["neden"] = (cikis_ ? metinler_.cikisNedeni : metinler_.girisNedeni).trimmed().toStdString();
    g["kime_verildi"] = cikis_ ? metinler_.kimeVerildi.trimmed().toStdString() : std::string();
    g["teslim_alan"] = cikis_ ? metinler_.teslimAlan.trimmed().toStdString() : std::string();
    if (cikis_ && proje_)
        g["proje_id"] = *proje_;
    else
        g["proje_id"] = "";
    g["belge_no"] = metinler_.belgeNo.trimmed().toStdString();
    g["aciklama"] = metinler_.aciklama.trimmed().toStdString();
    if (lokasyon_)
        g["lokasyon_id"] = *lokasyon_;
    else
        g["lokasyon_id"] = "";
    // The mark counts only together with a location.
    g["lokasyon_karta"] = lokasyon_ && lokasyonKarta_ ? "1" : "";
    return g;
}

QCoro::Task<> StokHareketiDenetleyici::kaydet() {
    if (mesgul())
        co_return;
    const DpxSayiKurali kural = depoMiktarKurali(kart_ ? kart_->birim : QString());
    // Unreadable text becomes 0 and is caught by the check below, which then shows the reason from
    // depoSayiHatasi. A plain zero falls back to the "greater than zero" text.
    const double miktar = dpxSayiOku(metinler_.miktar, kural).value_or(0);
    if (!kart_) {
        sorular_.hata(QStringLiteral("Ürün seçilmedi"), QStringLiteral("Listeden bir ürün seçin."),
                      Odak::yok);
        co_return;
    }
    if (!(miktar > 0)) {
        const std::optional<QString> red = depoSayiHatasi(metinler_.miktar, kural);
        sorular_.hata(QStringLiteral("Geçersiz miktar"),
                      red.value_or(QStringLiteral("Sıfırdan büyük bir miktar girin.")), Odak::miktar);
        co_return;
    }
    if (cikis() && metinler_.cikisNedeni.trimmed().isEmpty()) {
        sorular_.hata(QStringLiteral("Neden zorunlu"),
                      QStringLiteral("Malın neden çıktığını yazmadan kaydedemezsiniz."), Odak::neden);
        co_return;
    }
    QPointer<StokHareketiDenetleyici> ben(this);
    // Built once before any wait, so the body compared, asked about and sent is the same even if
    // the form changes meanwhile.
    Json body = govde(miktar);
    if (sorular_.alanHatalari)
        sorular_.alanHatalari({}, {});
    if (belirsiz() && akis_->govde() != body) {
        // Another movement while the earlier may be stored: read back first, ask before sending.
        okumaMesgul(true);
        const bool gonder = co_await duzenlenmisGonderilsinMi();
        if (!ben)
            co_return;
        okumaMesgul(false);
        if (!gonder) {
            // The read-back may have settled the earlier movement, so its stage is still acted on
            // though nothing new is sent.
            adimBitti();
            co_return;
        }
        // From here the write is the user's own; with the flag left on, its success would be
        // announced as an earlier movement and kaydedildi would not be called.
        geriYuklendi_ = false;
    }
    if (!akis_->yeniIslemeAcik() && !belirsiz()) {
        Q_EMIT degisti();
        co_return;
    }
    // Stored beside the body as the summary to show if this movement has to be restored.
    const Json ek{{"ozet", hareketOzeti(miktar).toStdString()}};
    const Akis::Gonderim gonder = gonderim(body);
    Akis *akis = akis_;
    QCoro::Task<> yazma = yazVeBitir([akis, body, gonder, ek] { return akis->yaz(body, gonder, ek); });
    co_await std::move(yazma);
}

// Creates a project and selects it. A cancelled or empty name ends quietly, and a failed request
// leaves the selection as it was.
QCoro::Task<> StokHareketiDenetleyici::yeniProje() {
    QPointer<StokHareketiDenetleyici> ben(this);
    if (!sorular_.projeAdi)
        co_return;
    const std::optional<QString> ad = co_await sorular_.projeAdi();
    if (!ben || !ad || ad->isEmpty())
        co_return;
    DepoIstemci &istemci = depoIstemciProvider(oturum_);
    QString projeAdi = *ad;
    QCoro::Task<IstekYaniti<IdAd>> gorev = yanitiBekle(istemci.projeKaydet(std::move(projeAdi)));
    const IstekYaniti<IdAd> yanit = co_await std::move(gorev);
    const std::optional<IdAd> &proje = yanit.deger;
    if (!ben)
        co_return;
    if (!proje) {
        sorular_.hata(depoHataMetni(yanit.hata), QString(), Odak::yok);
        co_return;
    }
    // An id already in the list is not added again, but it is still selected.
    const bool var = std::any_of(olusturulanProjeler_.begin(), olusturulanProjeler_.end(),
                                 [&](const IdAd &p) { return p.id == proje->id; });
    if (!var)
        olusturulanProjeler_.append(*proje);
    proje_ = proje->id;
    girdiDegisti();
    sorular_.bildirim(QStringLiteral("Proje oluşturuldu"), proje->ad);
}

// The waiting pair is used once, so a later refresh of the list can't overwrite the user's choice.
// It applies only if its card is still selected, and sets location and warehouse together so that
// they match. A location absent from the list changes nothing.
void StokHareketiDenetleyici::lokasyonlarGeldi() {
    if (bekleyenKartLokasyonu_ && lokasyonlarYuklendi()) {
        const auto [kartId, lokasyonId] = *bekleyenKartLokasyonu_;
        bekleyenKartLokasyonu_.reset();
        if (kart_ && kart_->id == kartId)
            for (const DepoLokasyonu &l : *lokasyonlar_.durum().deger)
                if (l.id == lokasyonId) {
                    lokasyon_ = l.id;
                    depo_ = l.depoId;
                }
    }
    Q_EMIT degisti();
}

QCoro::Task<> StokHareketiDenetleyici::kartLokasyonuYukle(qint64 kartId) {
    QPointer<StokHareketiDenetleyici> ben(this);
    DepoLokasyonIstemci &istemci = depoLokasyonIstemciProvider(oturum_);
    qint64 lokasyonId = 0;
    try {
        lokasyonId = co_await istemci.kartLokasyonId(kartId);
    } catch (...) {
        // The card's own location is a convenience: the dialog goes on without it.
        co_return;
    }
    // An answer that comes after another card was picked is dropped: the location of card 3 must
    // not be applied to card 7.
    if (!ben || !kart_ || kart_->id != kartId)
        co_return;
    kartLokasyonu_ = lokasyonId;
    lokasyonKarta_ = false;
    // Ids start at 1 here; a lower one means the card has no location, and only the change is
    // announced.
    if (lokasyonId >= 1) {
        // Applied once the list of every location is there (now, or when it arrives).
        bekleyenKartLokasyonu_ = std::pair{kartId, lokasyonId};
        lokasyonlarGeldi();
    } else {
        Q_EMIT degisti();
    }
}

} // namespace tarvix
