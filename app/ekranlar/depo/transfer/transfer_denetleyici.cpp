/*
 * Keeps the transfer screen's state and runs its writes. Providers are watched for the filtered
 * list and the open transfer's detail, and the last value read from them is kept for display. A
 * write goes from kalem or durumGonder through yazVeBekle into one of two flows; if a different
 * write is still open, acikYazmaSonuclandi has to settle it first. Outcomes that may have changed
 * the transfer end in tazele, which reloads list and detail. The coroutines share mesgul_ as a
 * busy counter and hold a QPointer to the controller, because it may be deleted during a co_await.
 */
#include "app/ekranlar/depo/transfer/transfer_denetleyici.h"

#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/transfer/depo_transfer_istemci.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/api/api_exception.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>

namespace tarvix {

namespace {

const QString kDurumGuncellenemedi = QStringLiteral("Durum güncellenemedi.");

// The body and the id are taken by value so that they live in the coroutine frame; references to a
// caller's temporaries would dangle after the first suspension.
QCoro::Task<KalemOzeti> kalemGonder(DepoTransferIstemci *istemci, Json govde, QString islemId) {
    const Json ozet = co_await istemci->transferKalemiGonder(std::move(govde), std::move(islemId));
    co_return KalemOzeti::fromJson(ozet);
}

// The line or status write under the id, read back from the transfer's history: its summary
// from the detail when it is there.
QCoro::Task<std::optional<KalemOzeti>> kalemiBul(DepoTransferIstemci *istemci, qint64 transferId,
                                                 QString islemId) {
    const bool var = co_await istemci->transferIslemiVar(transferId, std::move(islemId));
    // An empty optional says that the id is not in the history; a value says that the write was
    // recorded.
    if (!var)
        co_return std::nullopt;
    co_return KalemOzeti{};
}

// The history only answers whether the id is there, so a found change gets a result built here:
// successful, with a fixed message and no shortfalls, which keeps onayGerekli() false.
QCoro::Task<std::optional<TransferDurumSonucu>> durumuBul(DepoTransferIstemci *istemci, qint64 transferId,
                                                          QString islemId) {
    const bool var = co_await istemci->transferIslemiVar(transferId, std::move(islemId));
    if (!var)
        co_return std::nullopt;
    TransferDurumSonucu sonuc;
    sonuc.basarili = true;
    sonuc.mesaj = QStringLiteral("Durum değişikliği kaydedilmiş");
    co_return sonuc;
}

} // namespace

// An id below 1 starts in list mode, without a detail watch or flows. degisti is already emitted
// in here, before a caller can connect to it, so the window has to read the state once after
// construction.
TransferDenetleyici::TransferDenetleyici(Kapsayici &oturum, qint64 id, QString durum, Sorular sorular,
                                         QObject *ust)
    : QObject(ust), oturum_(oturum), sorular_(std::move(sorular)), id_(id), filtre_(std::move(durum)) {
    listeyiIzle();
    detayiIzle();
    akislariKur();
}

TransferDenetleyici::~TransferDenetleyici() {
    // Open writes stay in the pending file for the next visit of their transfer.
    if (kalemAkisi_)
        kalemAkisi_->kapat();
    if (durumAkisi_)
        durumAkisi_->kapat();
}

void TransferDenetleyici::akislariKur() {
    for (YazmaAkisiTemeli *eski :
         {static_cast<YazmaAkisiTemeli *>(kalemAkisi_), static_cast<YazmaAkisiTemeli *>(durumAkisi_)})
        if (eski) {
            // The old flow is deleted later by the event loop, since a coroutine may still be
            // suspended in it. QPointers to it stay set until then, so a waiting write can still
            // look at the flow it started.
            eski->kapat();
            eski->deleteLater();
        }
    // Cleared before the id check, so list mode has no flows; belirsizAkis, kalem and durumGonder
    // test for null.
    kalemAkisi_ = nullptr;
    durumAkisi_ = nullptr;
    if (id_ < 1)
        return;
    // The lambdas below capture this copy and the client, not the controller, so a read-back under
    // way keeps asking about its own transfer after id_ has moved on.
    const qint64 transferId = id_;
    DepoTransferIstemci *istemci = &depoTransferIstemciProvider(oturum_);
    std::shared_ptr<BekleyenYazmalar> dosya = depoBekleyenYazmalar(oturum_);
    kalemAkisi_ = new KalemAkisi(
        DepoYazma::ham,
        [istemci, transferId](QString islemId) -> QCoro::Task<std::optional<KalemOzeti>> {
            return kalemiBul(istemci, transferId, std::move(islemId));
        },
        this);
    durumAkisi_ = new DurumAkisi(
        DepoYazma::ham,
        [istemci, transferId](QString islemId) -> QCoro::Task<std::optional<TransferDurumSonucu>> {
            return durumuBul(istemci, transferId, std::move(islemId));
        },
        this);
    // The two flows share one file and are kept apart by key: for transfer 42 they are
    // "transfer-kalem:42" and "transfer-durum:42". An open line and an open status change can so
    // exist side by side.
    kalemAkisi_->bekleyenDosyasiAyarla(dosya, QStringLiteral("transfer-kalem:%1").arg(transferId));
    durumAkisi_->bekleyenDosyasiAyarla(dosya, QStringLiteral("transfer-durum:%1").arg(transferId));
    connect(kalemAkisi_, &YazmaAkisiTemeli::degisti, this, &TransferDenetleyici::degisti);
    connect(durumAkisi_, &YazmaAkisiTemeli::degisti, this, &TransferDenetleyici::degisti);
    // Not awaited: a QCoro task runs at once up to its first suspension and goes on after the
    // returned Task is dropped. It comes after the connects, so stage changes during the restore
    // reach the screen.
    bekleyenleriAl();
}

QCoro::Task<> TransferDenetleyici::bekleyenleriAl() {
    QPointer<TransferDenetleyici> ben(this);
    QPointer<KalemAkisi> kalem(kalemAkisi_);
    QPointer<DurumAkisi> durum(durumAkisi_);
    DepoTransferIstemci *istemci = &depoTransferIstemciProvider(oturum_);
    // A stored body carries no function, so the flow is given a factory that makes the send out of
    // the body it reads back. Both flows are restored before the first co_await, while their
    // pointers are certain to be alive.
    const bool kalemVar = kalem->bekleyeniGeriYukle([istemci](const Json &govde) -> KalemAkisi::Gonderim {
        return [istemci, govde](QString islemId) {
            return kalemGonder(istemci, govde, std::move(islemId));
        };
    });
    const bool durumVar = durum->bekleyeniGeriYukle([istemci](const Json &govde) -> DurumAkisi::Gonderim {
        return [istemci, govde](QString islemId) {
            return istemci->transferDurumGonder(govde, std::move(islemId));
        };
    });
    if (kalemVar && kalem)
        co_await kalem->durumuSor();
    // Tested again because the user may have opened another transfer during the line's read-back,
    // and the flow may be gone.
    if (durumVar && durum)
        co_await durum->durumuSor();
    if (!ben)
        co_return;
    bool sonuclandi = false;
    // A write that the read-back confirmed is finished and its flow is reset; one still open keeps
    // its stage, so belirsizAkis goes on finding it. Even if both settled, there is one reload and
    // one notice.
    for (YazmaAkisiTemeli *a :
         {static_cast<YazmaAkisiTemeli *>(kalem.data()), static_cast<YazmaAkisiTemeli *>(durum.data())})
        if (a && a->asama() == YazmaAsamasi::basarili) {
            sonuclandi = true;
            if (a == kalem.data())
                kalem->sifirla();
            else
                durum->sifirla();
        }
    if (sonuclandi) {
        tazele();
        if (sorular_.bildirim)
            sorular_.bildirim(QStringLiteral("Önceki işlem sonuçlandı: transferde kayıtlı"));
    }
    Q_EMIT degisti();
}

// The line flow comes first. With both writes open, the text, the repeat and the mark as saved
// deal with the line; the status write has its turn once the line is settled.
YazmaAkisiTemeli *TransferDenetleyici::belirsizAkis() const {
    if (kalemAkisi_ && kalemAkisi_->asama() == YazmaAsamasi::belirsiz)
        return kalemAkisi_;
    if (durumAkisi_ && durumAkisi_->asama() == YazmaAsamasi::belirsiz)
        return durumAkisi_;
    return nullptr;
}

QString TransferDenetleyici::belirsizMetni() const {
    const YazmaAkisiTemeli *a = belirsizAkis();
    if (!a)
        return {};
    return a == kalemAkisi_
               ? QStringLiteral(
                     "Sunucudan kesin yanıt alınamadı; kalem kaydedilmiş olabilir. Transferin kalemlerinden "
                     "kontrol edin: aynı işlemle yeniden göndermek çift kalem oluşturmaz.")
               : QStringLiteral(
                     "Sunucudan kesin yanıt alınamadı; durum değişmiş olabilir. Transferin durumundan "
                     "kontrol edin: aynı işlemle yeniden göndermek işlemi iki kez yapmaz.");
}

QCoro::Task<> TransferDenetleyici::kaydedildiSay() {
    QPointer<TransferDenetleyici> ben(this);
    YazmaAkisiTemeli *a = belirsizAkis();
    // Refused while busy, as a running write or repeat may be using the same flow.
    if (!a || mesgul())
        co_return;
    if (a == kalemAkisi_)
        co_await kalemAkisi_->kaydedildiSay();
    else
        co_await durumAkisi_->kaydedildiSay();
    if (!ben)
        co_return;
    tazele();
    Q_EMIT degisti();
}

QCoro::Task<> TransferDenetleyici::yenidenGonder() {
    QPointer<TransferDenetleyici> ben(this);
    YazmaAkisiTemeli *a = belirsizAkis();
    if (!a || mesgul())
        co_return;
    // Raised before the first co_await, so a second press is turned away by the mesgul() test
    // above.
    ++mesgul_;
    Q_EMIT degisti();
    if (a == kalemAkisi_) {
        QPointer<KalemAkisi> akis(kalemAkisi_);
        co_await akis->tekrarDene();
        // A repeat that ends without a clear answer is looked up once in the history. If that
        // settles nothing, the flow stays open and the same choices remain.
        if (akis && akis->asama() == YazmaAsamasi::belirsiz)
            co_await akis->durumuSor();
    } else {
        QPointer<DurumAkisi> akis(durumAkisi_);
        co_await akis->tekrarDene();
        if (akis && akis->asama() == YazmaAsamasi::belirsiz)
            co_await akis->durumuSor();
    }
    // mesgul_ is a member, so it may be lowered only while the controller lives.
    if (!ben)
        co_return;
    --mesgul_;
    tazele();
    Q_EMIT degisti();
}

// Decides whether a new write may follow the open one. If the open one is found stored, its flow
// is reset and the answer is !ayniSey: a write for the same thing stops, so the user can look at
// the reloaded transfer before entering it again. If it is not found, the user's consent decides.
// While its outcome stays unknown, the new write is held back.
QCoro::Task<bool> TransferDenetleyici::acikYazmaSonuclandi(YazmaAkisiTemeli *acik, bool ayniSey) {
    QPointer<TransferDenetleyici> ben(this);
    // Shared between this coroutine and the closure: std::function copies its captures, so a bool
    // captured by value would be set where this coroutine can't see it.
    auto soruldu = std::make_shared<bool>(false);
    std::function<QCoro::Task<bool>()> onay;
    if (sorular_.onay)
        onay = [sor = sorular_.onay, soruldu] {
            *soruldu = true;
            TransferDurumSorusu soru;
            soru.baslik = QStringLiteral("Önceki işlem kaydedilmiş olabilir");
            soru.onay = QStringLiteral("Yine de gönder");
            soru.ayar.metin =
                QStringLiteral("Önceki işlemin sonucu belirsiz: transferde görünmüyor, yine de kaydedilmiş "
                               "olabilir. Bu işlem ayrı olarak gönderilsin mi?");
            return sor(std::move(soru));
        };
    ++mesgul_;
    Q_EMIT degisti();
    DepoDuzenleme karar = DepoDuzenleme::bekliyor;
    if (acik == kalemAkisi_) {
        QPointer<KalemAkisi> akis(kalemAkisi_);
        karar = co_await akis->duzenlemeyiSor(std::move(onay));
        if (akis && karar == DepoDuzenleme::kaydedilmis)
            akis->sifirla();
    } else {
        QPointer<DurumAkisi> akis(durumAkisi_);
        karar = co_await akis->duzenlemeyiSor(std::move(onay));
        if (akis && karar == DepoDuzenleme::kaydedilmis)
            akis->sifirla();
    }
    if (!ben)
        co_return false;
    --mesgul_;
    Q_EMIT degisti();
    if (karar == DepoDuzenleme::kaydedilmis) {
        tazele();
        if (sorular_.bildirim)
            sorular_.bildirim(QStringLiteral("Önceki işlem transferde kayıtlı"));
        co_return !ayniSey;
    }
    // Still waiting without a question means that the read-back gave no answer, which is reported.
    // If the question was shown, the user has declined and needs no error.
    if (karar == DepoDuzenleme::bekliyor && !*soruldu && belirsizAkis())
        hataGoster(QStringLiteral("Önceki işlemin sonucu okunamadı"),
                   QStringLiteral("Yeni işlem gönderilmedi. ") + belirsizMetni());
    co_return karar == DepoDuzenleme::gonderilebilir;
}

void TransferDenetleyici::listeyiIzle() {
    // The new entry is watched before the old one goes, so a filter shown again reuses its read.
    TransferListesiSaglayici::Izleme yeni = transferListesiProvider(oturum_).izle(filtre_);
    // Cut before the handle is replaced, so a late change under the old filter no longer calls
    // listeDegisti.
    disconnect(listeBagi_);
    liste_ = std::move(yeni);
    listeBagi_ =
        connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &TransferDenetleyici::listeDegisti);
    // Takes in what the entry holds now, since the connection only brings later changes.
    listeDegisti();
}

