/*
 * Keeps the user's decision for each pending invoice line and turns them into one stock posting.
 * The constructor proposes the decisions and picks up a posting left open earlier; the setters
 * change them and signal the window. hazirla() checks them and builds the items, and gonder() puts
 * those into a body and passes it to the write flow. Sending and resending share kaydet(), and
 * both they and the read-back end in sonuclandir(), which reads the flow's stage. While an outcome
 * is open, only the identical body may go again.
 */
#include "app/ekranlar/fatura/fs_isle_denetleyici.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_istemci.h"
#include "app/ekranlar/fatura/fat_yazma.h"
#include "app/ekranlar/fatura/fs_istemci.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_sayi.h"

#include <QPointer>

#include <cmath>

namespace tarvix {

namespace {

using FsKaydi = FormKaydi<FsSonuc, FatHata>;

// Used by both kaydet() and sonucuOku() when the read-back finds the lines still unposted.
const QString kIslenmemis =
    QStringLiteral("Yanıt alınamadı; faturanın kalemleri şu an işlenmemiş görünüyor. Aynı işlemle yeniden "
                   "gönderebilirsiniz; çift kayıt oluşmaz.");

QString islendiMiMetni() {
    return fatBelirsizMetni(std::nullopt, QStringLiteral("işlendi"), QStringLiteral("işlenmedi"));
}

QString siraOnu(const FsKalem &k) {
    return QString::number(k.sira) + QStringLiteral(". kalem: ");
}

} // namespace

// Below 1e15 a whole double is exact and fits qint64, so 1000.0 gives "1000". Fractions, huge
// values and non-finite ones go to the kit's formatter instead.
QString fsCarpanMetni(double carpan) {
    if (std::isfinite(carpan) && carpan == std::floor(carpan) && std::abs(carpan) < 1e15)
        return QString::number(qint64(carpan));
    return dpxSayiYaz(carpan);
}

std::optional<double> fsCarpanOku(const QString &metin) {
    return dpxSayiOku(metin, DpxSayiKurali::miktar(4));
}

// A card proposal needs all three: the "kart" decision, a card and a score of at least 60. A card
// scored 59 therefore falls through to "atla", even when later suggestions score higher. There a
// pack of 12 prefills "12", while a pack size of 0 or 1 prefills "1".
FsKarar fsVarsayilanKarar(const FsKalem &kalem) {
    if (!kalem.oneriler.isEmpty()) {
        const FsOneri &ilk = kalem.oneriler.first();
        if (ilk.karar == u"kart" && ilk.kart && ilk.skor >= 60)
            return {.karar = QStringLiteral("kart"),
                    .kart = ilk.kart,
                    .skor = ilk.skor,
                    .kuralId = ilk.kuralId,
                    .carpan = fsCarpanMetni(ilk.carpan)};
        if (ilk.karar == u"stok_disi")
            return {.karar = QStringLiteral("stok_disi"),
                    .skor = ilk.skor,
                    .kuralId = ilk.kuralId,
                    .carpan = fsCarpanMetni(1)};
    }
    return {.karar = QStringLiteral("atla"),
            .carpan = fsCarpanMetni(kalem.paketAdedi >= 2 ? kalem.paketAdedi : 1)};
}

// Only a preview: unreadable, empty or non-positive text counts as 1 for the quantity, although
// hazirla() refuses the same text for a line that needs a card. A quantity of 5 with "12" typed
// shows 60.
QString fsGirecekMetni(const FsKalem &kalem, const FsKarar &karar) {
    const double yazilan = fsCarpanOku(karar.carpan).value_or(1);
    const double etkin = yazilan > 0 ? yazilan : 1;
    QString m = QStringLiteral("Stoğa girecek: ") + crSayi(kalem.miktar * etkin);
    if (kalem.paketAdedi >= 2 && yazilan == 1)
        m += QStringLiteral(" · adında ") + QString::number(kalem.paketAdedi) +
             QStringLiteral("'li paket geçiyor, çarpanı kontrol edin");
    return m;
}

// bekleyenler_ is filled from the member hazirlik_, not from the parameter, which has been moved
// from by then. This relies on hazirlik_ being declared before bekleyenler_ in the class.
FsIsleDenetleyici::FsIsleDenetleyici(Kapsayici &oturum, FsHazirlik hazirlik, QObject *ust)
    : QObject(ust), oturum_(oturum), hazirlik_(std::move(hazirlik)), bekleyenler_(hazirlik_.bekleyenler()) {
    for (const FsKalem &k : bekleyenler_)
        kararlar_.insert(k.id, fsVarsayilanKarar(k));
    // The preparation's default warehouse wins, then the first one listed. With neither, depo_
    // stays 0 and hazirla() reports an error as soon as there is an item to post.
    if (hazirlik_.varsayilanDepo > 0)
        depo_ = hazirlik_.varsayilanDepo;
    else if (!hazirlik_.depolar.isEmpty())
        depo_ = hazirlik_.depolar.first().id;
    maliyet_ = hazirlik_.tl && hazirlik_.maliyetGuncelle;
    // An editor state of its own, owned by this object, so that durum_ is set before a window
    // hands over its state.
    durumAyarla(*new DpxFormDurumu(this));
    const FsIstemci istemci = fsIstemciProvider(oturum_);
    FsIsleAkisi::GovdeliSonuclandirma oku = [istemci](QString, Json govde) {
        return fsIsleOku(istemci, std::move(govde));
    };
    // Stock moves: a second send goes only when the user asks for it, after the read-back.
    akis_ =
        new FsIsleAkisi({}, std::move(oku),
                        YazmaAkisiAyari{.gecikme = std::chrono::milliseconds(0), .otomatikTekrar = 0}, this);
    // The pending file is attached before the restore below, which needs it to find this invoice's
    // earlier posting.
    if (std::shared_ptr<BekleyenYazmalar> dosya = fatBekleyenDosyasi(oturum_); !dosya->yol().isEmpty())
        akis_->bekleyenDosyasiAyarla(std::move(dosya), fsIsleAnahtari(hazirlik_.faturaId));
    // The restored body is turned back into a sendable request, so tekrarGonder() can repeat it.
    // No signal is needed for the message, as nothing can be connected during construction.
    if (akis_->bekleyeniGeriYukle([istemci](const Json &govde) { return fsIsleGonderimi(istemci, govde); }))
        hatalar_ = {
            QStringLiteral("Bu faturanın önceki stok işlemesinin sonucu belirsiz. Stok hareketlerinde bu "
                           "faturanın girişlerine bakın ya da “Stoğa işle” ile sonuçlandırın.")};
}

// An unknown line reads as skipped. The fallback is static because a reference to it is returned.
const FsKarar &FsIsleDenetleyici::karar(qint64 kalemId) const {
    static const FsKarar kBos{.karar = QStringLiteral("atla")};
    const auto it = kararlar_.constFind(kalemId);
    return it == kararlar_.constEnd() ? kBos : *it;
}

// operator[] would insert an empty decision for an unknown id, so callers check contains() first.
FsKarar &FsIsleDenetleyici::degisecek(qint64 kalemId) {
    return kararlar_[kalemId];
}

// Only the choice changes: the card, score and multiplier stay, so switching to "atla" and back to
// "kart" loses nothing.
void FsIsleDenetleyici::kararSec(qint64 kalemId, const QString &karar) {
    if (!kararlar_.contains(kalemId))
        return;
    degisecek(kalemId).karar = karar.isEmpty() ? QStringLiteral("atla") : karar;
    Q_EMIT degisti();
}

// The line's choice (karar) is left as it is; a suggestion without a card is ignored.
void FsIsleDenetleyici::oneriAl(qint64 kalemId, const FsOneri &oneri) {
    if (!kararlar_.contains(kalemId) || !oneri.kart)
        return;
    FsKarar &k = degisecek(kalemId);
    k.kart = oneri.kart;
    k.skor = oneri.skor;
    k.kuralId = oneri.kuralId;
    k.carpan = fsCarpanMetni(oneri.carpan);
    Q_EMIT degisti();
}

void FsIsleDenetleyici::kartAl(qint64 kalemId, const FsKart &kart) {
    if (!kararlar_.contains(kalemId))
        return;
    FsKarar &k = degisecek(kalemId);
    k.kart = kart;
    // Score and rule belong to the suggestion's card and would otherwise be posted with this one.
    k.skor = 0;
    k.kuralId = 0;
    k.arama.clear();
    Q_EMIT degisti();
}

void FsIsleDenetleyici::kartiBirak(qint64 kalemId) {
    if (!kararlar_.contains(kalemId))
        return;
    FsKarar &k = degisecek(kalemId);
    k.kart.reset();
    k.skor = 0;
    k.kuralId = 0;
    Q_EMIT degisti();
}

// The raw text is kept and parsed only when needed, so half-typed input survives. Unchanged text
// emits nothing.
void FsIsleDenetleyici::carpanYaz(qint64 kalemId, const QString &metin) {
    if (!kararlar_.contains(kalemId) || kararlar_.value(kalemId).carpan == metin)
        return;
    degisecek(kalemId).carpan = metin;
    Q_EMIT metinDegisti(kalemId);
}

void FsIsleDenetleyici::aramaYaz(qint64 kalemId, const QString &metin) {
    if (!kararlar_.contains(kalemId))
        return;
    degisecek(kalemId).arama = metin;
}

void FsIsleDenetleyici::depoSec(std::optional<qint64> depo) {
    if (!depo || *depo == depo_)
        return;
    depo_ = *depo;
    Q_EMIT degisti();
}

void FsIsleDenetleyici::maliyetSec(bool guncelle) {
    if (maliyet_ == guncelle)
        return;
    maliyet_ = guncelle;
    Q_EMIT degisti();
}

// Lines with errors are still added to the items. gonder() does not look at hatalar, so the caller
// must go on only when that list is empty.
FsIsleDenetleyici::Hazirlanan FsIsleDenetleyici::hazirla() const {
    Hazirlanan h;
    for (const FsKalem &k : bekleyenler_) {
        const FsKarar &kr = karar(k.id);
        if (kr.karar == u"atla")
            continue;
        const bool kartli = kr.karar == u"kart" || kr.karar == u"yeni";
        const std::optional<double> carpan = fsCarpanOku(kr.carpan);
        if (kr.karar == u"kart" && !kr.kart)
            h.hatalar << siraOnu(k) + QStringLiteral("stok kartı seçin.");
        // Text such as "abc" is reported as unreadable, while an empty input counts as 0 and gets
        // the "greater than zero" message, as "0" does. Lines marked "stok_disi" need no
        // multiplier.
        if (kartli && !carpan && !kr.carpan.trimmed().isEmpty())
            h.hatalar << siraOnu(k) + QStringLiteral("çarpan okunamadı.");
        else if (kartli && !(carpan.value_or(0) > 0))
            h.hatalar << siraOnu(k) + QStringLiteral("çarpan sıfırdan büyük olmalı.");
        h.kalemler.append(
            fsIsleKalemi(k, kr.karar, kr.kart ? kr.kart->id : 0, carpan.value_or(0), kr.skor, kr.kuralId));
        if (kr.karar != u"stok_disi")
            ++h.giris;
    }
    // Without a warehouse nothing may go: the server would be sent warehouse 0.
    if (depo_ <= 0 && !h.kalemler.isEmpty())
        h.hatalar << QStringLiteral("Depo seçin.");
    return h;
}

QString FsIsleDenetleyici::onayMetni() const {
    return hazirlik_.tedarikci + QStringLiteral(" · ") + hazirlik_.faturaNo;
}

// The items not counted in giris are the out-of-stock ones: 5 items with giris 3 give a bullet for
// 3 entries and one for 2 marked lines.
QStringList FsIsleDenetleyici::onayMaddeleri(const Hazirlanan &h) const {
    QStringList m;
    const qsizetype t = h.kalemler.size();
    if (h.giris > 0)
        m << QString::number(h.giris) + QStringLiteral(" kalem için seçilen depoya GİRİŞ hareketi yazılır.");
    if (h.giris < t)
        m << QString::number(t - h.giris) + QStringLiteral(" kalem stok dışı işaretlenir.");
    if (maliyet_)
        m << QStringLiteral("Kart maliyetleri fatura birim fiyatıyla güncellenir.");
    m << QStringLiteral("Eşleşmeler hatırlanır; sonraki faturalarda öneri olur.");
    return m;
}

void FsIsleDenetleyici::hatalariAyarla(QStringList hatalar) {
    hatalar_ = std::move(hatalar);
    Q_EMIT degisti();
}

bool FsIsleDenetleyici::belirsiz() const {
    return akis_->asama() == YazmaAsamasi::belirsiz;
}

// Rebuilds the body from the current decisions, warehouse and cost choice and compares it with the
// open one. Changing the warehouse makes this true; changing it back makes it false again.
bool FsIsleDenetleyici::kararlarDegisti() const {
    return belirsiz() && akis_->govde() &&
           *akis_->govde() != FsIstemci::isleGovdesi(depo_, hazirlik_.faturaId, hazirla().kalemler, maliyet_);
}

bool FsIsleDenetleyici::mesgul() const {
    return durum_ && durum_->mesgul();
}

// The old connection is cut first, so that only the current editor's busy flag is passed on as
// degisti. On the first call there is none and disconnect does nothing.
void FsIsleDenetleyici::durumAyarla(DpxFormDurumu &durum) {
    disconnect(mesgulBagi_);
    durum_ = &durum;
    mesgulBagi_ = connect(&durum, &DpxFormDurumu::mesgulDegisti, this, &FsIsleDenetleyici::degisti);
}

QCoro::Task<FsIsleDenetleyici::Sonuc> FsIsleDenetleyici::gonder(Hazirlanan h) {
    const Json govde = FsIstemci::isleGovdesi(depo_, hazirlik_.faturaId, h.kalemler, maliyet_);
    if (mesgul())
        co_return Sonuc{};
    // The earlier posting may already have moved stock, so a different body could book the invoice
    // twice. An equal body passes on to the flow.
    if (belirsiz() && akis_->govde() != govde) {
        hatalar_ = {QStringLiteral("Kararlar değişti, ama önceki stok işleme kaydedilmiş olabilir: önce onu "
                                   "sonuçlandırın.")};
        Q_EMIT degisti();
        co_return Sonuc{};
    }
    FsIsleAkisi *akis = akis_;
    FsIsleAkisi::Gonderim gonderim = fsIsleGonderimi(fsIstemciProvider(oturum_), govde);
    QCoro::Task<Sonuc> kayit = kaydet([akis, govde, gonderim] { return akis->yaz(govde, gonderim); });
    co_return co_await std::move(kayit);
}

// Unlike gonder(), this ignores the decisions on screen and repeats what the flow holds.
QCoro::Task<FsIsleDenetleyici::Sonuc> FsIsleDenetleyici::tekrarGonder() {
    if (!belirsiz() || mesgul())
        co_return Sonuc{};
    FsIsleAkisi *akis = akis_;
    QCoro::Task<Sonuc> kayit = kaydet([akis] { return akis->tekrarDene(); });
    co_return co_await std::move(kayit);
}

QCoro::Task<FsIsleDenetleyici::Sonuc>
FsIsleDenetleyici::kaydet(std::function<QCoro::Task<std::optional<FsSonuc>>()> yazma) {
    // The object can be destroyed while the save is awaited, so members are touched afterwards
    // only once ben has been checked.
    QPointer<FsIsleDenetleyici> ben(this);
    if (!durum_)
        co_return Sonuc{};
    hatalar_.clear();
    Q_EMIT degisti();
    // The errors under the lines tell a refusal and an open outcome alike.
    FsKaydi::Ayar ayar{.akis = akis_,
                       .bulunamadi = kIslenmemis,
                       .ogrenilemedi = islendiMiMetni(),
                       // Only the same posting goes while the earlier one is open, whatever the
                       // read-back found.
                       .bulunamayanSerbest = false,
                       .reddet = [ben](const QString &metin, const std::optional<FatHata> &) {
                           // Each line of the message becomes its own entry in the errors.
                           if (ben)
                               ben->hatalar_ = metin.split(u'\n');
                       }};
    QCoro::Task<FsKaydi::Sonuc> kayit = FsKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const FsKaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return Sonuc{};
    // The last argument is true when the outcome was open or was found by the read-back;
    // sonuclandir() then refreshes the invoice reads.
    co_return sonuclandir(s.sonuc, s.bantMetni, s.belirsiz || s.bulundu);
}

QCoro::Task<FsIsleDenetleyici::Sonuc> FsIsleDenetleyici::sonucuOku() {
    QPointer<FsIsleDenetleyici> ben(this);
    // The editor state may belong to the window and go away separately from this object, so each
    // has its own guard. The busy flag is cleared even when this object is gone.
    QPointer<DpxFormDurumu> durum(durum_);
    if (!belirsiz() || mesgul() || !durum)
        co_return Sonuc{};
    // The posting a crash left, read back: nothing is sent meanwhile.
    durum->mesgulAyarla(true);
    const YazmaSorgusu okunan = co_await akis_->durumuSor();
    if (durum)
        durum->mesgulAyarla(false);
    if (!ben)
        co_return Sonuc{};
    // Only a flow that reached success hands over its result; otherwise the text depends on
    // whether the posting was found absent or could not be determined.
    co_return sonuclandir(akis_->asama() == YazmaAsamasi::basarili ? akis_->sonuc() : std::nullopt,
                          okunan == YazmaSorgusu::yok ? kIslenmemis : islendiMiMetni(), true);
}

QCoro::Task<FsIsleDenetleyici::Sonuc> FsIsleDenetleyici::kaydedildiSay() {
    QPointer<FsIsleDenetleyici> ben(this);
    QPointer<FsIsleAkisi> akis(akis_);
    if (!belirsiz() || mesgul())
        co_return Sonuc{};
    co_await akis->kaydedildiSay();
    if (!ben)
        co_return Sonuc{};
    hatalar_.clear();
    fatTazele(oturum_);
    Q_EMIT degisti();
    co_return Sonuc{.tamam = true, .mesaj = QStringLiteral("Stoğa işlenmiş sayıldı")};
}

// A result becomes the toast and resets the flow for the next posting. A still uncertain flow is
// kept, so it can be resent or read back, and its text goes to the errors. After a refusal the
// flow is reset too, but hatalar_ keeps what the reddet callback wrote.
FsIsleDenetleyici::Sonuc FsIsleDenetleyici::sonuclandir(std::optional<FsSonuc> sonuc,
                                                        const QString &acikMetin, bool okundu) {
    if (okundu)
        fatTazele(oturum_);
    Sonuc s;
    if (sonuc) {
        s.tamam = true;
        s.mesaj = sonuc->mesaj.isEmpty() ? QStringLiteral("Stoğa işlendi") : sonuc->mesaj;
        s.alt = sonuc->hatalar.join(u'\n');
        akis_->sifirla();
    } else if (akis_->asama() == YazmaAsamasi::belirsiz) {
        hatalar_ = {acikMetin};
    } else if (akis_->asama() == YazmaAsamasi::hata) {
        akis_->sifirla();
    }
    Q_EMIT degisti();
    return s;
}

} // namespace tarvix