void TransferDenetleyici::detayiIzle() {
    disconnect(detayBagi_);
    // Unlike the list, the old detail is dropped at once: its lines must not show under the new
    // id, and duzenlenebilir() stays false until the new detail is read.
    sonDetay_.reset();
    if (id_ < 1) {
        detay_ = {};
        return;
    }
    detay_ = transferDetayiProvider(oturum_).izle(id_);
    detayBagi_ =
        connect(&detay_.sinyal(), &SaglayiciSinyali::degisti, this, &TransferDenetleyici::detayDegisti);
    detayDegisti();
}

void TransferDenetleyici::listeDegisti() {
    // An empty value leaves sonListe_ alone, so after one successful read a failed reload keeps
    // the old list and listeHatasi() stays null.
    if (liste_.durum().deger)
        sonListe_ = liste_.durum().deger;
    Q_EMIT degisti();
}

void TransferDenetleyici::detayDegisti() {
    // gecerli() is tested first because in list mode detay_ is a default handle with no watched
    // entry.
    if (detay_.gecerli() && detay_.durum().deger)
        sonDetay_ = detay_.durum().deger;
    Q_EMIT degisti();
}

// A failure is reported only while there is no detail to show; after a failed reload the last one
// stays.
std::exception_ptr TransferDenetleyici::detayHatasi() const {
    return sonDetay_ || !detay_.gecerli() ? nullptr : detay_.durum().hata;
}

bool TransferDenetleyici::duzenlenebilir() const {
    return sonDetay_ && sonDetay_->yazabilir && sonDetay_->transfer.acik() && !mesgul();
}

// Busy is left out here, unlike in duzenlenebilir, so a running write does not change what the
// station is told. Until the detail is read, only the id is set and the other fields keep their
// defaults.
TransferKipi TransferDenetleyici::kip() const {
    if (id_ < 1)
        return {};
    TransferKipi k;
    k.transferId = id_;
    if (sonDetay_) {
        k.acik = sonDetay_->yazabilir && sonDetay_->transfer.acik();
        k.cikisDepoId = sonDetay_->transfer.cikisDepoId;
        k.cikisDepoAd = sonDetay_->transfer.cikisDepoAd;
    }
    return k;
}

void TransferDenetleyici::ac(qint64 id) {
    // Opening the shown transfer again must not rebuild the flows, which would drop a write in
    // progress from the screen.
    if (id == id_)
        return;
    // Set first, because detayiIzle and akislariKur both read it.
    id_ = id;
    detayiIzle();
    akislariKur();
    Q_EMIT degisti();
}

void TransferDenetleyici::listeyeDon() {
    // Id 0 is below 1, so this ends the detail watch and the flows. In list mode already, it
    // returns at once and only the reload remains.
    ac(0);
    transferListesiProvider(oturum_).yenile(filtre_);
}

void TransferDenetleyici::filtrele(const QString &durum) {
    if (durum == filtre_)
        return;
    filtre_ = durum;
    listeyiIzle();
}

// Nothing is returned or awaited: new values arrive through listeDegisti and detayDegisti.
void TransferDenetleyici::tazele() {
    transferListesiProvider(oturum_).yenile(filtre_);
    if (id_ >= 1)
        transferDetayiProvider(oturum_).yenile(id_);
}

void TransferDenetleyici::hataGoster(const QString &baslik, const QString &detay) {
    if (sorular_.hata)
        sorular_.hata(baslik, detay);
}

QCoro::Task<> TransferDenetleyici::yeniTransfer() {
    QPointer<TransferDenetleyici> ben(this);
    if (!sorular_.yeniTransfer)
        co_return;
    // Copied into the coroutine frame, since the callback has to outlive the wait even if the
    // controller and sorular_ are destroyed meanwhile. The other questions are copied for the same
    // reason.
    const auto ac_ = sorular_.yeniTransfer;
    QList<IdAd> depolar = sonListe_ ? sonListe_->depolar : QList<IdAd>();
    const std::optional<qint64> yeni = co_await ac_(std::move(depolar));
    if (!ben)
        co_return;
    // Also without an id: an opening whose answer was lost may be in the list.
    transferListesiProvider(oturum_).yenile(filtre_);
    if (yeni)
        ac(*yeni);
}

// True means that the controller and the flow are both alive, so callers use the flow's pointer
// without another test.
template <class Akis>
QCoro::Task<bool> TransferDenetleyici::yazVeBekle(QPointer<Akis> akis, Json govde,
                                                  typename Akis::Gonderim gonderim) {
    QPointer<TransferDenetleyici> ben(this);
    ++mesgul_;
    Q_EMIT degisti();
    // Swallowing the exception lets control reach the decrement of mesgul_ below; otherwise the
    // screen would stay busy.
    try {
        co_await akis->yaz(std::move(govde), std::move(gonderim));
    } catch (...) {
        // Only the state error gets here: another write is open.
    }
    if (akis && akis->asama() == YazmaAsamasi::belirsiz)
        co_await akis->durumuSor();
    if (!ben)
        co_return false;
    // Lowered before the flow is tested: the flow can go on its own when another transfer is
    // opened, and the count must still come down.
    --mesgul_;
    if (!akis) {
        Q_EMIT degisti();
        co_return false;
    }
    co_return true;
}

QCoro::Task<> TransferDenetleyici::kalem(qint64 kartId, double miktar, QString mod) {
    QPointer<TransferDenetleyici> ben(this);
    if (id_ < 1 || !kalemAkisi_ || mesgul())
        co_return;
    const qint64 transferId = id_;
    Json govde = DepoIstemci::transferKalemGovdesi(kartId, mod, transferId, miktar);
    // An open line write with an equal body goes straight on to yazVeBekle. A different body, or
    // an open status write, has to be settled first.
    if (YazmaAkisiTemeli *acik = belirsizAkis();
        acik && (acik != kalemAkisi_ || kalemAkisi_->govde() != govde)) {
        // Only the product counts, not quantity or mode. If adding 3 of card 7 is open, adding 5
        // of card 7 is the same thing and stops once the first is found stored; adding card 9 goes
        // on.
        const bool ayniSey = acik == kalemAkisi_ && kalemAkisi_->govde() &&
                             kalemAkisi_->govde()->value("kart_id", Json()) == govde["kart_id"];
        const bool gonder = co_await acikYazmaSonuclandi(acik, ayniSey);
        if (!ben || !gonder)
            co_return;
    }
    QPointer<KalemAkisi> akis(kalemAkisi_);
    DepoTransferIstemci *istemci = &depoTransferIstemciProvider(oturum_);
    // The closure copies the body, so it must be made before govde is moved into yazVeBekle.
    KalemAkisi::Gonderim gonderim = [istemci, govde](QString islemId) {
        return kalemGonder(istemci, govde, std::move(islemId));
    };
    const bool surdu = co_await yazVeBekle(akis, std::move(govde), std::move(gonderim));
    if (!surdu)
        co_return;
    const YazmaAsamasi asama = akis->asama();
    // A line that may have been written is read back; a refused one leaves the table as it was.
    if (asama != YazmaAsamasi::hata)
        tazele();
    Q_EMIT degisti();
    // An open outcome matches neither branch: its flow is not reset and stays available to
    // yenidenGonder and kaydedildiSay.
    if (asama == YazmaAsamasi::hata) {
        // Copied out before sifirla, because the error belongs to the flow being reset.
        const QString mesaj = akis->hata() ? akis->hata()->message() : api_hata::kIslemTamamlanamadi;
        akis->sifirla();
        hataGoster(mesaj);
    } else if (asama == YazmaAsamasi::basarili) {
        akis->sifirla();
    }
}

// The row is taken by value, since a reload may replace the detail while the question is open.
// Without a question callback nothing is removed.
QCoro::Task<> TransferDenetleyici::kalemSil(TransferKalemi satir) {
    QPointer<TransferDenetleyici> ben(this);
    if (!sorular_.onay)
        co_return;
    TransferDurumSorusu soru;
    soru.baslik = QStringLiteral("Kalem çıkarılsın mı?");
    soru.onay = QStringLiteral("Evet, çıkar");
    soru.ayar.metin = QStringLiteral("“") + satir.kartAd + QStringLiteral("” bu transferden çıkarılacak.");
    soru.ayar.tehlike = true;
    const auto sor = sorular_.onay;
    const bool evet = co_await sor(std::move(soru));
    if (!ben || !evet)
        co_return;
    co_await kalem(satir.stokKartId, 0, QStringLiteral("sil"));
}

QCoro::Task<> TransferDenetleyici::durumDegistir(QString hedef) {
    QPointer<TransferDenetleyici> ben(this);
    if (!sonDetay_ || !sorular_.onay || mesgul())
        co_return;
    const auto sor = sorular_.onay;
    TransferDurumSorusu soru = transferDurumSorusu(sonDetay_->transfer, hedef);
    const bool evet = co_await sor(std::move(soru));
    if (!ben || !evet)
        co_return;
    // durumGonder tests for busy again, as another write may have started while the question was
    // open.
    co_await durumGonder(std::move(hedef), false);
}

QCoro::Task<> TransferDenetleyici::durumGonder(QString hedef, bool onayli) {
    QPointer<TransferDenetleyici> ben(this);
    if (id_ < 1 || !durumAkisi_ || mesgul())
        co_return;
    const qint64 transferId = id_;
    // The consent is part of the body, so a confirmed repeat differs from the refused request even
    // with the same target.
    Json govde = DepoTransferIstemci::transferDurumGovdesi(transferId, hedef, onayli);
    if (YazmaAkisiTemeli *acik = belirsizAkis();
        acik && (acik != durumAkisi_ || durumAkisi_->govde() != govde)) {
        // An open status change counts as the same thing whatever its target: if it proves stored,
        // the transfer's state has already moved and the user has to choose anew.
        const bool gonder = co_await acikYazmaSonuclandi(acik, acik == durumAkisi_);
        if (!ben || !gonder)
            co_return;
    }
    QPointer<DurumAkisi> akis(durumAkisi_);
    DepoTransferIstemci *istemci = &depoTransferIstemciProvider(oturum_);
    DurumAkisi::Gonderim gonderim = [istemci, govde](QString islemId) {
        return istemci->transferDurumGonder(govde, std::move(islemId));
    };
    const bool surdu = co_await yazVeBekle(akis, std::move(govde), std::move(gonderim));
    if (!surdu)
        co_return;
    const YazmaAsamasi asama = akis->asama();
    // No reset here: the stage is what keeps the write open for a repeat.
    if (asama == YazmaAsamasi::belirsiz) {
        // A change whose answer never came may have been stored: the reload tells.
        tazele();
        Q_EMIT degisti();
        co_return;
    }
    if (asama == YazmaAsamasi::hata) {
        const QString mesaj = akis->hata() ? akis->hata()->message() : kDurumGuncellenemedi;
        akis->sifirla();
        Q_EMIT degisti();
        hataGoster(mesaj);
        co_return;
    }
    // The result is copied and the flow reset before a question is shown, so the confirmed repeat
    // does not meet the refused write in its own flow.
    const std::optional<TransferDurumSonucu> sonuc = akis->sonuc();
    akis->sifirla();
    Q_EMIT degisti();
    // Example: a line needs 5 and the exit warehouse has 3. The answer has basarili false and one
    // entry in eksikler, so the user is asked, and on yes the same target is sent with consent.
    if (sonuc && sonuc->onayGerekli()) {
        if (!sorular_.onay)
            co_return;
        const auto sor = sorular_.onay;
        TransferDurumSorusu soru = transferEksikSorusu(*sonuc);
        const bool evet = co_await sor(std::move(soru));
        if (!ben || !evet)
            co_return;
        co_await durumGonder(std::move(hedef), true);
        co_return;
    }
    if (sonuc && !sonuc->basarili) {
        // The server asked for a consent it did not explain: nothing changed, and saying so is
        // the only honest answer.
        hataGoster(sonuc->mesaj.isEmpty() ? kDurumGuncellenemedi : sonuc->mesaj);
        tazele();
        co_return;
    }
    if (sorular_.bildirim)
        sorular_.bildirim(sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj
                                                           : QStringLiteral("Durum güncellendi"));
    tazele();
}

QCoro::Task<> TransferDenetleyici::urunOkut(QString metin, QString adetMetni) {
    QPointer<TransferDenetleyici> ben(this);
    const QString kod = metin.trimmed();
    if (kod.isEmpty() || cozuluyor_ || mesgul())
        co_return;
    // Drops a second scan while the lookup runs. It is lowered again before the product is added.
    cozuluyor_ = true;
    Q_EMIT degisti();
    DepoTransferIstemci &istemci = depoTransferIstemciProvider(oturum_);
    // A copy is moved into the lookup, because kod is still needed for the message at the end.
    QString aranan = kod;
    // A failure comes back as a value in the reply, so the test of ben runs before the error is
    // shown.
    QCoro::Task<IstekYaniti<KartCozumu>> gorev = yanitiBekle(istemci.kartCoz(std::move(aranan)));
    const IstekYaniti<KartCozumu> yanit = co_await std::move(gorev);
    const std::optional<KartCozumu> &cozum = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    cozuluyor_ = false;
    Q_EMIT degisti();
    if (hata) {
        hataGoster(depoHataMetni(hata));
        co_return;
    }
    if (cozum->kart) {
        co_await urunEkle(cozum->kart->id, std::move(adetMetni));
        co_return;
    }
    if (cozum->coklu())
        hataGoster(QStringLiteral("Birden fazla ürün eşleşti"),
                   QStringLiteral("Listeden seçmek için ürün adını yazın."));
    else
        hataGoster(QStringLiteral("Ürün bulunamadı"),
                   QStringLiteral("“") + kod + QStringLiteral("” ile eşleşen ürün yok."));
}

// Goes through kalem, so its tests for a busy screen and an open write hold for scanned products
// too.
QCoro::Task<> TransferDenetleyici::urunEkle(qint64 kartId, QString adetMetni) {
    co_await kalem(kartId, transferEklenecekMiktar(adetMetni), QStringLiteral("ekle"));
}

} // namespace tarvix
